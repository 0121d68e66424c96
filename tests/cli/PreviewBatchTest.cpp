// A preview and the clash check of tagclean-cli in process, on real trees:
// they change nothing, the diff is one that patch applies, and clashes are
// told, or refuse the batch when asked to.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "cli/CleanBatch.h"
#include "cli/SiteFixture.h"
#include "cli/TempStream.h"
#include "support/CaseName.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::SiteFixture;
using testing::WriteBytes;

// What a run leaves for the tests to compare: its exit status and all it wrote to each stream,
// kept apart because results go to one and complaints to the other.
struct Batch {
    int status;
    std::string out;
    std::string err;
};

Batch RunBatchOf(const std::vector<std::string>& arguments) {
    const CliOptions options = ParseCliOptions(arguments);
    EXPECT_EQ(options.action, CliOptions::Action::Clean) << options.error;
    const testing::TempStream out;
    const testing::TempStream err;
    // The streams are temporary files that stay open here; Contents() flushes and rewinds them, so
    // it returns the whole text once CleanBatch is done.
    const int status = CleanBatch(options, SystemFileSystem(), {out.get(), err.get(), nullptr});
    return {status, out.Contents(), err.Contents()};
}

// Every entry below `root` (the root included) with its bytes or link target
// and its times of change, to the nanosecond: what a run that changes
// nothing leaves exactly as it was.
std::map<std::string, std::string> StampedSnapshot(const std::string& root) {
    std::map<std::string, std::string> entries;
    const auto stamp = [&](const fs::path& path) {
        struct stat status {};
        // lstat looks at a link itself and not at its target, so a link that was replaced is
        // noticed and one that leads nowhere can still be stamped.
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        std::string entry = std::to_string(status.st_mtim.tv_sec) + "." +
                            std::to_string(status.st_mtim.tv_nsec) + " " +
                            std::to_string(status.st_ctim.tv_sec) + "." +
                            std::to_string(status.st_ctim.tv_nsec) + " ";
        // Asked before is_regular_file, which would say yes for a link to a file and so hide where
        // the link points.
        if (fs::is_symlink(path)) {
            entry += "-> " + fs::read_symlink(path).string();
        } else if (fs::is_regular_file(path)) {
            entry += ReadBytes(path);
        }
        entries[path.string()] = entry;
    };
    // Stamped apart because the iterator starts with the entries below the root; the root's own
    // times show files that came and went in it.
    stamp(root);
    for (const auto& entry : fs::recursive_directory_iterator(root)) stamp(entry.path());
    return entries;
}

// Keeps the order of the pages, so a comparison with it checks the order of the output as well as
// its words.
std::string PerPage(const std::vector<std::string>& pages, const std::string& tail) {
    std::string lines;
    for (const std::string& page : pages) lines += page + tail;
    return lines;
}

struct PreviewCase {
    const char* name;
    std::vector<std::string> options;
};

class PreviewTable : public ::testing::TestWithParam<PreviewCase> {};

// Reading the pages for the first snapshot moves neither the modification nor the change time, so
// a difference in the second one comes from the run.
TEST_P(PreviewTable, LeavesTheTreeAsItWasTimesIncluded) {
    SiteFixture site;
    const auto before = StampedSnapshot(site.Root());
    std::vector<std::string> arguments = GetParam().options;
    arguments.push_back(site.Root());
    const Batch batch = RunBatchOf(arguments);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(StampedSnapshot(site.Root()), before);
}

// Each row is a set of options that must not write, with one job or eight. The folder is left out,
// as the test adds it last.
const PreviewCase kPreviewCases[] = {
    {"DryRun", {"-r", "-n"}},
    {"DryRunLong", {"-r", "--dry-run", "-j", "8"}},
    {"Diff", {"-r", "--diff"}},
    {"DryRunFailOnClash", {"-r", "-n", "--fail-on-clash"}},
    {"RemoveMode", {"-r", "-n", "--remove"}},
};
INSTANTIATE_TEST_SUITE_P(Options, PreviewTable, ::testing::ValuesIn(kPreviewCases),
                         testing::CaseName());

