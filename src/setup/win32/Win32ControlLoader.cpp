#include "setup/win32/Win32ControlLoader.h"

#include <windows.h>

#include "platform/win32/Handles.h"
#include "platform/win32/SystemErrorText.h"

namespace tagclean::setup {
namespace {

using RegisterServerProc = HRESULT(STDAPICALLTYPE*)();

class Win32ControlLibrary final : public ControlLibrary {
  public:
    explicit Win32ControlLibrary(UniqueLibrary library) : library_(std::move(library)) {}

    bool RegisterServer(std::int32_t& result, SystemError& error) override {
        const auto registerServer = reinterpret_cast<RegisterServerProc>(
            reinterpret_cast<void*>(::GetProcAddress(library_.get(), "DllRegisterServer")));
        if (registerServer == nullptr) {
            error = LastSystemError();
            return false;
        }
        result = registerServer();
        return true;
    }

  private:
    UniqueLibrary library_;
};

}  // namespace

std::unique_ptr<ControlLibrary> Win32ControlLoader::Load(const std::string& path,
                                                         SystemError& error) {
    // With a full path the system loads that file and no other; the altered
    // search finds what the control itself needs beside it, not beside us.
    UniqueLibrary library(::LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!library) {
        error = LastSystemError();
        return nullptr;
    }
    return std::make_unique<Win32ControlLibrary>(std::move(library));
}

}  // namespace tagclean::setup
