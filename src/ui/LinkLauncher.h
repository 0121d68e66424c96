#pragma once

#include <cstdint>
#include <string>

namespace tagclean {

// A window handle as the shell takes it; 0 is no owner.
using WindowHandle = std::uintptr_t;

// The folder the shell starts a link's handler in, whatever the program's
// own folder or the current one.
inline constexpr const char* kLinkWorkingFolder = "C:\\";

// The shell's one call that opens a link with the handler registered for it.
// The Windows side is ShellExecuteW with no verb (the target's default) and
// no parameters, shown normally (SW_SHOWNORMAL). Texts are UTF-8, as the
// maker's data is; the wide call takes them whole, where the ANSI one would
// lose every character that the system's code page lacks.
class LinkShell {
  public:
    virtual ~LinkShell() = default;
    // Answers the shell's code: above 32 for success, else its error code.
    virtual std::int32_t Open(WindowHandle owner, const std::string& target,
                              const std::string& workingFolder) = 0;
};

// Opens `target` exactly as given ("mailto:" links keep their scheme; nothing
// is quoted or escaped). Never fails: answers an empty text when the shell
// took the link, otherwise a short English message for the shell's code.
std::string OpenLink(LinkShell& shell, WindowHandle owner, const std::string& target);

}  // namespace tagclean
