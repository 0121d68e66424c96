#include "cli/ReportPlace.h"

#include <algorithm>
#include <optional>

#include "batch/FileNamePattern.h"
#include "engine/FileSwap.h"
#include "platform/FileNameKey.h"
#include "platform/PathNames.h"

namespace tagclean {
namespace {

// A name as the file layer splits it, so that it faces FolderOf's folder.
std::string_view NameOf(std::string_view path) { return path.substr(SystemFileNameStart(path)); }

bool NamedLikeAPage(std::string_view name, const std::vector<std::string>& includePatterns) {
    const auto matches = [name](std::string_view pattern) { return MatchesPattern(name, pattern); };
    return std::ranges::any_of(kPagePatterns, matches) ||
           std::ranges::any_of(includePatterns, matches);
}

std::optional<FileIdentity> IdentityOf(FileSystem& files, std::string_view path) {
    FileIdentity identity;
    SystemError ignored;  // Nothing there: nothing to take the place of.
    if (!files.Identity(std::string(path), identity, ignored)) return std::nullopt;
    return identity;
}

// What the report would take the place of, of a page.
enum class Replaces { Nothing, ThePage, TheBackup, TheFileOfThePage };

class ReportPlace {
  public:
    // None where the report's folder is not there: nothing can be written there.
    static std::optional<ReportPlace> Of(FileSystem& files, const std::string& report) {
        const std::optional<FileIdentity> folder = IdentityOf(files, FolderOf(report));
        if (!folder) return std::nullopt;
        return ReportPlace(files, *folder, FileNameKey(NameOf(report)), IdentityOf(files, report));
    }

    Replaces WhatOf(const WalkedFile& page) const {
        // The folder is asked for only when a name is the report's.
        const bool pageName = FileNameKey(NameOf(page.Path)) == nameKey_;
        const bool backupName = FileNameKey(NameOf(BackupPathFor(page.Path))) == nameKey_;
        if ((pageName || backupName) && IdentityOf(files_, FolderOf(page.Path)) == folder_) {
            return pageName ? Replaces::ThePage : Replaces::TheBackup;
        }
        if (file_ && page.Found && IdentityOf(files_, page.Path) == file_) {
            return Replaces::TheFileOfThePage;
        }
        return Replaces::Nothing;
    }

  private:
    ReportPlace(FileSystem& files, FileIdentity folder, std::string nameKey,
                std::optional<FileIdentity> file)
        : files_(files), folder_(folder), nameKey_(std::move(nameKey)), file_(file) {}

    FileSystem& files_;
    // The report's place: its folder, and its name as the platform compares names.
    FileIdentity folder_;
    std::string nameKey_;
    std::optional<FileIdentity> file_;  // of what lies there now, through links
};

}  // namespace

std::string WhyNoReportAt(FileSystem& files, const std::string& report,
                          const std::vector<WalkedFile>& pages,
                          const std::vector<std::string>& includePatterns) {
    const std::string refused = "--clash-report " + report + ": ";
    const std::string advice = "; give the report a name of its own";
    if (NamedLikeAPage(NameOf(report), includePatterns)) {
        return refused + "is named like a page (*.htm, *.html, --include)" + advice;
    }
    const std::optional<ReportPlace> place = ReportPlace::Of(files, report);
    if (!place) return "";  // making the report tells why it cannot be
    for (const WalkedFile& page : pages) {
        switch (place->WhatOf(page)) {
            case Replaces::Nothing:
                continue;
            case Replaces::ThePage:
                return refused + "is the page " + page.Path + advice;
            case Replaces::TheBackup:
                return refused + "is the backup of the page " + page.Path + advice;
            case Replaces::TheFileOfThePage:
                return refused + "leads to the page " + page.Path + advice;
        }
    }
    return "";
}

}  // namespace tagclean
