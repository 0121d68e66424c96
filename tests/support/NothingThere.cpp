/*
 * Implements a FileSystem that refuses work instead of doing it, as the bottom layer under test
 * file systems. Calls with an error slot go through Refused, which fills the slot and passes back
 * the failure value; the yes-or-no questions without one answer false. The class has no fields, so
 * the single instance handed out carries nothing from one test to the next.
 */
#include "support/NothingThere.h"

namespace tagclean::testing {
namespace {

// Result is deduced from the failure value: bool for false, std::nullptr_t for nullptr, which then
// converts to an empty unique_ptr of the type the caller returns.
template <class Result>
Result Refused(SystemError& error, Result result) {
    error = {kNothingThereCode, "Refused by the test's file system"};
    return result;
}

class NoFiles final : public FileSystem {
  public:
    std::unique_ptr<InputFile> OpenForReading(const std::string&, SystemError& error) override {
        return Refused(error, nullptr);
    }
    std::unique_ptr<OutputFile> CreateNew(const std::string&, const std::string&,
                                          SystemError& error) override {
        return Refused(error, nullptr);
    }
    std::unique_ptr<OutputFile> OpenForAppend(const std::string&, SystemError& error) override {
        return Refused(error, nullptr);
    }
    bool CreateFolder(const std::string&, SystemError& error) override {
        return Refused(error, false);
    }
    bool FileExists(const std::string&) override { return false; }
    bool SameFile(const std::string&, const std::string&) override { return false; }
    bool FolderExists(const std::string&) override { return false; }
    bool IsSymbolicLink(const std::string&) override { return false; }
    bool LinksMayPassForFiles() override { return false; }
    bool IsReadOnly(const std::string&) override { return false; }
    bool Delete(const std::string&, SystemError& error) override { return Refused(error, false); }
    bool HardLink(const std::string&, const std::string&, WhenDurable,
                  SystemError& error) override {
        return Refused(error, false);
    }
    bool RenameNoReplace(const std::string&, const std::string&, WhenDurable,
                         SystemError& error) override {
        return Refused(error, false);
    }
    bool ReplaceAtomically(const std::string&, const std::string&, WhenDurable,
                           SystemError& error) override {
        return Refused(error, false);
    }
    std::unique_ptr<Volume> OpenVolume(const std::string&, SystemError& error) override {
        return Refused(error, nullptr);
    }
    bool FlushFolder(const std::string&, SystemError& error) override {
        return Refused(error, false);
    }
    // The entries passed in stay as they were, so only the return value tells that there is no
    // listing.
    bool ListFolder(const std::string&, std::vector<FolderEntry>&, SystemError& error) override {
        return Refused(error, false);
    }
    bool Identity(const std::string&, FileIdentity&, SystemError& error) override {
        return Refused(error, false);
    }
    bool ResolveLinks(const std::string&, std::string&, SystemError& error) override {
        return Refused(error, false);
    }
};

}  // namespace

FileSystem& NothingThere() {
    // Built on the first call and kept until the program ends, so file systems may hold the
    // reference.
    static NoFiles nothing;
    return nothing;
}

}  // namespace tagclean::testing
