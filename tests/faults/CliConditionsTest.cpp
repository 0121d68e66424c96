// tagclean-cli as a process, on a first run (no backup yet) and a later run
// (backup present), against folders and names that users and systems produce:
// it either cleans the file or refuses it with a reason and exit status 1 (2
// for a folder named without -r), and the user's file, the backup and
// everything outside the folder stay whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/FileSwap.h"
#include "faults/CliProcess.h"
#include "faults/TestPages.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteNewFile;

// Standard error without the name clash report: the test page names pictures
// of one name in many folders, which every cleaning of it reports.
std::string WithoutClashReport(const std::string& err) {
    std::string rest;
    std::size_t at = 0;
    bool inReport = false;
    while (at < err.size()) {
        const std::size_t end = std::min(err.find('\n', at), err.size() - 1) + 1;
        const std::string line = err.substr(at, end - at);
        at = end;
        if (line.starts_with("tagclean-cli: ") &&
            line.find(" different files would be named ") != std::string::npos) {
            inReport = true;
        } else if (line.starts_with("tagclean-cli: ") && line.find(" clash") != std::string::npos &&
                   line.find("--clash-report") != std::string::npos) {
            inReport = false;  // the count that ends the report
        } else if (!(inReport && line.starts_with("  "))) {
            inReport = false;
            rest += line;
        }
    }
    return rest;
}

// The folder of the user's page, and a folder outside it that a run must never write.
struct Site {
    TempFolder root;
    fs::path folder = root.Path() / "site";
    fs::path outside = root.Path() / "outside";
    std::string source = (folder / "page.htm").string();
    testing::RunAs runAs = testing::RunAs::Self;

    std::string Backup() const { return source + ".bak"; }
    std::string Temporary() const { return TemporaryPathFor(source); }
};

enum class SourceAfter { Old, Cleaned, Missing, Folder, Special };

struct Condition {
    std::string name;
    std::function<void(Site&)> arrange;
    int exitStatus;
    std::string reason;  // a text the reason on standard error holds; none on success
    SourceAfter after;
    bool laterRunToo;  // false where a backup cannot be present as well
};

void OwnedByUnprivileged(const fs::path& path) {
    ASSERT_EQ(::chown(path.c_str(), testing::UnprivilegedUid(), static_cast<gid_t>(-1)), 0);
}

const std::vector<Condition>& Conditions() {
    static const std::vector<Condition> conditions = {
        {"ReadOnlySource", [](Site& site) { fs::permissions(site.source, fs::perms(0444)); }, 1,
         "The file is read-only. Tag Cleaner left it unchanged.", SourceAfter::Old, true},
        {"ReadOnlyFolder",
         [](Site& site) {
             // Root passes every permission check: the run is made as "nobody".
             fs::permissions(site.root.Path(), fs::perms(0755));
             OwnedByUnprivileged(site.folder);
             OwnedByUnprivileged(site.source);
             fs::permissions(site.folder, fs::perms(0555));
             site.runAs = testing::RunAs::Unprivileged;
         },
         1, "Error 13: Permission denied", SourceAfter::Old, true},
        {"SourceIsAFolder",
         [](Site& site) {
             fs::remove(site.source);
             fs::create_directory(site.source);
         },
         2, "is a folder: add -r", SourceAfter::Folder, false},
        {"MissingFile", [](Site& site) { fs::remove(site.source); }, 1, "File not found.",
         SourceAfter::Missing, true},
        {"SourceIsANamedPipe",
         [](Site& site) {
             // Opening a pipe for reading waits for a writer that never comes.
             fs::remove(site.source);
             ASSERT_EQ(::mkfifo(site.source.c_str(), 0644), 0);
         },
         1, "File not found.", SourceAfter::Special, false},
        {"SourceIsADevice",
         [](Site& site) {
             // /dev/zero never ends: reading it would fill the disk.
             fs::remove(site.source);
             fs::create_symlink("/dev/zero", site.source);
         },
         1, "File not found.", SourceAfter::Special, false},
        {"BackupNameTakenByAFolder", [](Site& site) { fs::create_directory(site.Backup()); }, 1,
         "Error 17: File exists", SourceAfter::Old, false},
        {"BackupNameIsALinkOutside",
         [](Site& site) { fs::create_symlink(site.outside / "backup.htm", site.Backup()); }, 1,
         "Error 17: File exists", SourceAfter::Old, false},
        {"SourceIsALinkToNothing",
         [](Site& site) {
             // A link is cleaned where it leads (tests of their own): one
             // that leads to no file is refused, and nothing is made there.
             fs::remove(site.source);
             fs::create_symlink(site.outside / "gone.htm", site.source);
         },
         1, "It is a symbolic link that leads to no file.", SourceAfter::Special, false},
        {"TemporaryNameTakenByAFolder", [](Site& site) { fs::create_directory(site.Temporary()); },
         0, "", SourceAfter::Cleaned, true},
        {"TemporaryNameTakenByAUsersFile",
         [](Site& site) { WriteNewFile(site.Temporary(), "the user's own notes\n"); }, 0, "",
         SourceAfter::Cleaned, true},
        {"TemporaryNameLinksToAFileOutside",
         [](Site& site) { fs::create_symlink(site.outside / "victim.htm", site.Temporary()); }, 0,
         "", SourceAfter::Cleaned, true},
        {"TemporaryNameLinksToANewNameOutside",
         [](Site& site) { fs::create_symlink(site.outside / "new.htm", site.Temporary()); }, 0, "",
         SourceAfter::Cleaned, true},
        {"SpacesAndNonAsciiBytesInThePath",
         [](Site& site) {
             const fs::path folder = site.folder / "my pages \xc3\xbc";
             fs::create_directory(folder);
             const std::string moved = (folder / "caf\xe9 page.htm").string();
             fs::rename(site.source, moved);
             if (fs::exists(site.Backup())) fs::rename(site.Backup(), moved + ".bak");
             site.source = moved;
         },
         0, "", SourceAfter::Cleaned, true},
        {"DotFileNames",
         [](Site& site) {
             // POSIX has no hidden mark: a name that begins with "." is hidden
             // from listings only, and its backup counts as any other.
             const std::string hidden = (site.folder / ".page.htm").string();
             fs::rename(site.source, hidden);
             if (fs::exists(site.Backup())) fs::rename(site.Backup(), hidden + ".bak");
             site.source = hidden;
         },
         0, "", SourceAfter::Cleaned, true},
        {"Utf16Text",
         [](Site& site) { WriteNewFile(site.source, std::string("\xFF\xFE<\0I\0", 6)); }, 1,
         "The file is UTF-16 text.", SourceAfter::Old, true},
    };
    return conditions;
}

