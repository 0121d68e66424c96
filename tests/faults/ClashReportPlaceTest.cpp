// tagclean-cli as a process, given a --clash-report file that would take the
// place of a page, of a page's backup, or of a file named like a page: a
// usage error (exit status 2, the reason on standard error), said before
// anything is cleaned or written. Any other file is replaced whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "faults/CliProcess.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// Two pages that clash, so that a report has lines to write.
const std::map<std::string, std::string> kFiles = {
    {"index.htm", "<IMG SRC=\"one/logo.gif\">\n"},   {"about.htm", "<IMG SRC=\"two/logo.gif\">\n"},
    {"notes.txt", "<IMG SRC=\"three/logo.gif\">\n"}, {"site/p.htm", "<IMG SRC=\"one/logo.gif\">\n"},
    {"site/q.htm", "<IMG SRC=\"two/logo.gif\">\n"},
};

struct ReportCase {
    const char* name;
    std::vector<std::string> arguments;  // run in the test's folder
    const char* reason;                  // after "tagclean-cli: --clash-report REPORT: "
    void (*arrange)(const fs::path& root) = nullptr;
};

void PrintTo(const ReportCase& row, std::ostream* out) { *out << row.name; }

void LinkedSite(const fs::path& root) { fs::create_directory_symlink("site", root / "alias"); }

const ReportCase kRefused[] = {
    // The report's own name forgotten: the first page is taken for it.
    {"ForgottenReportName", {"--clash-report", "index.htm", "about.htm"}, "is named like a page"},
    {"PageOfTheWalk", {"-r", "site", "--clash-report", "site/p.htm"}, "is named like a page"},
    {"IncludedName",
     {"-r", "--include", "*.txt", "site", "--clash-report", "clashes.TXT"},
     "is named like a page"},
    {"NamedInput", {"--clash-report", "notes.txt", "notes.txt", "index.htm"}, "is the page"},
    {"NamedInputThroughDotDot",
     {"--clash-report", "site/../notes.txt", "index.htm", "notes.txt"},
     "is the page"},
    {"BackupYetToBeMade", {"-r", "site", "--clash-report", "site/p.htm.bak"}, "is the backup"},
    {"BackupThroughALinkedFolder",
     {"-r", "site", "--clash-report", "alias/q.htm.bak"},
     "is the backup",
     LinkedSite},
    {"LinkToAPage",
     {"--clash-report", "report.tsv", "notes.txt", "index.htm"},
     "leads to the page",
     [](const fs::path& root) { fs::create_symlink("notes.txt", root / "report.tsv"); }},
};

// Every entry below `root` with its bytes, or where a link leads.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        entries[path.string()] = fs::is_symlink(fs::symlink_status(path))
                                     ? "-> " + fs::read_symlink(path).string()
                                 : fs::is_regular_file(path) ? ReadBytes(path.string())
                                                             : "folder";
    }
    return entries;
}

class Site {
  public:
    Site() {
        fs::create_directory(folder_.Path() / "site");
        for (const auto& [name, bytes] : kFiles) WriteBytes(folder_.File(name), bytes);
    }
    const fs::path& Root() const { return folder_.Path(); }

  private:
    testing::TempFolder folder_;
};

class RefusedReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(RefusedReport, IsAUsageErrorAndNothingIsWritten) {
    const ReportCase& row = GetParam();
    const Site site;
    if (row.arrange != nullptr) row.arrange(site.Root());
    const auto before = Snapshot(site.Root());

    const testing::CliRun run = testing::RunCliIn(site.Root().string(), row.arguments);

    ASSERT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    std::string report;
    for (std::size_t i = 0; i + 1 < row.arguments.size(); ++i) {
        if (row.arguments[i] == "--clash-report") report = row.arguments[i + 1];
    }
    EXPECT_TRUE(run.err.starts_with("tagclean-cli: --clash-report " + report + ": " + row.reason))
        << run.err;
    EXPECT_TRUE(run.err.ends_with("\nTry 'tagclean-cli --help' for more information.\n"))
        << run.err;
    EXPECT_EQ(Snapshot(site.Root()), before);
}

INSTANTIATE_TEST_SUITE_P(Reports, RefusedReport, ::testing::ValuesIn(kRefused),
                         testing::CaseName());

// Any other file at the report's name, beside the pages too, is replaced
// whole by the report, and the pages are cleaned.
TEST(AllowedReport, ReplacesAnotherFileWholeAndTheRunCleans) {
    for (const char* report : {"clashes.tsv", "site/clashes.tsv", "notes.txt.tsv"}) {
        SCOPED_TRACE(report);
        const Site site;
        WriteBytes((site.Root() / report).string(), "an older report\n");
        const testing::CliRun run =
            testing::RunCliIn(site.Root().string(), {"-r", "site", "--clash-report", report});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(ReadBytes((site.Root() / report).string()),
                  "logo.gif\tsite/one/logo.gif\tsite/p.htm\t1\t1\n"
                  "logo.gif\tsite/two/logo.gif\tsite/q.htm\t1\t1\n");
        EXPECT_EQ(ReadBytes((site.Root() / "site/p.htm").string()), "<IMG SRC=\"logo.gif\">\r\n");
    }
}

}  // namespace
}  // namespace tagclean
