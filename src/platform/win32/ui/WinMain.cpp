// tagclean.exe: the Win32 program around the portable start-up.
#include <windows.h>

#include <memory>
#include <string>

#include "engine/CleaningRun.h"
#include "platform/win32/ui/FlatButtonLibrary.h"
#include "platform/win32/ui/IconWindow.h"
#include "platform/win32/ui/PendingEvents.h"
#include "platform/win32/ui/Win32LongNames.h"
#include "platform/win32/ui/Win32Messages.h"
#include "platform/win32/ui/Win32OpenFileDialog.h"
#include "shell/ResultTexts.h"
#include "shell/Startup.h"

namespace tagclean {
namespace {

// Cuts the program's path at its last backslash and drops the backslash too: for
// C:\Tools\tagclean.exe it is at index 8, which leaves C:\Tools. When the system gives no path,
// length is 0 and the result is empty.
std::string ExecutableFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string file(path, length);
    return file.substr(0, file.find_last_of('\\'));
}

// The running program: the main window and what start-up and the open
// action do through it.
class Program final : public ShellServices, public IconCommands {
  public:
    Program(HINSTANCE instance, ProgramValues& values, Win32Messages& messages)
        : instance_(instance), values_(values), messages_(messages) {}

    // Null until ShowMainWindow has made the window.
    HWND Window() const { return window_ ? window_->Handle() : nullptr; }

    bool ShowMainWindow() override {
        // The name is joined without a separator, so AppPath must already end in one.
        const std::string control = values_.AppPath + kFlatButtonFile;
        SystemError error;
        flatButtons_ = LoadFlatButtonLibrary(control, error);
        // The library is loaded first, and without it no window is tried. The window keeps working
        // with state_ and calls back into this object for its commands.
        if (flatButtons_) window_ = IconWindow::Create(instance_, state_, *this);
        if (!window_) {
            // A loaded library means the window itself failed, so error gets its own text here;
            // otherwise it keeps what the loader was given it to fill.
            if (flatButtons_) error.description = "The main window could not be created.";
            messages_.ShowMessage(ControlMissingText(control, error.description),
                                  MessageIcon::Error, MessageButtons::Ok, values_.AppTitle);
            return false;
        }
        // Boxes shown before this point have no owner window.
        messages_.SetOwner(window_->Handle());
        window_->Show();
        return true;
    }
    // The qualifier is needed here and in the calls below: inside the class, the member of the
    // same name hides the free function.
    void ProcessPendingEvents() override { tagclean::ProcessPendingEvents(Window()); }
    void SetMainWindowText(const std::string& text) override {
        ::SetWindowTextA(Window(), text.c_str());
    }
    // Uses window_ unchecked, as CleanFile does, so both need a successful ShowMainWindow first.
    void ShowFileName(const std::string& name) override { window_->ShowFileName(name); }
    bool CheckLongFileName(std::string& name) override {
        Win32LongNames names;
        return GetLongFileName(name, false,
                               {names, SystemFileSystem(), messages_, values_.AppTitle});
    }
    bool CleanFile(const std::string& name) override {
        return tagclean::CleanFile(name, {state_, window_->Host(), SystemFileSystem(), messages_});
    }
    std::string AskForHtmlFile(const std::string& seed) override {
        Win32OpenFileDialog dialog;
        return tagclean::AskForHtmlFile(dialog, reinterpret_cast<std::uintptr_t>(Window()), seed);
    }
    void OpenAndCleanFile() override { tagclean::OpenAndCleanFile(values_, *this, messages_); }

  private:
    static constexpr const char* kFlatButtonFile = "FLATBTN.OCX";

    HINSTANCE instance_;
    ProgramValues& values_;
    Win32Messages& messages_;
    EngineState state_;
    // Members are destroyed in reverse order, so the window goes before the library and the state
    // it was created with.
    UniqueLibrary flatButtons_;
    std::unique_ptr<IconWindow> window_;
};

}  // namespace
}  // namespace tagclean

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    using namespace tagclean;
    ProgramValues values;
    Win32Messages messages;
    // Declared last because it keeps references to values and messages, which must outlive it.
    Program program(instance, values, messages);
    // A failed start-up ends the process with code 1 and never enters the message loop.
    if (!Main(values, {ExecutableFolder(), commandLine}, program, messages)) return 1;
    return RunMessageLoop(program.Window());
}
