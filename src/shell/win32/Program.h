#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "engine/EngineState.h"
#include "flatbtn/win32/FlatButtonLibrary.h"
#include "platform/win32/Win32Messages.h"
#include "shell/ProgramValues.h"
#include "shell/Startup.h"
#include "ui/IconPresenter.h"
#include "ui/win32/IconWindow.h"

namespace tagclean {

// The running program: the main window and what start-up and the open
// action do through it.
class Program final : public ShellServices, public IconCommands {
  public:
    Program(HINSTANCE instance, ProgramValues& values, Win32Messages& messages)
        : instance_(instance), values_(values), messages_(messages) {}

    HWND Window() const { return window_ ? window_->Handle() : nullptr; }

    bool PassComponentGate(const ProgramValues& values) override;
    bool ShowMainWindow() override;
    void ProcessPendingEvents() override;
    void SetMainWindowText(const std::string& text) override;
    void ShowFileName(const std::string& name) override;
    bool CheckLongFileName(std::string& name) override;
    bool CleanFile(const std::string& name) override;
    std::string AskForHtmlFile(const std::string& seed) override;
    FileSystem& Files() override { return SystemFileSystem(); }
    EngineState TagsOfNextRun() override;
    PassOutcome RunBatchPass(const std::vector<WalkedFile>& pages, const PassSettings& settings,
                             FolderBatchHost& host) override;
    void OpenAndCleanFile() override;
    void EndProgram() override;
    void CleanDropped(const std::vector<std::string>& paths) override;

  private:
    HINSTANCE instance_;
    ProgramValues& values_;
    Win32Messages& messages_;
    EngineState state_;
    flatbtn::FlatButtonLibrary flatButtons_;
    std::unique_ptr<IconWindow> window_;
    // The host of the pass of a batch that runs, if any: the window handles
    // its events meanwhile, yet no other batch may start.
    FolderBatchHost* runningPass_ = nullptr;
};

}  // namespace tagclean
