#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tagclean::testing {

// The real file system, except that the call numbered `failAt` (counting from
// 1 over every call that can fail, on files as well) fails with an injected
// error instead of reaching the disk. With `failAt` 0 nothing fails, and the
// count tells how many such calls a run makes. Calls may come from several
// threads; their numbers then follow the order in which they came.
class FaultyFileSystem : public FileSystem {
  public:
    static constexpr long kInjectedCode = 9999;

    explicit FaultyFileSystem(int failAt = 0, FileSystem& real = SystemFileSystem())
        : real_(real), failAt_(failAt) {}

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
    bool FileExists(const std::string& path) override { return real_.FileExists(path); }
    bool SameFile(const std::string& first, const std::string& second) override {
        return real_.SameFile(first, second);
    }
    bool FolderExists(const std::string& path) override { return real_.FolderExists(path); }
    bool IsSymbolicLink(const std::string& path) override { return real_.IsSymbolicLink(path); }
    bool LinksMayPassForFiles() override { return real_.LinksMayPassForFiles(); }
    bool IsReadOnly(const std::string& path) override { return real_.IsReadOnly(path); }
    bool Delete(const std::string& path, SystemError& error) override;
    bool HardLink(const std::string& existing, const std::string& link, WhenDurable durable,
                  SystemError& error) override;
    bool RenameNoReplace(const std::string& from, const std::string& to, WhenDurable durable,
                         SystemError& error) override;
    bool ReplaceAtomically(const std::string& from, const std::string& to, WhenDurable durable,
                           SystemError& error) override;
    std::unique_ptr<Volume> OpenVolume(const std::string& path, SystemError& error) override;
    bool FlushFolder(const std::string& folder, SystemError& error) override;
    bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                    SystemError& error) override {
        return real_.ListFolder(folder, entries, error);
    }
    bool Identity(const std::string& path, FileIdentity& identity, SystemError& error) override {
        return real_.Identity(path, identity, error);
    }
    bool ResolveLinks(const std::string& path, std::string& resolved, SystemError& error) override;

  private:
    FileSystem& real_;
    std::mutex mutex_;  // of the count and the log
    int failAt_;
    int calls_ = 0;
    std::vector<std::string> log_;
};

}  // namespace tagclean::testing
