#pragma once

// What the control's self-registration writes under HKEY_CLASSES_ROOT and
// how it answers. The registry itself is reached through `ClassesRoot`, so
// the order of the writes and the clean-up after a failure are tested
// without Windows.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tagclean::flatbtn {

// The self-registration results that callers of the control rely on.
inline constexpr std::int32_t kSelfRegOk = 0;
inline constexpr std::int32_t kSelfRegTypeLibError = static_cast<std::int32_t>(0x80040200u);
inline constexpr std::int32_t kSelfRegClassError = static_cast<std::int32_t>(0x80040201u);

inline constexpr std::string_view kProgId = "FlatButton.ucFlatButton";
// Our own class identifier: the real control's is not ours to reuse.
inline constexpr std::string_view kClassId = "{B72309DE-9C13-4E3C-B748-D3330AFEB1BF}";

// One text value under HKEY_CLASSES_ROOT; an empty name is the key's
// default value.
struct ClassesRootValue {
    std::string Key;
    std::string Name;
    std::string Data;

    bool operator==(const ClassesRootValue&) const = default;
};

// The values that register the control whose DLL lies at `serverPath`, in
// the order they are written (a key before its subkeys).
std::vector<ClassesRootValue> ClassRegistration(std::string_view serverPath);

// The keys that hold everything ClassRegistration writes; each goes whole.
std::vector<std::string> ClassRegistrationKeys();

class ClassesRoot {
  public:
    virtual ~ClassesRoot() = default;
    // Creates the key when needed and sets the text value; false on failure.
    virtual bool SetText(const ClassesRootValue& value) = 0;
    // Removes the key with all its subkeys; true also when it was not there.
    virtual bool RemoveTree(const std::string& key) = 0;
};

// Writes the registration; on the first failed write it removes what it
// wrote, so that no half registration is left, and answers
// kSelfRegClassError. An empty path (the DLL's own name could not be found)
// also answers kSelfRegClassError, and writes nothing.
std::int32_t RegisterServer(ClassesRoot& root, std::string_view serverPath);

// Removes the registration; kSelfRegClassError when a key stays behind
// (every key is still tried).
std::int32_t UnregisterServer(ClassesRoot& root);

}  // namespace tagclean::flatbtn
