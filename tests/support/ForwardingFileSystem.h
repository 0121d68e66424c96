/*
 * A pass-through layer over another FileSystem, meant to be derived from. A derived class changes
 * a call by overriding it, and reaches the wrapped behaviour by naming the base version, as in
 * ForwardingFileSystem::ListFolder. The layer is one deep: calls that inner_ makes on itself do
 * not come back to the overrides, and neither do operations on the files and volumes it returns.
 * The reference is the only state.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tagclean::testing {

// Hands every call on to `inner` unchanged: the base of the test file
// systems, so that each overrides only the calls it changes.
class ForwardingFileSystem : public FileSystem {
  public:
    // Nothing is copied or owned, so inner must outlive this object; a temporary cannot be bound
    // here.
    explicit ForwardingFileSystem(FileSystem& inner) : inner_(inner) {}

    std::unique_ptr<InputFile> OpenForReading(const std::string& path,
                                              SystemError& error) override {
        return inner_.OpenForReading(path, error);
    }
    // The OutputFile is the inner one itself, so its Write and Flush bypass this layer; an
    // override that has to see them must return a wrapper of its own.
    std::unique_ptr<OutputFile> CreateNew(const std::string& path, const std::string& like,
                                          SystemError& error) override {
        return inner_.CreateNew(path, like, error);
    }
    std::unique_ptr<OutputFile> OpenForAppend(const std::string& path,
                                              SystemError& error) override {
        return inner_.OpenForAppend(path, error);
    }
    bool CreateFolder(const std::string& path, SystemError& error) override {
        return inner_.CreateFolder(path, error);
    }
    bool FileExists(const std::string& path) override { return inner_.FileExists(path); }
    // Asked of inner_ directly, not worked out from Identity: a class that overrides Identity
    // alone leaves this answer as it was.
    bool SameFile(const std::string& first, const std::string& second) override {
        return inner_.SameFile(first, second);
    }
    bool FolderExists(const std::string& path) override { return inner_.FolderExists(path); }
    bool IsSymbolicLink(const std::string& path) override { return inner_.IsSymbolicLink(path); }
    bool LinksMayPassForFiles() override { return inner_.LinksMayPassForFiles(); }
    bool IsReadOnly(const std::string& path) override { return inner_.IsReadOnly(path); }
    bool Delete(const std::string& path, SystemError& error) override {
        return inner_.Delete(path, error);
    }
    bool HardLink(const std::string& existing, const std::string& link, WhenDurable durable,
                  SystemError& error) override {
        return inner_.HardLink(existing, link, durable, error);
    }
    bool RenameNoReplace(const std::string& from, const std::string& to, WhenDurable durable,
                         SystemError& error) override {
        return inner_.RenameNoReplace(from, to, durable, error);
    }
    bool ReplaceAtomically(const std::string& from, const std::string& to, WhenDurable durable,
                           SystemError& error) override {
        return inner_.ReplaceAtomically(from, to, durable, error);
    }
    std::unique_ptr<Volume> OpenVolume(const std::string& path, SystemError& error) override {
        return inner_.OpenVolume(path, error);
    }
    bool FlushFolder(const std::string& folder, SystemError& error) override {
        return inner_.FlushFolder(folder, error);
    }
    // An override can call this first and then edit entries in place, returning false early when
    // the inner listing failed.
    bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                    SystemError& error) override {
        return inner_.ListFolder(folder, entries, error);
    }
    bool Identity(const std::string& path, FileIdentity& identity, SystemError& error) override {
        return inner_.Identity(path, identity, error);
    }
    bool ResolveLinks(const std::string& path, std::string& resolved, SystemError& error) override {
        return inner_.ResolveLinks(path, resolved, error);
    }

  private:
    FileSystem& inner_;
};

}  // namespace tagclean::testing
