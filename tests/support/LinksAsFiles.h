#pragma once

#include <string>
#include <vector>

#include "platform/PathNames.h"
#include "support/FaultyFileSystem.h"

namespace tagclean::testing {

// The real file system as Wine shows a POSIX symbolic link to a file: listed
// as a file of the target's size, and no link to IsSymbolicLink; only
// ResolveLinks tells where it leads, and a hard link of it is one of the file
// it leads to. A link to a folder still shows as a link. Any call may still be made to fail as
// FaultyFileSystem does.
class LinksAsFiles final : public FaultyFileSystem {
  public:
    using FaultyFileSystem::FaultyFileSystem;

    bool LinksMayPassForFiles() override { return true; }

    bool IsSymbolicLink(const std::string& path) override {
        return FaultyFileSystem::IsSymbolicLink(path) && FolderExists(path);
    }

    bool HardLink(const std::string& existing, const std::string& link, WhenDurable durable,
                  SystemError& error) override {
        std::string reached;
        return ResolveLinks(existing, reached, error) &&
               FaultyFileSystem::HardLink(reached, link, durable, error);
    }

    bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                    SystemError& error) override {
        if (!FaultyFileSystem::ListFolder(folder, entries, error)) return false;
        for (FolderEntry& entry : entries) {
            const std::string path = JoinPath(folder, entry.Name);
            if (entry.Kind != EntryKind::Link || FolderExists(path)) continue;
            SystemError ignored;  // A link that leads nowhere stays a link.
            auto input = OpenForReading(path, ignored);
            if (input && input->Size(entry.Size, ignored)) entry.Kind = EntryKind::File;
        }
        return true;
    }
};

}  // namespace tagclean::testing
