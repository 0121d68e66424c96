#include "shell/FolderTexts.h"

#include <cstdio>

#include "platform/CountedWords.h"
#include "platform/LetterCase.h"
#include "shell/BoxPaths.h"

namespace tagclean {
namespace {

// Where the box sends the user for what it leaves out.
constexpr const char* kWholeClashList =
    "\rtagclean-cli -r --clash-report FILE FOLDER lists every path and place.";

// The rest of a list of which only the first `shown` are named, after `lead`.
std::string MoreThanShown(const char* lead, std::size_t count, std::size_t shown) {
    // With 12 in all and 10 shown this adds "(and 2 more)", and nothing when all are shown. The
    // inner parentheses build a std::string first, since `lead` and a literal are two pointers
    // that cannot be added.
    return count > shown ? lead + ("(and " + std::to_string(count - shown) + " more)") : "";
}

// A clash's name and the paths of its first files, from `folder`.
std::string ClashLine(const NameClash& clash, std::string_view folder) {
    std::string line = Shortened(clash.BareName(), kListedPathBound) + ":";
    const char* separator = " ";
    for (std::size_t i = 0; i < clash.Files.size() && i < kClashFilesShown; ++i) {
        line += separator;
        line += ShortenedPath(ShownFrom(folder, clash.Files[i].front().Path), kListedPathBound);
        separator = ", ";
    }
    return line + MoreThanShown(" ", clash.Files.size(), kClashFilesShown);
}

std::string ClashLines(const ShownClashes& clashes, std::string_view folder) {
    std::string text = "\r\r" + ClashCount(clashes.Count) + ":";
    for (std::size_t i = 0; i < clashes.First.size() && i < kClashesShown; ++i) {
        text.append("\r").append(ClashLine(clashes.First[i], folder));
    }
    return text + MoreThanShown("\r", clashes.Count, kClashesShown) + kWholeClashList;
}

std::string FailureLines(const FolderSummary& summary) {
    std::string text;
    for (const FailedPath& failure : summary.Failures) {
        const std::string path = ShownFrom(summary.Folder, Resolved(failure.Path));
        text.append("\r").append(ShortenedPath(path, kListedPathBound)).append(": ");
        text.append(Shortened(WithRunsShortened(failure.Reason, kListedPathBound), kReasonBound));
    }
    return text + MoreThanShown("\r", summary.Failed, summary.Failures.size());
}

}  // namespace

std::string FolderName(const std::vector<std::string>& paths) {
    if (paths.empty()) return "";
    std::string name = Shortened(LowerCase(paths.front()), kFolderNameBound);
    // The first path stands for them all: three paths give the first and " and 2 more".
    if (paths.size() > 1) name += " and " + std::to_string(paths.size() - 1) + " more";
    return name;
}

std::string SizeText(std::uint64_t bytes) {
    if (bytes < 1024) return Counted(bytes, "byte", "bytes");
    const bool megabytes = bytes >= 1024 * 1024;
    const double units = static_cast<double>(bytes) / (megabytes ? 1024.0 * 1024.0 : 1024.0);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", units, megabytes ? "MB" : "KB");
    return text;
}

std::string NoPagesText(std::string_view name) {
    return "There are no pages to parse in folder:\r" + std::string(name);
}

std::string FolderQuestionText(std::string_view name, std::string_view folder, std::size_t pages,
                               std::uint64_t bytes, const ShownClashes& clashes) {
    std::string text = "Parse the pages of folder:\r" + std::string(name) + "\r\r" +
                       Counted(pages, "page", "pages") + ", " + SizeText(bytes) + ".";
    if (clashes.Count > 0) text += ClashLines(clashes, folder);
    return text + "\r\rDo you want to parse them?";
}

std::string FolderSummaryText(const FolderSummary& summary) {
    const char* lead = summary.Stopped      ? "Stopped parsing of folder:\r"
                       : summary.Failed > 0 ? "Failed parsing of folder:\r"
                                            : "Completed parsing of folder:\r";
    std::string text = lead + summary.Name + "\r\r";
    if (summary.Stopped) {
        text += "Stopped after " + std::to_string(summary.Ended) + " of " +
                Counted(summary.Pages, "page", "pages") + ": " + std::to_string(summary.Cleaned) +
                " cleaned";
    } else {
        text += Counted(summary.Cleaned, "page", "pages") + " cleaned";
    }
    text += summary.Failed > 0 ? ", " + std::to_string(summary.Failed) + " failed:" : ".";
    if (summary.Failed > 0) text += FailureLines(summary);
    if (summary.Clashes > 0) text += "\r\r" + ClashCount(summary.Clashes) + "." + kWholeClashList;
    return text;
}

}  // namespace tagclean
