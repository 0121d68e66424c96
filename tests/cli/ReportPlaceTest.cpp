// Where a --clash-report file may not go: a page's name, a page of the run or
// its backup, however the path is spelt, on the real file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ReportPlace.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::WriteBytes;

#ifdef _WIN32
// A constant lets both columns of the table compile on every system; only the choice between them
// depends on the platform.
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// What the check says, as far as a row needs it: "" for a report that may be written.
constexpr const char* kMayBeWritten = "";
// These are beginnings: the test looks for them right after the report's path and does not compare
// the page's name that follows.
constexpr const char* kPageName = "is named like a page";
constexpr const char* kPage = "is the page ";
constexpr const char* kBackup = "is the backup of the page ";
// For a report whose own path is no page but which is a link to one. A page reached through a
// linked folder gets kPage instead.
constexpr const char* kLeadsToPage = "leads to the page ";

struct PlaceCase {
    const char* name;
    const char* report;  // below the test's folder
    std::vector<std::string> includePatterns;
    // The two answers differ where Windows takes another spelling for the same name: other letter
    // case or a dot at the end.
    const char* onPosix;
    const char* onWindows;
    // Makes what the row needs besides the pages, a link or a file; none for most.
    void (*arrange)(const fs::path& root) = nullptr;
    // Rows with this set are skipped on Windows. The hard link leaves it false and runs on both
    // systems.
    bool symbolicLinks = false;  // made on POSIX only
};

// gtest finds this by the type of its argument and prints the row's name instead of the bytes of
// the struct.
void PrintTo(const PlaceCase& row, std::ostream* out) { *out << row.name; }

// The check by name ignores letter case on both systems and needs no existing file: out.HTML is
// refused, and so is list.shtml under the pattern *.SHTML. A named input counts even if it is
// missing, as site/gone.txt is, and a backup counts before it is made. site/p.htm.tsv only begins
// like a page and may be written.
const PlaceCase kPlaceCases[] = {
    {"PageName", "site/new.htm", {}, kPageName, kPageName},
    {"PageNameInCapitals", "out.HTML", {}, kPageName, kPageName},
    {"IncludedPattern", "list.shtml", {"*.SHTML"}, kPageName, kPageName},
    {"NamedInput", "site/notes.txt", {}, kPage, kPage},
    {"NamedInputThroughDotDot", "site/sub/../notes.txt", {}, kPage, kPage},
    {"NamedInputThroughDot", "site/./notes.txt", {}, kPage, kPage},
    {"MissingNamedInput", "site/gone.txt", {}, kPage, kPage},
    {"NamedInputInOtherLetterCase", "site/NOTES.txt", {}, kMayBeWritten, kPage},
    {"NamedInputWithATrailingDot", "site/notes.txt.", {}, kMayBeWritten, kPage},
    {"BackupYetToBeMade", "site/p.htm.bak", {}, kBackup, kBackup},
    {"BackupThatExists", "site/q.htm.bak", {}, kBackup, kBackup},
    {"BackupOfANamedInput", "site/sub/../notes.txt.bak", {}, kBackup, kBackup},
    {"BackupInOtherLetterCase", "site/P.HTM.BAK", {}, kMayBeWritten, kBackup},
    {"NewFileBesideThePages", "site/clashes.tsv", {}, kMayBeWritten, kMayBeWritten},
    {"BackupOfNoPage", "site/other.txt.bak", {}, kMayBeWritten, kMayBeWritten},
    {"PageNameAndMore", "site/p.htm.tsv", {}, kMayBeWritten, kMayBeWritten},
    {"MissingFolder", "no/such/clashes.tsv", {}, kMayBeWritten, kMayBeWritten},
    {"AnotherExistingFile",
     "clashes.tsv",
     {},
     kMayBeWritten,
     kMayBeWritten,
     [](const fs::path& root) { WriteBytes((root / "clashes.tsv").string(), "old\n"); }},
    {"PageThroughALinkedFolder",
     "alias/notes.txt",
     {},
     kPage,
     kPage,
     [](const fs::path& root) { fs::create_directory_symlink(root / "site", root / "alias"); },
     true},
    {"BackupThroughALinkedFolder",
     "alias/p.htm.bak",
     {},
     kBackup,
     kBackup,
     [](const fs::path& root) { fs::create_directory_symlink(root / "site", root / "alias"); },
     true},
    {"LinkToAPage",
     "link.tsv",
     {},
     kLeadsToPage,
     kLeadsToPage,
     [](const fs::path& root) {
         // Nothing in the name link.tsv points to a page, so the answer depends on where the link
         // leads.
         fs::create_symlink(root / "site" / "notes.txt", root / "link.tsv");
     },
     true},
    {"HardLinkOfAPage",
     "other.tsv",
     {},
     kLeadsToPage,
     kLeadsToPage,
     [](const fs::path& root) {
         // A hard link has no target to read; only the identity shared by both names shows that
         // they are one file.
         fs::create_hard_link(root / "site" / "notes.txt", root / "other.tsv");
     }},
    {"DanglingLink",
     "dangling.tsv",
     {},
     kMayBeWritten,
     kMayBeWritten,
     [](const fs::path& root) { fs::create_symlink(root / "gone.tsv", root / "dangling.tsv"); },
     true},
};

class ReportPlaceTable : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ReportPlaceTable, RefusesWhatWouldTakeThePlaceOfAPage) {
    const PlaceCase& row = GetParam();
    if (kWindows && row.symbolicLinks) GTEST_SKIP() << "POSIX symbolic links";
    testing::TempFolder folder;
    const fs::path& root = folder.Path();
    fs::create_directories(root / "site" / "sub");
    // q.htm gets a backup and p.htm does not, which the two backup rows need. gone.txt is left out
    // on purpose, for the row with a missing input.
    for (const char* name : {"p.htm", "q.htm", "q.htm.bak", "notes.txt"}) {
        WriteBytes((root / "site" / name).string(), "<IMG SRC=\"pics/a.gif\">\n");
    }
    // Runs after the pages are written, because a hard link can only be made to a file that
    // exists.
    if (row.arrange != nullptr) row.arrange(root);
    const std::string site = (root / "site").string() + "/";
    // The pages of the run as the check receives them. 23 is the length of the bytes written
    // above, line feed included; the missing gone.txt has 0 and false.
    const std::vector<WalkedFile> pages = {{site + "p.htm", 23, true},
                                           {site + "q.htm", 23, true},
                                           {site + "notes.txt", 23, true},
                                           {site + "gone.txt", 0, false}};

    const std::string why =
        WhyNoReportAt(SystemFileSystem(), (root / row.report).string(), pages, row.includePatterns);

    const std::string expected = kWindows ? row.onWindows : row.onPosix;
    if (expected.empty()) {
        EXPECT_EQ(why, "");
    } else {
        // The path is told back as it was given, so site/sub/../notes.txt keeps its dots in the
        // message.
        EXPECT_TRUE(
            why.starts_with("--clash-report " + (root / row.report).string() + ": " + expected))
            << why;
        EXPECT_TRUE(why.ends_with("; give the report a name of its own")) << why;
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportPlaceTable, ::testing::ValuesIn(kPlaceCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
