#include "cli/NameClashes.h"

#include <cctype>
#include <map>

#include "cli/LexicalPath.h"

namespace tagclean {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Sorts the values of one bare name into the files they lead to.
std::vector<std::vector<StrippedValue>> ByFile(const std::vector<const StrippedValue*>& values,
                                               const SameFileCheck& sameFile) {
    std::vector<std::vector<StrippedValue>> files;
    for (const StrippedValue* value : values) {
        std::vector<StrippedValue>* file = nullptr;
        for (auto& known : files) {
            if (known.front().path == value->path) file = &known;
        }
        for (auto& known : files) {
            if (file == nullptr && sameFile(known.front().path, value->path)) file = &known;
        }
        if (file == nullptr) file = &files.emplace_back();
        file->push_back(*value);
    }
    return files;
}

}  // namespace

void ClashRecorder::OnStripped(std::string_view originalValue, std::string_view bareName,
                               std::uint64_t lineNumber) {
    values_.push_back(
        {ResolveFromPage(page_, originalValue), std::string(bareName), page_, lineNumber});
}

std::vector<NameClash> FindNameClashes(const std::vector<StrippedValue>& values,
                                       const SameFileCheck& sameFile) {
    std::map<std::string, std::vector<const StrippedValue*>> byName;
    for (const StrippedValue& value : values) byName[LowerCase(value.bareName)].push_back(&value);
    std::vector<NameClash> clashes;
    for (const auto& [name, named] : byName) {
        auto files = ByFile(named, sameFile);
        if (files.size() >= 2) clashes.push_back({named.front()->bareName, std::move(files)});
    }
    return clashes;
}

std::string NameClashReport(const std::vector<NameClash>& clashes) {
    std::string report;
    for (const NameClash& clash : clashes) {
        report += "tagclean-cli: " + std::to_string(clash.files.size()) +
                  " different files would be named \"" + clash.bareName + "\":\n";
        for (const auto& file : clash.files) {
            report += "  " + file.front().path + "\n";
            for (const StrippedValue& place : file) {
                report += "    " + place.page + ":" + std::to_string(place.line) + "\n";
            }
        }
    }
    return report;
}

}  // namespace tagclean
