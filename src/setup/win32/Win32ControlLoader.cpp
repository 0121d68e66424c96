/*
 * Adapts flatbtn::FlatButtonLibrary to the ControlLoader and ControlLibrary interfaces: Load opens
 * the file, and the object it returns forwards registration to the library.
 */
#include "setup/win32/Win32ControlLoader.h"

#include "flatbtn/win32/FlatButtonLibrary.h"

namespace tagclean::setup {
namespace {

class Win32ControlLibrary final : public ControlLibrary {
  public:
    // Takes the library by value and moves it in, so the wrapper owns it for its whole lifetime.
    explicit Win32ControlLibrary(flatbtn::FlatButtonLibrary library)
        : library_(std::move(library)) {}

    bool RegisterServer(std::int32_t& result, SystemError& error) override {
        return library_.RegisterServer(result, error);
    }

  private:
    flatbtn::FlatButtonLibrary library_;
};

}  // namespace

std::unique_ptr<ControlLibrary> Win32ControlLoader::Load(const std::string& path,
                                                         SystemError& error) {
    flatbtn::FlatButtonLibrary library = flatbtn::FlatButtonLibrary::Load(path, error);
    // Null reports the failed load; `error` holds whatever the library's Load left in it.
    if (!library) return nullptr;
    return std::make_unique<Win32ControlLibrary>(std::move(library));
}

}  // namespace tagclean::setup
