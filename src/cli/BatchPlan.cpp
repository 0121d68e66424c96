/*
 * Cuts a batch into consecutive groups. PlanGroups derives a key and a size for each file in batch
 * order, and SplitIntoGroups passes once over these parallel lists, opening a new group when a
 * limit or a repeated key calls for it. Keys are compared within the current group alone, so one
 * may return in a later group.
 */
#include "cli/BatchPlan.h"

#include <cctype>
#include <unordered_set>

#include "engine/FileSwap.h"
#include "platform/PathNames.h"

namespace tagclean {
namespace {

std::string LowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The temporary file of a run over `page`, named so that two names of one
// file give one key: the identity of its folder and its name in lower case.
std::string TemporaryFileKey(FileSystem& files, const std::string& page) {
    const std::string temporary = TemporaryPathBeside(files, page);
    const std::string folder(FolderOf(temporary));
    // Without a separator, npos + 1 wraps to 0 and the whole text is the name. Names that differ
    // only in case share a key even where the system tells them apart, which merely ends a group
    // sooner.
    const std::string name = LowerCase(temporary.substr(temporary.find_last_of("/\\") + 1));
    FileIdentity identity;
    SystemError ignored;  // A folder that is not there fails the run anyway.
    if (!files.Identity(folder, identity, ignored)) return "path " + folder + "\n" + name;
    return "id " + std::to_string(identity.volume) + ":" + std::to_string(identity.index) + "\n" +
           name;
}

}  // namespace

// `sizes` needs an entry for each key, as both are read by the same index.
std::vector<BatchGroup> SplitIntoGroups(const std::vector<std::string>& keys,
                                        const std::vector<std::uint64_t>& sizes,
                                        GroupLimits limits) {
    std::vector<BatchGroup> groups;
    std::unordered_set<std::string> keysInGroup;
    std::uint64_t bytesInGroup = 0;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // With limits of 2 files and 100 bytes, distinct keys and sizes 60, 50, 10, 10 give groups
        // of 1, 2 and 1 files: 60 + 50 passes the bytes, then the count is reached.
        const bool full = !groups.empty() && (groups.back().count >= limits.files ||
                                              bytesInGroup + sizes[index] > limits.bytes ||
                                              keysInGroup.contains(keys[index]));
        if (groups.empty() || full) {
            groups.push_back({index, 0});
            keysInGroup.clear();
            bytesInGroup = 0;
        }
        ++groups.back().count;
        keysInGroup.insert(keys[index]);
        bytesInGroup += sizes[index];
    }
    return groups;
}

std::vector<BatchGroup> PlanGroups(FileSystem& files, const std::vector<WalkedFile>& batch,
                                   GroupLimits limits) {
    std::vector<std::string> keys;
    std::vector<std::uint64_t> sizes;
    keys.reserve(batch.size());
    sizes.reserve(batch.size());
    for (const WalkedFile& file : batch) {
        keys.push_back(TemporaryFileKey(files, file.path));
        sizes.push_back(file.size);
    }
    return SplitIntoGroups(keys, sizes, limits);
}

}  // namespace tagclean
