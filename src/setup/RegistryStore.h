#pragma once

// Single named values in the registry: written with their kind's byte
// layout, read back with the caller's default where nothing is stored.
// Failed writes go to the error log; the store itself never shows anything.

#include <string>

#include "setup/ErrorLog.h"
#include "setup/RegData.h"
#include "setup/Registry.h"

namespace tagclean::setup {

// The key path alone when the section is empty, else path "\" section.
std::string FullKeyPath(const std::string& keyPath, const std::string& section);

class RegistryStore {
  public:
    RegistryStore(Registry& registry, ErrorLog& log) : registry_(registry), log_(log) {}

    // Writes `value` as `kind` under root\keyPath[\section], creating every
    // missing key. A text goes with REG_SZ and REG_EXPAND_SZ, a byte string
    // with REG_BINARY, a number with REG_DWORD, a list of texts (or one text)
    // with REG_MULTI_SZ, anything with REG_NONE (no data); a value of another
    // sort is converted as StoredBytes says. Answers false, and touches
    // nothing, for a root of 0 or an empty key path, and, logged with
    // ERROR_INVALID_DATA, for another kind or a value that cannot be
    // converted. Answers false after a failed open, create or write, and
    // logs it with the registry's status.
    bool SaveRegValue(RegKey root, const std::string& keyPath, const std::string& section,
                      const std::string& valueName, RegKind kind, const RegData& value);

    // Reads the value as `kind`. A missing key or value, or one stored as a
    // single byte or none, gives `fallback`; a key that opens with another
    // status gives the empty text; any other failure gives empty.
    // A REG_SZ read of a value stored as another kind reads it again as that
    // kind. `kind` receives the stored kind as the registry last reported it.
    // A root of 0 or an empty key path gives empty and leaves `kind` alone.
    RegData GetRegValue(RegKey root, const std::string& keyPath, const std::string& section,
                        const std::string& valueName, RegKind& kind, const RegData& fallback);

    // The status of the call that decided the last operation: open, create
    // or write; for reads the open, then the last query.
    RegStatus LastRegResult() const { return lastResult_; }
    // The status of the last failed open, create or write; never cleared.
    RegStatus LastRegError() const { return lastError_; }

  private:
    class ValueReader;

    bool WriteFailed(const std::string& message);

    Registry& registry_;
    ErrorLog& log_;
    RegStatus lastResult_ = kErrorSuccess;
    RegStatus lastError_ = kErrorSuccess;
};

}  // namespace tagclean::setup
