#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "setup/RegData.h"
#include "setup/Registry.h"

namespace tagclean::setup::testing {

// A registry in memory that answers as Windows does: names of keys and
// values without regard to case; ERROR_FILE_NOT_FOUND for a missing key or
// value; ERROR_ACCESS_DENIED for rights a key refuses, and for a write or
// query on a key opened without the right to it; ERROR_INVALID_HANDLE for a
// key that is not open; ERROR_MORE_DATA with the stored length when the
// buffer is too small (the buffer then untouched); with no buffer, the kind
// and length alone. After any other answer it scrambles the kind and length
// it was given, so that nothing can come to rely on them.
class InMemoryRegistry final : public Registry {
  public:
    struct Value {
        RegKind kind = kRegNone;
        RegBytes data;
    };

    // Set-up: a key (with every key above it), a value in it.
    void PutKey(RegKey root, const std::string& path);
    void PutValue(RegKey root, const std::string& path, const std::string& name, RegKind kind,
                  RegBytes data);
    // Opening or creating this key with any of `rights` is refused, and so is
    // creating a key below it when `rights` holds KEY_CREATE_SUB_KEY.
    void Deny(RegKey root, const std::string& path, RegAccess rights);
    // The next call of that sort answers `status`: a failure the registry
    // can give there that no state of this one brings about (a key deleted
    // by another process, no system resources). An open still hands back
    // its key, which Windows never does; the store must cope even so.
    void FailNextOpen(RegStatus status) { failOpen_ = status; }
    void FailNextSet(RegStatus status) { failSet_ = status; }
    void FailNextQuery(RegStatus status) { failQuery_ = status; }
    // %NAME% references that ExpandText replaces.
    void SetEnvironment(const std::string& name, const std::string& value);

    bool KeyExists(RegKey root, const std::string& path) const;
    std::optional<Value> Find(RegKey root, const std::string& path, const std::string& name) const;
    // Keys opened or created and not closed yet.
    std::size_t OpenKeys() const { return handles_.size(); }
    // Closes of a key that was not open.
    int BadCloses() const { return badCloses_; }
    // One line per call: "open <path>", "create <path>", "set <name>",
    // "query <name> <capacity>" (+ " no buffer" when there is none),
    // "close", "expand <capacity>".
    const std::vector<std::string>& Calls() const { return calls_; }

    RegStatus OpenKey(RegKey root, const std::string& path, RegAccess access, RegKey& key) override;
    RegStatus CreateKey(RegKey root, const std::string& path, RegAccess access,
                        RegKey& key) override;
    RegStatus SetValue(RegKey key, const std::string& name, RegKind kind, const std::uint8_t* data,
                       std::uint32_t size) override;
    RegStatus QueryValue(RegKey key, const std::string& name, RegKind& kind, std::uint8_t* buffer,
                         std::uint32_t& size) override;
    void CloseKey(RegKey key) override;
    std::uint32_t ExpandText(const std::string& source, char* destination,
                             std::uint32_t capacity) override;

  private:
    struct Key {
        std::map<std::string, Value> values;  // by lower-case name
        RegAccess denied = 0;
    };
    struct Handle {
        std::string path;  // lower-case, from its root
        RegAccess access = 0;
    };

    // The full lower-case path of `path` below `root`; nothing for a root
    // that is neither predefined nor open.
    std::optional<std::string> Resolve(RegKey root, const std::string& path) const;
    RegKey NewHandle(const std::string& path, RegAccess access);
    const Key* KeyOf(RegKey key, RegStatus& status) const;

    std::map<std::string, Key> keys_;  // by lower-case full path
    std::map<RegKey, Handle> handles_;
    std::map<std::string, std::string> environment_;  // by lower-case name
    RegKey nextHandle_ = 0x1000;
    std::optional<RegStatus> failOpen_;
    std::optional<RegStatus> failSet_;
    std::optional<RegStatus> failQuery_;
    int badCloses_ = 0;
    std::vector<std::string> calls_;
};

// Byte layouts for setting up values.
RegBytes TextBytes(const std::string& text);  // the text and one zero byte
RegBytes DwordBytes(std::int32_t number);

}  // namespace tagclean::setup::testing
