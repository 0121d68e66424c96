#pragma once

#include <string>
#include <string_view>

#include "batch/BatchPass.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "shell/ProgramValues.h"

namespace tagclean {

class FolderBatchHost;

// What start-up and the open action need of the running program.
class ShellServices {
  public:
    virtual ~ShellServices() = default;
    // Makes sure the flat-button control can be used, from the program's
    // folder and title in `values`. On false the program is to end at once:
    // no window has been shown, and the gate has shown its own message.
    virtual bool PassComponentGate(const ProgramValues& values) = 0;
    // Shows the main window, not modal. On false no window could be made and
    // the reason was shown.
    virtual bool ShowMainWindow() = 0;
    // Lets the window paint and handle input before the next step goes on.
    virtual void ProcessPendingEvents() = 0;
    virtual void SetMainWindowText(const std::string& text) = 0;
    // Writes txtFile and repaints it at once.
    virtual void ShowFileName(const std::string& name) = 0;
    // GetLongFileName, not silent.
    virtual bool CheckLongFileName(std::string& name) = 0;
    // A cleaning run over the file through the main window.
    virtual bool CleanFile(const std::string& name) = 0;
    // The open-file dialog seeded with `seed`; "" when cancelled.
    virtual std::string AskForHtmlFile(const std::string& seed) = 0;

    virtual FileSystem& Files() = 0;
    // The tags and mode that a run started now would clean with, loaded from
    // the window's boxes as the run would load them.
    virtual EngineState TagsOfNextRun() = 0;
    // Runs a pass of the batch over `pages` on a thread other than the
    // window's and returns when it is over. Meanwhile the window paints and
    // moves, its commands are disabled, its progress shows `host`'s share
    // of the batch, Escape asks `host` to stop, and closing the window asks
    // it to end.
    virtual PassOutcome RunBatchPass(const std::vector<WalkedFile>& pages,
                                     const PassSettings& settings, FolderBatchHost& host) = 0;
    // Ends the program at once; not called while a pass runs.
    virtual void EndProgram() = 0;
};

struct StartupInputs {
    // The executable's folder as the platform gives it.
    std::string ExeFolder;
    // Everything after the executable's name.
    std::string CommandLine;
};

// The program's start: fixes the program-wide values, passes the component
// gate, shows the main window and cleans the command-line file, or the pages
// of the command-line folder, offering further files until the user declines. Answers false when
// the program is to end at once: the gate refused, or the main window could not be made.
bool Main(ProgramValues& values, const StartupInputs& inputs, ShellServices& shell,
          Messages& messages);

// The Open button and Enter in txtFile: the file dialog, a cleaning run and
// its result message. A cancelled dialog changes nothing.
void OpenAndCleanFile(ProgramValues& values, ShellServices& shell, Messages& messages);

}  // namespace tagclean
