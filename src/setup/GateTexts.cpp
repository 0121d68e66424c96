#include "setup/GateTexts.h"

#include <cstdio>

#include "platform/SystemErrors.h"

namespace tagclean::setup {

std::string RegistrationFailedText(std::string_view component, std::string_view reason) {
    return "Cannot register server component \"" + std::string(component) + "\"\r\r" +
           std::string(reason);
}

std::string AdminRequiredText(std::string_view component) {
    return "Cannot register server component '" + std::string(component) +
           "'\r\rYou need 'Administrator' privileges to do it.";
}

std::string RegisteredText(std::string_view component) {
    return std::string(component) + "  registered in your system.";
}

std::string FailedResultReason(std::int32_t result, std::string_view systemText) {
    char code[32];
    // %08X pads to eight digits: -2147467259 gives "Error 0x80004005", 16 characters, well within
    // the buffer.
    std::snprintf(code, sizeof code, "Error 0x%08X", static_cast<unsigned>(result));
    const std::string_view text = WithoutLineEnd(systemText);
    // The colon appears only when text remains once its line end is off.
    return text.empty() ? std::string(code) : std::string(code) + ": " + std::string(text);
}

std::string LoadFailedReason(const SystemError& error) {
    if (!error.Description.empty()) return error.Description;
    return "Error " + std::to_string(error.Code);
}

}  // namespace tagclean::setup
