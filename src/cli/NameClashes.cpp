/*
 * Finds different files that would end up under one bare name. ClashRecorder resolves each
 * stripped value against its page and keeps it; FindNameClashes groups the kept values by
 * lower-cased name, and ByFile splits each group by the file the values lead to. Groups with two
 * or more files become clashes, which NameClashReport turns into text. Groups and clashes hold
 * pointers into the caller's values, which must stay in place while a clash is in use.
 */
#include "cli/NameClashes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

#include "cli/LexicalPath.h"

namespace tagclean {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Sorts the values of one bare name into the files they lead to, by path
// and by identity: a site names one picture from many pages, so pairs of
// paths are never compared.
std::vector<std::vector<const StrippedValue*>> ByFile(
    const std::vector<const StrippedValue*>& values, const IdentityOf& identityOf) {
    // Spares the identity lookup in the common case of one path. The list must not be empty, and
    // is not: FindNameClashes makes an entry by adding a value to it.
    const bool onePath = std::all_of(values.begin(), values.end(), [&](const StrippedValue* value) {
        return value->path == values.front()->path;
    });
    if (onePath) return {values};
    std::vector<std::vector<const StrippedValue*>> files;
    // The keys are views of the paths inside the values, so no path is copied.
    std::unordered_map<std::string_view, std::size_t> fileOfPath;
    std::map<FileIdentity, std::size_t> fileOfIdentity;
    for (const StrippedValue* value : values) {
        auto known = fileOfPath.find(value->path);
        if (known == fileOfPath.end()) {
            std::size_t file = files.size();
            if (const std::optional<FileIdentity> identity = identityOf(value->path)) {
                // The emplace keeps an entry that is already there, so a second path with a known
                // identity gets the earlier index. If "a/x.png" took 0 and "b/x.png" has the same
                // identity, the latter gets 0 too and no new group is made.
                file = fileOfIdentity.emplace(*identity, file).first->second;
            }
            // Just a new file has the index one past the end; a path without an identity counts as
            // a file of its own.
            if (file == files.size()) files.emplace_back();
            known = fileOfPath.emplace(value->path, file).first;
        }
        files[known->second].push_back(value);
    }
    return files;
}

}  // namespace

void ClashRecorder::OnStripped(std::string_view originalValue, std::string_view bareName,
                               std::uint64_t lineNumber) {
    values_.push_back(
        {ResolveFromPage(*page_, originalValue), std::string(bareName), page_, lineNumber});
}

std::vector<NameClash> FindNameClashes(const std::vector<StrippedValue>& values,
                                       const IdentityOf& identityOf) {
    std::map<std::string, std::vector<const StrippedValue*>> byName;
    for (const StrippedValue& value : values) byName[LowerCase(value.bareName)].push_back(&value);
    std::vector<NameClash> clashes;
    for (const auto& [name, named] : byName) {
        auto files = ByFile(named, identityOf);
        // The clash shows the name as first recorded, not the lower-cased key.
        if (files.size() >= 2) clashes.push_back({named.front()->bareName, std::move(files)});
    }
    return clashes;
}

std::string NameClashReport(const NameClash& clash) {
    std::string report = "tagclean-cli: " + std::to_string(clash.files.size()) +
                         " different files would be named \"" + clash.bareName + "\":\n";
    for (const auto& file : clash.files) {
        report.append("  ").append(file.front()->path).append("\n");
        for (const StrippedValue* place : file) {
            report.append("    ").append(*place->page).append(":");
            report.append(std::to_string(place->line)).append("\n");
        }
    }
    return report;
}

}  // namespace tagclean