struct Situation {
    const Condition* condition;
    bool backupPresent;
};

// Names the row in gtest's messages instead of dumping its bytes.
void PrintTo(const Situation& situation, std::ostream* out) {
    *out << situation.condition->name << (situation.backupPresent ? ", later run" : ", first run");
}

std::vector<Situation> Situations() {
    std::vector<Situation> situations;
    for (const Condition& condition : Conditions()) {
        situations.push_back({&condition, false});
        if (condition.laterRunToo) situations.push_back({&condition, true});
    }
    return situations;
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files[entry.path().string()] = ReadBytes(entry.path().string());
    }
    return files;
}

class CliConditions : public ::testing::TestWithParam<Situation> {};

// What lies at `path`, a link not followed: nothing, a folder, a link and
// where it leads, or a file and its bytes.
std::string WhatLiesAt(const std::string& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
    if (fs::is_directory(status)) return "folder";
    if (fs::is_regular_file(status)) return "file: " + ReadBytes(path);
    return fs::exists(status) ? "something else" : "nothing";
}

TEST_P(CliConditions, CleansOrRefusesWithAReasonAndKeepsEverythingWhole) {
    const Condition& condition = *GetParam().condition;
    const bool backupPresent = GetParam().backupPresent;
    const std::string old = testing::MakePage(20 * 1024);
    const std::string earlierBackup = "the page before its first cleaning\n";
    Site site;
    fs::create_directories(site.folder);
    fs::create_directories(site.outside);
    WriteNewFile((site.outside / "victim.htm").string(), "a file outside the site\n");
    WriteNewFile(site.source, old);
    if (backupPresent) WriteNewFile(site.Backup(), earlierBackup);
    condition.arrange(site);
    const std::string before = fs::is_regular_file(site.source) ? ReadBytes(site.source) : "";
    const auto outsideBefore = Snapshot(site.outside);
    const std::string atTemporaryBefore = WhatLiesAt(site.Temporary());

    const testing::CliRun run = testing::RunCli({site.source}, site.runAs);

    ASSERT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, condition.exitStatus);
    const bool usageError = condition.exitStatus == 2;
    EXPECT_EQ(run.out, usageError
                           ? ""
                           : std::string(condition.exitStatus == 0 ? "Completed" : "Failed") +
                                 " parsing of file: " + site.source + "\n");
    if (condition.reason.empty()) {
        EXPECT_EQ(WithoutClashReport(run.err), "");
    } else {
        EXPECT_NE(run.err.find(condition.reason), std::string::npos) << run.err;
    }
    // A page's reason names its page, whatever stream the result line went to.
    if (condition.exitStatus == 1) {
        EXPECT_NE(run.err.find("tagclean-cli: " + site.source + ": "), std::string::npos)
            << run.err;
    }
    switch (condition.after) {
        case SourceAfter::Old:
            EXPECT_TRUE(ReadBytes(site.source) == before) << "the page changed";
            break;
        case SourceAfter::Cleaned:
            EXPECT_TRUE(ReadBytes(site.source) == testing::CleanedByEngine(before))
                << "the page is not cleaned";
            break;
        case SourceAfter::Missing:
            EXPECT_FALSE(testing::Exists(site.source));
            break;
        case SourceAfter::Folder:
            EXPECT_TRUE(fs::is_empty(site.source));
            break;
        case SourceAfter::Special:
            EXPECT_FALSE(fs::is_regular_file(site.source));
            break;
    }
    const fs::file_status backup = fs::symlink_status(site.Backup());
    if (backupPresent) {
        EXPECT_EQ(ReadBytes(site.Backup()), earlierBackup);
    } else if (fs::is_regular_file(backup) || condition.exitStatus == 0) {
        EXPECT_TRUE(ReadBytes(site.Backup()) == before) << "the backup is not the old page";
    }
    // What lay at the temporary name is as it was, and the run left no
    // temporary file of its own.
    EXPECT_EQ(WhatLiesAt(site.Temporary()), atTemporaryBefore);
    for (const auto& entry : fs::directory_iterator(site.folder)) {
        const std::string name = entry.path().string();
        EXPECT_TRUE(name == site.Temporary() || !name.ends_with(".tmp")) << name << " was left";
    }
    EXPECT_EQ(Snapshot(site.outside), outsideBefore) << "a file outside the site was written";
}

INSTANTIATE_TEST_SUITE_P(Runs, CliConditions, ::testing::ValuesIn(Situations()),
                         [](const ::testing::TestParamInfo<Situation>& row) {
                             return row.param.condition->name +
                                    (row.param.backupPresent ? "LaterRun" : "FirstRun");
                         });

}  // namespace
}  // namespace tagclean
