#include "shell/LongFileName.h"

#include "platform/GivenName.h"
#include "shell/ResultTexts.h"

namespace tagclean {

bool GetLongFileName(std::string& name, bool silent, const LongFileNameContext& context) {
    const auto report = [&](const std::string& text) {
        if (!silent) {
            context.messages.ShowMessage(text, MessageIcon::Error, MessageButtons::Ok,
                                         context.caption);
        }
        return false;
    };
    if (!context.files.FolderExists(name) && !GivenFileExists(context.files, name)) {
        return report(FileNotFoundText(name));
    }
    std::string longName;
    SystemError error;
    if (!context.names.FullLongName(name, longName, error)) {
        return report(name + "\r\r" + error.description);
    }
    // Success must come with a path: Main goes on to clean it.
    if (longName.empty()) return report(FileNotFoundText(name));
    name = longName;
    return true;
}

}  // namespace tagclean
