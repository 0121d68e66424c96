#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/ForwardingFileSystem.h"
#include "support/NothingThere.h"

namespace tagclean::setup::testing {

// Windows-style folders and files in memory, for the parts of the file layer
// that the error log and the manifest test use: finding files and folders,
// making a folder, appending to a file. A trailing "\" on a folder's name
// does not matter. The other calls find nothing there, or fail.
class MemoryFileSystem final : public tagclean::testing::ForwardingFileSystem {
  public:
    MemoryFileSystem() : ForwardingFileSystem(tagclean::testing::NothingThere()) {}

    // Set-up: a folder (its parents are not made), a file, a read-only file.
    void AddFolder(const std::string& path);
    void AddFile(const std::string& path, const std::string& content = "");
    void MakeReadOnly(const std::string& path);

    // Every file's content by name; "" for a file that does not exist.
    std::string Content(const std::string& path) const;
    bool HasFolder(const std::string& path) const;
    // One line per call that reached this file system: "append <path>",
    // "mkdir <path>", "file? <path>", "folder? <path>".
    const std::vector<std::string>& Calls() const { return calls_; }

    std::unique_ptr<OutputFile> OpenForAppend(const std::string& path, SystemError& error) override;
    bool CreateFolder(const std::string& path, SystemError& error) override;
    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    bool IsReadOnly(const std::string& path) override;

  private:
    std::set<std::string> folders_;
    std::map<std::string, std::string> files_;
    std::set<std::string> readOnly_;
    std::vector<std::string> calls_;
};

}  // namespace tagclean::setup::testing
