/*
 * Runs the program's start and the open action against ShellServices and Messages. Main fills the
 * shared ProgramValues, passes the gate, shows the window and then hands a command-line name, if
 * there is one, to a loop that cleans, reports and asks for the next file. The open action does
 * one such round without the question.
 */
#include "shell/Startup.h"

#include "Product.h"
#include "platform/PathNames.h"
#include "shell/CommandLine.h"
#include "shell/FolderBatch.h"
#include "shell/ResultTexts.h"

namespace tagclean {
namespace {

void CommandLineLoop(std::string name, const ProgramValues& values, ShellServices& shell,
                     Messages& messages) {
    for (;;) {
        shell.ProcessPendingEvents();
        std::string text;
        if (shell.Files().FolderExists(name)) {
            const std::optional<std::string> summary =
                CleanFolders({name}, values, shell, messages);
            // No summary ends the loop at once, without the question about another file.
            if (!summary) return;
            text = *summary + kParseAnotherFile;
        } else {
            text = ParseAnotherFileText(shell.CleanFile(name), name);
        }
        const MessageAnswer answer = messages.ShowMessage(text, MessageIcon::Question,
                                                          MessageButtons::YesNo, values.AppTitle);
        if (answer != MessageAnswer::Yes) return;
        // The name just handled seeds the dialog; an empty answer means it was cancelled and ends
        // the loop.
        name = shell.AskForHtmlFile(name);
        shell.ProcessPendingEvents();
        if (name.empty()) return;
        shell.ShowFileName(name);
    }
}

}  // namespace

bool Main(ProgramValues& values, const StartupInputs& inputs, ShellServices& shell,
          Messages& messages) {
    // The values come before the gate, which is handed them and needs the folder and title.
    values.AppPath = WithBackslash(inputs.ExeFolder);
    values.AppTitle = kAppTitle;
    values.CopyrightYears = kCopyrightYears;
    if (!shell.PassComponentGate(values)) return false;

    if (!shell.ShowMainWindow()) return false;
    shell.ProcessPendingEvents();
    shell.SetMainWindowText(values.AppTitle);

    const std::optional<CommandLineFile> file = ParseCommandLine(inputs.CommandLine);
    // No file to clean is still a successful start: true keeps the program running with its
    // window.
    if (!file) return true;
    std::string name = file->Name;
    if (file->CheckExists && !shell.CheckLongFileName(name)) return true;
    shell.ShowFileName(name);
    values.CurrentFile = name;
    CommandLineLoop(name, values, shell, messages);
    return true;
}

void OpenAndCleanFile(ProgramValues& values, ShellServices& shell, Messages& messages) {
    const std::string name = shell.AskForHtmlFile(values.CurrentFile);
    shell.ProcessPendingEvents();
    if (name.empty()) return;
    shell.ShowFileName(name);
    // Set before the run, so the next dialog starts from this file even when cleaning it fails.
    values.CurrentFile = name;
    const bool ok = shell.CleanFile(name);
    messages.ShowMessage(OpenResultText(ok, name), MessageIcon::Information, MessageButtons::Ok,
                         values.AppTitle);
}

}  // namespace tagclean
