#include "ui/LinkLauncher.h"

namespace tagclean {
namespace {

// The shell's codes (SE_ERR_...) that have a text of their own.
constexpr std::int32_t kFileNotFound = 2;
constexpr std::int32_t kPathNotFound = 3;
constexpr std::int32_t kAccessDenied = 5;
constexpr std::int32_t kAssociationIncomplete = 27;
constexpr std::int32_t kNoAssociation = 31;
// Every code up to this one is an error.
constexpr std::int32_t kLastErrorCode = 32;

const char* TextForCode(std::int32_t code) {
    switch (code) {
        case kFileNotFound:
            return "File not found.";
        case kPathNotFound:
            return "Path not found.";
        case kAccessDenied:
            return "Access denied.";
        case kAssociationIncomplete:
            return "Incomplete association type of file.";
        case kNoAssociation:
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
