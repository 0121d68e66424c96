#pragma once

#include <string>

namespace tagclean {

// The operating system's own account of a failure, kept where it happened
// (errno or GetLastError, with the system's text for it), so that messages can
// name the real cause.
struct SystemError {
    long Code = 0;
    std::string Description;
    bool operator==(const SystemError&) const = default;
};

// What both front ends say of a failure: "Error " + its number + ": " + its
// description.
std::string FailureText(const SystemError& error);

}  // namespace tagclean
