#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "support/ForwardingFileSystem.h"

namespace tagclean::testing {

// The real file system, except that the call numbered `failAt` (counting from
// 1 over every call that can fail, on files as well) fails with an injected
// error instead of reaching the disk. With `failAt` 0 nothing fails, and the
// count tells how many such calls a run makes. Calls may come from several
// threads; their numbers then follow the order in which they came.
class FaultyFileSystem : public ForwardingFileSystem {
  public:
    static constexpr long kInjectedCode = 9999;

    explicit FaultyFileSystem(int failAt = 0, FileSystem& real = SystemFileSystem())
        : ForwardingFileSystem(real), failAt_(failAt) {}

    int Calls() const { return calls_; }
    // The name of each call made, in order ("Read", "Rename", ...).
    const std::vector<std::string>& Log() const { return log_; }
    // True when this call is to fail; fills `error` then.
    bool Inject(const char* call, SystemError& error);

    std::unique_ptr<InputFile> OpenForReading(const std::string& path, SystemError& error) override;
    std::unique_ptr<OutputFile> CreateNew(const std::string& path, const std::string& like,
                                          SystemError& error) override;
    std::unique_ptr<OutputFile> OpenForAppend(const std::string& path, SystemError& error) override;
    bool CreateFolder(const std::string& path, SystemError& error) override;
    bool Delete(const std::string& path, SystemError& error) override;
    bool HardLink(const std::string& existing, const std::string& link, WhenDurable durable,
                  SystemError& error) override;
    bool RenameNoReplace(const std::string& from, const std::string& to, WhenDurable durable,
                         SystemError& error) override;
    bool ReplaceAtomically(const std::string& from, const std::string& to, WhenDurable durable,
                           SystemError& error) override;
    std::unique_ptr<Volume> OpenVolume(const std::string& path, SystemError& error) override;
    bool FlushFolder(const std::string& folder, SystemError& error) override;
    bool ResolveLinks(const std::string& path, std::string& resolved, SystemError& error) override;

  private:
    std::mutex mutex_;  // of the count and the log
    int failAt_;
    int calls_ = 0;
    std::vector<std::string> log_;
};

}  // namespace tagclean::testing
