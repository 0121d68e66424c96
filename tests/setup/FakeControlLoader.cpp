/*
 * Hands out libraries that answer from the loader's script and write their counts back into it, so
 * a test can set the outcome beforehand and read the calls later.
 */
#include "setup/FakeControlLoader.h"

namespace tagclean::setup::testing {
namespace {

class FakeControl final : public ControlLibrary {
  public:
    explicit FakeControl(FakeControlLoader& loader) : loader_(loader) { ++loader_.loaded; }
    ~FakeControl() override { --loader_.loaded; }
    FakeControl(const FakeControl&) = delete;
    FakeControl& operator=(const FakeControl&) = delete;

    // Without an entry point the call is not counted and the result stays untouched.
    bool RegisterServer(std::int32_t& result, SystemError& error) override {
        if (loader_.missingEntry) {
            error = *loader_.missingEntry;
            return false;
        }
        ++loader_.registerCalls;
        result = loader_.result;
        return true;
    }

  private:
    // The loader must outlive its libraries, as the destructor still lowers its count.
    FakeControlLoader& loader_;
};

}  // namespace

std::unique_ptr<ControlLibrary> FakeControlLoader::Load(const std::string& path,
                                                        SystemError& error) {
    // Noted first, so failed loads are listed too.
    loads.push_back(path);
    if (loadError) {
        error = *loadError;
        return nullptr;
    }
    return std::make_unique<FakeControl>(*this);
}

}  // namespace tagclean::setup::testing
