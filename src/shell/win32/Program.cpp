#include "shell/win32/Program.h"

#include <atomic>
#include <thread>

#include "engine/CleaningRun.h"
#include "flatbtn/ControlFile.h"
#include "setup/win32/Win32SetupGate.h"
#include "shell/FolderBatch.h"
#include "shell/ResultTexts.h"
#include "shell/win32/PendingEvents.h"
#include "shell/win32/Win32LongNames.h"
#include "shell/win32/Win32OpenFileDialog.h"
#include "ui/CommandsTaken.h"
#include "ui/WindowRun.h"

namespace tagclean {
namespace {

// How often the progress band moves on while a batch runs.
constexpr DWORD kBatchProgressMilliseconds = 50;

}  // namespace

bool Program::PassComponentGate(const ProgramValues& values) {
    return setup::PassWin32ComponentGate(values.AppPath, values.AppTitle, messages_);
}

bool Program::ShowMainWindow() {
    const std::string control = values_.AppPath + flatbtn::kFlatButtonFile;
    SystemError error;
    flatButtons_ = flatbtn::FlatButtonLibrary::Load(control, error);
    if (flatButtons_ && flatButtons_.Initialize(error)) {
        window_ = IconWindow::Create(instance_, state_, *this);
        if (!window_) error.Description = "The main window could not be created.";
    }
    if (!window_) {
        messages_.ShowMessage(ControlMissingText(control, error.Description), MessageIcon::Error,
                              MessageButtons::Ok, values_.AppTitle);
        return false;
    }
    messages_.SetOwner(window_->Handle());
    window_->Show();
    return true;
}

void Program::ProcessPendingEvents() { tagclean::ProcessPendingEvents(Window()); }

void Program::SetMainWindowText(const std::string& text) {
    ::SetWindowTextA(Window(), text.c_str());
}

void Program::ShowFileName(const std::string& name) { window_->ShowFileName(name); }

bool Program::CheckLongFileName(std::string& name) {
    Win32LongNames names;
    return GetLongFileName(name, false, {names, SystemFileSystem(), messages_, values_.AppTitle});
}

bool Program::CleanFile(const std::string& name) {
    window_->Presenter().LoadChangedTags();
    WindowRun run(*window_, window_->Band(), messages_);
    const PageOutcome outcome = tagclean::CleanFile(name, {state_, run, SystemFileSystem()});
    run.Finish(name, outcome);
    return IsCleaned(outcome);
}

std::string Program::AskForHtmlFile(const std::string& seed) {
    Win32OpenFileDialog dialog;
    return tagclean::AskForHtmlFile(dialog, reinterpret_cast<std::uintptr_t>(Window()), seed);
}

EngineState Program::TagsOfNextRun() {
    window_->Presenter().LoadChangedTags();
    return state_;
}

PassOutcome Program::RunBatchPass(const std::vector<WalkedFile>& pages,
                                  const PassSettings& settings, FolderBatchHost& host) {
    runningPass_ = &host;
    CommandsTaken commands(*window_);
    WindowBand& band = window_->Band();
    PassOutcome outcome;
    std::atomic<bool> over = false;
    {
        const std::jthread worker([&] {
            outcome = RunPass(pages, settings, SystemFileSystem(), host);
            over = true;
        });
        while (!over) {
            // Woken by input, or to move the band on.
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kBatchProgressMilliseconds, QS_ALLINPUT);
            tagclean::ProcessPendingEvents(Window(), [&host] { host.RequestStop(); });
            band.ShowPercent(host.Percent());
        }
    }
    band.End();
    commands.GiveBack();
    runningPass_ = nullptr;
    return outcome;
}

void Program::CleanDropped(const std::vector<std::string>& paths) {
    if (runningPass_ != nullptr) return;
    tagclean::CleanDropped(paths, values_, *this, messages_);
}

void Program::OpenAndCleanFile() {
    // Enter in the file box still reaches the window while a batch runs,
    // though the Open button is greyed.
    if (runningPass_ != nullptr) return;
    tagclean::OpenAndCleanFile(values_, *this, messages_);
}

void Program::EndProgram() {
    // A page begun is finished first: the pass stops as Escape stops it,
    // and the batch ends the program once it is over.
    if (runningPass_ != nullptr) {
        runningPass_->RequestEnd();
        return;
    }
    // At once, not through the message loop: Exit may be clicked while
    // start-up's command-line loop or an open action waits in a pending-events
    // pump, and neither may go on after the main window is gone.
    ::ExitProcess(0);
}

}  // namespace tagclean
