#pragma once

// The messages of the registration gate. A line break is a single CR.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/SystemError.h"

namespace tagclean::setup {

inline constexpr std::string_view kTypeLibReason =
    "The server was unable to complete the registration of all the type libraries used by its "
    "classes.";
inline constexpr std::string_view kClassReason =
    "The server was unable to complete the registration of all the object classes.";

// The name between double quotes, a blank line, then the reason.
std::string RegistrationFailedText(std::string_view component, std::string_view reason);

// The name between apostrophes, a blank line, then what is missing.
std::string AdminRequiredText(std::string_view component);

// Shown after a registration unless quiet.
std::string RegisteredText(std::string_view component);

// The reason for a failed result that has no text of its own: the result in
// hexadecimal, then the system's text for it where there is one.
std::string FailedResultReason(std::int32_t result, std::string_view systemText);

// The reason when the control file could not be loaded or lacks its entry
// point: the system's own description, or its error number without one.
std::string LoadFailedReason(const SystemError& error);

}  // namespace tagclean::setup
