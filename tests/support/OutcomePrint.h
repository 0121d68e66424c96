#pragma once

#include <ostream>

#include "engine/PageOutcome.h"

// How a test names an outcome it did not expect, instead of dumping its bytes.
namespace tagclean {

inline void PrintTo(const Cleaned&, std::ostream* out) { *out << "Cleaned"; }

inline void PrintTo(const Refused& refused, std::ostream* out) {
    *out << "Refused(" << static_cast<int>(refused.Why) << ", \"" << refused.FirstNaming << "\")";
}

inline void PrintTo(const SystemError& error, std::ostream* out) {
    *out << "SystemError(" << error.Code << ", \"" << error.Description << "\")";
}

}  // namespace tagclean
