/*
 * Gives texts and folder pairs numbers in order of first arrival, each number being the index of
 * its entry.
 */
#include "batch/FolderTable.h"

#include "batch/ValueHash.h"
#include "engine/TagRewriter.h"

namespace tagclean {

std::uint32_t FolderTable::Texts::Number(std::string_view text) {
    if (const auto known = numbers_.find(text); known != numbers_.end()) return known->second;
    const auto number = static_cast<std::uint32_t>(texts_.size());
    // The key must view the stored copy, as the caller's `text` may not outlive the call.
    numbers_.emplace(texts_.emplace_back(text), number);
    return number;
}

std::uint32_t FolderTable::PageFolder(std::string_view page) {
    // "site/a.html" is 11 bytes and its bare name 6, which leaves "site/".
    return pageFolders_.Number(page.substr(0, page.size() - WithoutFolders(page).size()));
}

std::uint32_t FolderTable::Folder(std::uint32_t pageFolder, std::string_view written) {
    // Different pairs can share these 32 bits, so `Is` compares the pair itself.
    return slots_.FindOrAdd(
        static_cast<std::uint32_t>(ValueHash(written, pageFolder, key_)),
        [&](std::uint32_t folder) { return Is(folder, pageFolder, written); },
        [&] {
            folders_.push_back({pageFolder, written_[written_.Number(written)]});
            return static_cast<std::uint32_t>(folders_.size() - 1);
        });
}

std::string_view FolderTable::PageFolderOf(std::uint32_t folder) const {
    return pageFolders_[folders_[folder].PageFolder];
}

std::string_view FolderTable::WrittenOf(std::uint32_t folder) const {
    return folders_[folder].Written;
}

}  // namespace tagclean