TEST(DryRun, TellsPerPageHowManyLinesWouldChange) {
    SiteFixture site;
    const Batch batch = RunBatchOf({"-r", "-n", "-j", "4", site.Root()});
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out, PerPage(site.Pages(), ": 1 line would change, 1 line end become CR LF\n"));
    EXPECT_EQ(batch.err, "");
}

TEST(DryRun, AFailedPageIsToldAndFailsTheBatch) {
    SiteFixture site;
    const std::string missing = site.Root() + "/missing.htm";
    const std::string page = site.Root() + "/index.htm";
    // Both arguments are files, so -r is not needed. The missing one comes first, and the page
    // after it must still be handled although the status is 1.
    const Batch batch = RunBatchOf({"-n", missing, page});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, page + ": 1 line would change, 1 line end become CR LF\n");
    EXPECT_EQ(batch.err, missing + ": File not found.\n");
}

// The diff of a whole site, applied by patch to a copy of it, gives every
// page its cleaned content, line ends aside.
TEST(Diff, PatchAppliedToACopyGivesTheCleanedPages) {
    SiteFixture site;
    // The copy, the diff and patch's output are all put in this parent folder, outside the site
    // that the run reads.
    const fs::path top = fs::path(site.Root()).parent_path();
    const fs::path previous = fs::current_path();
    // The current folder belongs to the whole process, so it is changed for the one run that needs
    // relative page names and set back before any ASSERT can leave the test.
    fs::current_path(top);
    const Batch batch = RunBatchOf({"-r", "--diff", "site"});
    fs::current_path(previous);
    ASSERT_EQ(batch.status, 0) << batch.err;
    fs::create_directory(top / "copy");
    fs::copy(top / "site", top / "copy" / "site",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    WriteBytes((top / "site.diff").string(), batch.out);
    // -p0 takes the names in the diff as they are, so site/... is looked up below the copy and the
    // real site is not touched.
    const std::string command = "cd '" + (top / "copy").string() +
                                "' && patch -p0 --batch --no-backup-if-mismatch "
                                "<../site.diff >../patch.out 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0)
        << ReadBytes((top / "patch.out").string()) << batch.out;
    std::string cleaned = SiteFixture::kCleanedPage;
    cleaned.erase(cleaned.find('\r'), 1);
    for (const std::string& page : site.Pages()) {
        const std::string copy = (top / "copy" / fs::relative(page, top)).string();
        EXPECT_EQ(ReadBytes(copy), cleaned) << copy;
        // The original must still hold its first bytes, which shows that the diff was made, and
        // patch applied, without writing to the site.
        EXPECT_EQ(ReadBytes(page), SiteFixture::kPage) << page;
    }
}

// Pages that strip paths to pictures, written in a fresh folder.
class ClashSite {
  public:
    // The map hands out its pages sorted by name, which gives paths_ the order that the tests
    // expect of a batch. create_directories does nothing for a folder that is already there.
    explicit ClashSite(const std::map<std::string, std::string>& pages) {
        for (const auto& [name, bytes] : pages) {
            const fs::path path = folder_.Path() / name;
            fs::create_directories(path.parent_path());
            WriteBytes(path.string(), bytes);
            paths_.push_back(path.string());
        }
    }
    std::string Root() const { return folder_.Path().string(); }
    const std::vector<std::string>& Pages() const { return paths_; }

  private:
    testing::TempFolder folder_;
    std::vector<std::string> paths_;  // in the order of their names
};

// The same file name in two folders, as the tags have it: stripping page1_files/ and page2_files/
// leaves image001.png for both.
const std::map<std::string, std::string> kExport = {
    {"page1.htm", "<P>one</P>\n<IMG SRC=\"page1_files/image001.png\">\n"},
    {"page2.htm", "<IMG SRC=\"page2_files/image001.png\">\n"},
};

// Cleaning, previewing and refusing are all compared with this one text, so a change to the
// wording for one of them has to hold for the others.
std::string ExportClash(const std::string& root) {
    return "tagclean-cli: 2 different files would be named \"image001.png\":\n"
           "  " +
           root +
           "/page1_files/image001.png\n"
           "    " +
           root +
           "/page1.htm:2\n"
           "  " +
           root +
           "/page2_files/image001.png\n"
           "    " +
           root +
           "/page2.htm:1\n"
           "tagclean-cli: 1 name clashes; --clash-report FILE lists every path and place\n";
}

// Without --fail-on-clash the clash is told on standard error but the status stays 0, and the
// pages are written all the same.
TEST(Clashes, AreAWarningAfterTheBatchIsCleaned) {
    const ClashSite site(kExport);
    const Batch batch = RunBatchOf({"-r", "-j", "2", site.Root()});
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, ExportClash(site.Root()));
    EXPECT_EQ(ReadBytes(site.Pages()[1]), "<IMG SRC=\"image001.png\">\r\n");
}

