#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/FolderBatch.h"
#include "shell/Startup.h"

namespace tagclean::testing {

// A pass's host that closes the window as the page numbered `page` is
// begun: the close reaches the window while the pass runs.
class ClosingHost final : public BatchHost {
  public:
    ClosingHost(FolderBatchHost& host, std::size_t page) : host_(host), page_(page) {}

    void AddBytes(std::uint64_t bytes) override { host_.AddBytes(bytes); }
    std::unique_ptr<PageRecord> BeginPage(std::size_t page) override {
        if (page == page_) host_.RequestEnd();
        return host_.BeginPage(page);
    }
    bool StopRequested() override { return host_.StopRequested(); }

  private:
    FolderBatchHost& host_;
    std::size_t page_;
};

// The running program as a script: which files exist, what the dialog
// answers, and a log of what start-up did, in order.
class ScriptedShell final : public ShellServices {
  public:
    std::set<std::string> existing;   // checked into "C:\\LONG\\" + the name
    std::set<std::string> folders;    // real folders, checked as they are
    std::set<std::string> failing;    // files whose run fails
    std::deque<std::string> choices;  // the dialog's answers; "" cancels
    std::vector<std::string> log;
    bool windowCanBeMade = true;
    bool gatePasses = true;
    // The program-wide values as the gate saw them, once per call.
    std::vector<ProgramValues> gateSaw;

    bool PassComponentGate(const ProgramValues& values) override {
        gateSaw.push_back(values);
        return gatePasses;
    }
    bool ShowMainWindow() override {
        log.push_back("show");
        return windowCanBeMade;
    }
    void ProcessPendingEvents() override { log.push_back("events"); }
    void SetMainWindowText(const std::string& text) override { log.push_back("title " + text); }
    void ShowFileName(const std::string& name) override { log.push_back("txtFile " + name); }
    bool CheckLongFileName(std::string& name) override {
        log.push_back("check " + name);
        if (folders.count(name) != 0) return true;
        if (existing.count(name) == 0) return false;
        name = "C:\\LONG\\" + name;
        return true;
    }
    bool CleanFile(const std::string& name) override {
        log.push_back("clean " + name);
        return failing.count(name) == 0;
    }
    std::string AskForHtmlFile(const std::string& seed) override {
        log.push_back("ask " + seed);
        std::string choice = choices.front();
        choices.pop_front();
        return choice;
    }
    FileSystem& Files() override { return SystemFileSystem(); }
    EngineState TagsOfNextRun() override { return tags; }
    // Runs the pass at once, on the caller's thread; a stop is asked for
    // before the pass numbered `stopBeforePass` (from 1), when set, and the
    // window is closed in the pass numbered `closeInPass` as its page
    // `closeAtPage` is begun.
    PassOutcome RunBatchPass(const std::vector<WalkedFile>& pages, const PassSettings& settings,
                             FolderBatchHost& host) override {
        log.push_back(settings.Kind == PassKind::DryRun ? "dry run" : "clean pages");
        if (++passes == stopBeforePass) host.RequestStop();
        if (passes != closeInPass) return RunPass(pages, settings, SystemFileSystem(), host);
        ClosingHost closing(host, closeAtPage);
        return RunPass(pages, settings, SystemFileSystem(), closing);
    }
    void EndProgram() override { log.push_back("end"); }

    EngineState tags;
    int passes = 0;
    int stopBeforePass = 0;
    int closeInPass = 0;
    std::size_t closeAtPage = 0;
};

}  // namespace tagclean::testing
