#include "ui/LinkLauncher.h"

namespace tagclean {
namespace {

constexpr std::int32_t kLastErrorCode = 32;

const char* TextForCode(std::int32_t code) {
    switch (code) {
        case 2:
            return "File not found.";
        case 3:
            return "Path not found.";
        case 5:
            return "Access denied.";
        case 27:
            return "Incomplete association type of file.";
        case 31:
            return "Missing association type of file.";
        default:
            return code > kLastErrorCode ? "" : "Generic access file error.";
    }
}

}  // namespace

std::string OpenLink(LinkShell& shell, WindowHandle owner, const std::string& target) {
    return TextForCode(shell.Open(owner, target, kLinkWorkingFolder));
}

}  // namespace tagclean