TEST(Clashes, AreToldByAPreviewToo) {
    const ClashSite site(kExport);
    const Batch batch = RunBatchOf({"-r", "-n", site.Root()});
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, ExportClash(site.Root()));
}

struct FailCase {
    const char* name;
    std::vector<std::string> options;
};

class FailOnClash : public ::testing::TestWithParam<FailCase> {};

// The snapshot covers the folder's entries and times, so it rules out backups and temporary files
// as well as changed pages.
TEST_P(FailOnClash, ChangesNothingAndExitsWith3) {
    const ClashSite site(kExport);
    const auto before = StampedSnapshot(site.Root());
    std::vector<std::string> arguments = GetParam().options;
    arguments.push_back(site.Root());
    const Batch batch = RunBatchOf(arguments);
    EXPECT_EQ(batch.status, 3);
    EXPECT_EQ(batch.err, ExportClash(site.Root()));
    EXPECT_EQ(StampedSnapshot(site.Root()), before);
}

// The second row runs eight jobs: no page may be written by one job while the clash is still
// unknown to another.
const FailCase kFailCases[] = {
    {"Clean", {"-r", "--fail-on-clash"}},
    {"CleanSideBySide", {"-r", "--fail-on-clash", "-j", "8"}},
    {"DryRun", {"-r", "--fail-on-clash", "-n"}},
};
INSTANTIATE_TEST_SUITE_P(Options, FailOnClash, ::testing::ValuesIn(kFailCases),
                         testing::CaseName());

struct NoClashCase {
    const char* name;
    std::map<std::string, std::string> pages;
};

class NoClash : public ::testing::TestWithParam<NoClashCase> {};

// Shows that --fail-on-clash acts on real clashes only: nothing on standard error, a .bak file for
// each page and one completed line per page, in order.
TEST_P(NoClash, FailOnClashCleansTheBatch) {
    const ClashSite site(GetParam().pages);
    const Batch batch = RunBatchOf({"-r", "--fail-on-clash", site.Root()});
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, "");
    std::string completed;
    for (const std::string& page : site.Pages()) {
        completed += "Completed parsing of file: " + page + "\n";
        EXPECT_TRUE(testing::Exists(page + ".bak")) << page;
    }
    EXPECT_EQ(batch.out, completed);
}

// In the first row both tags lead to ROOT/pics/x.png, so one name stands for one file. In the
// second the folders differ, but so do the names.
const NoClashCase kNoClashCases[] = {
    {"OneFileByTwoRelativePaths",
     {{"a.htm", "<IMG SRC=\"pics/x.png\">\n"}, {"sub/b.htm", "<IMG SRC=\"../pics/x.png\">\n"}}},
    {"DifferentNames",
     {{"a.htm", "<IMG SRC=\"one/x.png\">\n"}, {"b.htm", "<IMG SRC=\"two/y.png\">\n"}}},
};
INSTANTIATE_TEST_SUITE_P(Pages, NoClash, ::testing::ValuesIn(kNoClashCases), testing::CaseName());

// Logo.GIF and logo.gif differ in letter case only and must still refuse the batch with status 3;
// the name is told as the first page spells it.
TEST(Clashes, NamesInTwoLetterCasesClash) {
    const ClashSite site(
        {{"a.htm", "<IMG SRC=\"img/Logo.GIF\">\n"}, {"b.htm", "<IMG SRC=\"pics/logo.gif\">\n"}});
    const Batch batch = RunBatchOf({"-r", "--fail-on-clash", site.Root()});
    EXPECT_EQ(batch.status, 3);
    EXPECT_TRUE(
        batch.err.starts_with("tagclean-cli: 2 different files would be named \"Logo.GIF\":\n"))
        << batch.err;
}

}  // namespace
}  // namespace tagclean
