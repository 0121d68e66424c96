#include "cli/BatchPlan.h"

#include <cctype>
#include <unordered_map>

#include "engine/FileSwap.h"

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
    const std::size_t separator = temporary.find_last_of("/\\");
    const std::string folder =
        separator == std::string::npos ? "." : temporary.substr(0, separator + 1);
    const std::string name =
        LowerCase(separator == std::string::npos ? temporary : temporary.substr(separator + 1));
    FileIdentity identity;
    SystemError ignored;  // A folder that is not there fails the run anyway.
    if (!files.Identity(folder, identity, ignored)) return "path " + folder + "\n" + name;
    return "id " + std::to_string(identity.volume) + ":" + std::to_string(identity.index) + "\n" +
           name;
}

}  // namespace

std::vector<BatchUnit> GroupByKey(const std::vector<std::string>& keys) {
    std::vector<BatchUnit> units;
    std::unordered_map<std::string, std::size_t> unitOfKey;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const auto [found, added] = unitOfKey.try_emplace(keys[index], units.size());
        if (added) units.emplace_back();
        units[found->second].push_back(index);
    }
    return units;
}

std::vector<BatchUnit> PlanUnits(FileSystem& files, const std::vector<WalkedFile>& batch) {
    std::vector<std::string> keys;
    keys.reserve(batch.size());
    for (const WalkedFile& file : batch) keys.push_back(TemporaryFileKey(files, file.path));
    return GroupByKey(keys);
}

}  // namespace tagclean
