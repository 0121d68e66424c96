/*
 * Checks that a name stands for something on disk, then swaps it for its full long path; each
 * refusal goes through one lambda that shows the reason unless silent and yields false.
 */
#include "shell/LongFileName.h"

#include "platform/GivenName.h"
#include "shell/ResultTexts.h"

namespace tagclean {

bool GetLongFileName(std::string& name, bool silent, const LongFileNameContext& context) {
    const auto report = [&](const std::string& text) {
        if (!silent) {
            context.Messages.ShowMessage(text, MessageIcon::Error, MessageButtons::Ok,
                                         context.Caption);
        }
        return false;
    };
    if (!context.Files.FolderExists(name) && !GivenFileExists(context.Files, name)) {
        return report(FileNotFoundText(name));
    }
    std::string longName;
    SystemError error;
    if (!context.Names.FullLongName(name, longName, error)) {
        return report(name + "\r\r" + error.Description);
    }
    // Success must come with a path: Main goes on to clean it.
    if (longName.empty()) return report(FileNotFoundText(name));
    // The caller's name is written only here, so every earlier return leaves it as given.
    name = longName;
    return true;
}

}  // namespace tagclean
