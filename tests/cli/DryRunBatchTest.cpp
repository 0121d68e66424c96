// A dry run and the clash check of tagclean-cli in process, on real trees:
// they change nothing, the diff is one that patch applies, and clashes are
// told, or refuse the batch when asked to.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "cli/CleanBatch.h"
#include "cli/TempStream.h"
#include "support/CaseName.h"
#include "support/SiteFixture.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::SiteFixture;
using testing::WriteBytes;

// The exit status of a run with the full text of both streams. The tests here meet 0 for a batch
// that went through, 1 after a failed page, 2 for a report path that cannot be used and 3 when
// clashes refuse the batch.
struct Batch {
    int status;
    std::string out;
    std::string err;
};

// Takes the arguments without a program name and runs CleanBatch in this process on the real file
// system. The action is checked with EXPECT because gtest's ASSERT macros need a function that
// returns void, so after a parse error the test is marked failed but the run still goes on.
Batch RunBatchOf(const std::vector<std::string>& arguments) {
    const CliOptions options = ParseCliOptions(arguments);
    EXPECT_EQ(options.Action, CliAction::Clean) << options.Error;
    const testing::TempStream out;
    const testing::TempStream err;
    const int status = CleanBatch(options, SystemFileSystem(), {out.get(), err.get(), nullptr});
    return {status, out.Contents(), err.Contents()};
}

// Every entry below `root` (the root included) with its bytes or link target
// and its times of change, to the nanosecond: what a run that changes
// nothing leaves exactly as it was.
std::map<std::string, std::string> StampedSnapshot(const std::string& root) {
    // Keyed by path, so two snapshots compare equal whatever order the directory iterator takes,
    // and an added or removed entry shows as a difference.
    std::map<std::string, std::string> entries;
    const auto stamp = [&](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        // The change time stands beside the modification time because a program can set the latter
        // back but not the former. A folder's times also move when an entry is made and deleted in
        // it, so a temporary file that is gone again still leaves a mark.
        std::string entry = std::to_string(status.st_mtim.tv_sec) + "." +
                            std::to_string(status.st_mtim.tv_nsec) + " " +
                            std::to_string(status.st_ctim.tv_sec) + "." +
                            std::to_string(status.st_ctim.tv_nsec) + " ";
        // The link test has to come first: is_regular_file follows links and would store the
        // target's bytes for a link. Folders match neither branch and keep just their times.
        if (fs::is_symlink(path)) {
            entry += "-> " + fs::read_symlink(path).string();
        } else if (fs::is_regular_file(path)) {
            entry += ReadBytes(path);
        }
        entries[path.string()] = entry;
    };
    // The iterator does not yield the root itself, so a file made and deleted directly in it would
    // go unseen without this call.
    stamp(root);
    for (const auto& entry : fs::recursive_directory_iterator(root)) stamp(entry.path());
    return entries;
}

std::string PerPage(const std::vector<std::string>& pages, const std::string& tail) {
    std::string lines;
    for (const std::string& page : pages) lines += page + tail;
    return lines;
}

struct DryRunCase {
    const char* name;
    std::vector<std::string> options;
};

class DryRunTable : public ::testing::TestWithParam<DryRunCase> {};

TEST_P(DryRunTable, LeavesTheTreeAsItWasTimesIncluded) {
    SiteFixture site;
    const auto before = StampedSnapshot(site.Root());
    // The parameter is const and the site's folder is known only now, so the options are copied
    // before the folder is added at the end.
    std::vector<std::string> arguments = GetParam().options;
    arguments.push_back(site.Root());
    const Batch batch = RunBatchOf(arguments);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(StampedSnapshot(site.Root()), before);
}

// The Diff row has no -n: --diff alone must leave the pages as they are. The DryRunFailOnClash row
// expects status 0 like the others, so the fixture's site has to be free of clashes.
const DryRunCase kDryRunCases[] = {
    {"DryRun", {"-r", "-n"}},
    {"DryRunLong", {"-r", "--dry-run", "-j", "8"}},
    {"Diff", {"-r", "--diff"}},
    {"DryRunFailOnClash", {"-r", "-n", "--fail-on-clash"}},
    {"RemoveMode", {"-r", "-n", "--remove"}},
};
// The leading :: reaches gtest's namespace; a plain testing:: in here means tagclean::testing.
INSTANTIATE_TEST_SUITE_P(Options, DryRunTable, ::testing::ValuesIn(kDryRunCases),
                         testing::CaseName());

// One tail serves every page, so the fixture's pages must all need the same change. With -j 4 the
// lines must still come in the order of site.Pages().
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
    // The missing page is named first, so the line for index.htm shows that a failure does not
    // stop the pages after it. The failed page is told on standard error only.
    const Batch batch = RunBatchOf({"-n", missing, page});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, page + ": 1 line would change, 1 line end become CR LF\n");
    EXPECT_EQ(batch.err, "tagclean-cli: " + missing + ": File not found.\n");
}

// The diff of a whole site, applied by patch to a copy of it, gives every
// page the bytes a run writes.
TEST(Diff, PatchAppliedToACopyGivesTheCleanedPages) {
    SiteFixture site;
    const fs::path top = fs::path(site.Root()).parent_path();
    const fs::path previous = fs::current_path();
    // Run from the parent folder with the relative name "site", the diff names its pages as
    // site/..., which patch -p0 then finds below the copy.
    fs::current_path(top);
    const Batch batch = RunBatchOf({"-r", "--diff", "site"});
    // Restored before the ASSERT below, which leaves the test when it fails and would strand later
    // tests in the wrong folder.
    fs::current_path(previous);
    ASSERT_EQ(batch.status, 0) << batch.err;
    fs::create_directory(top / "copy");
    // copy_symlinks keeps a link a link; without it the copy would hold the target's content in
    // its place.
    fs::copy(top / "site", top / "copy" / "site",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    WriteBytes((top / "site.diff").string(), batch.out);
    // The shell opens the redirected files after the cd, so ../ is the folder that holds both the
    // site and the copy. --batch keeps patch from asking questions.
    const std::string command = "cd '" + (top / "copy").string() +
                                "' && patch -p0 --batch --no-backup-if-mismatch "
                                "<../site.diff >../patch.out 2>&1";
    // patch exits with another status than 0 when a hunk does not apply, so half-patched pages are
    // never compared; its own words are in patch.out.
    ASSERT_EQ(std::system(command.c_str()), 0)
        << ReadBytes((top / "patch.out").string()) << batch.out;
    for (const std::string& page : site.Pages()) {
        // A page at TOP/site/index.htm is site/index.htm relative to TOP, so its patched twin is
        // TOP/copy/site/index.htm.
        const std::string copy = (top / "copy" / fs::relative(page, top)).string();
        EXPECT_EQ(ReadBytes(copy), SiteFixture::kCleanedPage) << copy;
        EXPECT_EQ(ReadBytes(page), SiteFixture::kPage) << page;
    }
}

// Pages that strip paths to pictures, written in a fresh folder.
class ClashSite {
  public:
    // Folders in a name such as sub/b.htm are made first. The pictures that the tags name are
    // never written, so a clash must be found from the paths in the pages alone.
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

const std::map<std::string, std::string> kExport = {
    {"page1.htm", "<P>one</P>\n<IMG SRC=\"page1_files/image001.png\">\n"},
    {"page2.htm", "<IMG SRC=\"page2_files/image001.png\">\n"},
};

// The exact text for kExport: each path indented by two spaces, each place below it by four as
// page:line. The root comes without a slash at its end, since the text adds one.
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

TEST(Clashes, AreAWarningAfterTheBatchIsCleaned) {
    const ClashSite site(kExport);
    const Batch batch = RunBatchOf({"-r", "-j", "2", site.Root()});
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, ExportClash(site.Root()));
    // Index 1 is page2.htm, as the paths follow the map's order. The stripped path and the CR LF
    // show that a clash alone does not hold back the writing.
    EXPECT_EQ(ReadBytes(site.Pages()[1]), "<IMG SRC=\"image001.png\">\r\n");
}

TEST(Clashes, AreToldByADryRunToo) {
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

// The refusal must come before the first write, with -j 8 too: one cleaned page or one leftover
// .bak file would change the snapshot.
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

// The DryRun row expects status 3 although -n would write nothing anyway, so a dry run foretells
// the refusal of the real one.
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

// From a.htm, pics/x.png is ROOT/pics/x.png; from sub/b.htm, ../pics/x.png is
// ROOT/sub/../pics/x.png, the same file. Paths must therefore be resolved against their page's
// folder before they are compared.
const NoClashCase kNoClashCases[] = {
    {"OneFileByTwoRelativePaths",
     {{"a.htm", "<IMG SRC=\"pics/x.png\">\n"}, {"sub/b.htm", "<IMG SRC=\"../pics/x.png\">\n"}}},
    {"DifferentNames",
     {{"a.htm", "<IMG SRC=\"one/x.png\">\n"}, {"b.htm", "<IMG SRC=\"two/y.png\">\n"}}},
};
INSTANTIATE_TEST_SUITE_P(Pages, NoClash, ::testing::ValuesIn(kNoClashCases), testing::CaseName());

TEST(Clashes, NamesInTwoLetterCasesClash) {
    const ClashSite site(
        {{"a.htm", "<IMG SRC=\"img/Logo.GIF\">\n"}, {"b.htm", "<IMG SRC=\"pics/logo.gif\">\n"}});
    const Batch batch = RunBatchOf({"-r", "--fail-on-clash", site.Root()});
    EXPECT_EQ(batch.status, 3);
    // The heading spells the name as a.htm does, the first page of the batch; logo.gif in b.htm
    // counts as the same name.
    EXPECT_TRUE(
        batch.err.starts_with("tagclean-cli: 2 different files would be named \"Logo.GIF\":\n"))
        << batch.err;
}

// A site of 30 pages whose pictures of 25 names come from two folders each;
// every page names each picture on two lines.
std::map<std::string, std::string> ManyClashes() {
    std::map<std::string, std::string> pages;
    // Adding 10 keeps the numbers at two digits, so order by name is order by number: page10 to
    // page39 and p10 to p34. Each of the two folders is used by 15 pages.
    for (int page = 0; page < 30; ++page) {
        std::string bytes;
        for (int name = 0; name < 25; ++name) {
            std::string tag = "<IMG SRC=\"";
            tag += page % 2 == 0 ? "even/p" : "odd/p";
            tag += std::to_string(10 + name);
            tag += ".gif\">\n";
            bytes += tag;
            bytes += tag;
        }
        pages["page" + std::to_string(10 + page) + ".htm"] = bytes;
    }
    return pages;
}

std::string WithRootAs(const std::string& placeholder, const std::string& root, std::string text) {
    // The search goes on behind the placeholder, so inserted text is not scanned again. An empty
    // root would match everywhere and the loop would never end.
    for (std::size_t at = 0; (at = text.find(root, at)) != std::string::npos;) {
        text.replace(at, root.size(), placeholder);
        at += placeholder.size();
    }
    return text;
}

TEST(ClashReport, StandardErrorShowsTwentyTheFileListsEveryPathTheSameForAnyJobs) {
    std::string firstErr;
    std::string firstReport;
    for (const char* jobs : {"1", "8"}) {
        SCOPED_TRACE(std::string("-j ") + jobs);
        const ClashSite site(ManyClashes());
        const std::string report = site.Root() + "/clashes.tsv";
        // The folder is passed with a slash at its end, yet the paths expected below hold a single
        // slash after it.
        const Batch batch =
            RunBatchOf({"-r", "-j", jobs, "--clash-report", report, site.Root() + "/"});
        EXPECT_EQ(batch.status, 0);
        std::size_t shown = 0;
        for (std::size_t at = 0; (at = batch.err.find("different files", at)) != std::string::npos;
             ++at) {
            ++shown;
        }
        EXPECT_EQ(shown, 20u);
        EXPECT_TRUE(
            batch.err.ends_with("tagclean-cli: 25 names clash, the first 20 shown; every "
                                "path is listed in " +
                                report + "\n"))
            << batch.err;
        // The first place of each path is the first page of the batch that
        // names it, on its first line that does; every page names it twice.
        const std::string text = ReadBytes(report);
        const std::string root = site.Root() + "/";
        EXPECT_TRUE(text.starts_with("p10.gif\t" + root + "even/p10.gif\t" + root +
                                     "page10.htm\t1\t30\n"
                                     "p10.gif\t" +
                                     root + "odd/p10.gif\t" + root + "page11.htm\t1\t30\n"))
            << text.substr(0, 400);
        EXPECT_TRUE(
            text.ends_with("p34.gif\t" + root + "odd/p34.gif\t" + root + "page11.htm\t49\t30\n"));
        // 25 names with 2 paths each make 50 lines, so the report has no heading line and is not
        // cut at 20 names.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 50);
        // Each run has a folder of its own: compare what is said below it.
        const std::string err = WithRootAs("ROOT/", root, batch.err);
        const std::string listed = WithRootAs("ROOT/", root, text);
        // Empty on the first pass only, since a run with clashes writes to standard error; the -j
        // 8 pass is then held against the -j 1 pass.
        if (firstErr.empty()) {
            firstErr = err;
            firstReport = listed;
        } else {
            EXPECT_EQ(err, firstErr);
            EXPECT_EQ(listed, firstReport);
        }
    }
}

struct BadReportCase {
    const char* name;
    const char* report;  // below the site's folder
    // A plain function pointer, so the lambdas in the table must not capture; it gets the full
    // path of the report.
    void (*arrange)(const std::string& report);
};

const BadReportCase kBadReports[] = {
    {"MissingFolder", "no/such/folder/clashes.tsv", [](const std::string&) {}},
    {"ReadOnlyFile", "clashes.tsv",
     [](const std::string& report) {
         WriteBytes(report, "kept\n");
         fs::permissions(report, fs::perms::owner_read | fs::perms::group_read);
     }},
    {"AFolder", "clashes.tsv", [](const std::string& report) { fs::create_directory(report); }},
};

class BadClashReport : public ::testing::TestWithParam<BadReportCase> {};

TEST_P(BadClashReport, IsAUsageErrorThatChangesNothing) {
    const ClashSite site(kExport);
    const std::string report = site.Root() + "/" + GetParam().report;
    // Arranged before the snapshot, so that what is made here belongs to the state that must stay.
    GetParam().arrange(report);
    const auto before = StampedSnapshot(site.Root());
    const Batch batch = RunBatchOf({"-r", "--clash-report", report, site.Root()});
    // The report's path has to be tried before any page is written, not when the clashes are
    // known, or the snapshot below would differ.
    EXPECT_EQ(batch.status, 2);
    EXPECT_TRUE(batch.err.starts_with("tagclean-cli: --clash-report " + report)) << batch.err;
    EXPECT_EQ(batch.out, "");
    EXPECT_EQ(StampedSnapshot(site.Root()), before);
}

INSTANTIATE_TEST_SUITE_P(Reports, BadClashReport, ::testing::ValuesIn(kBadReports),
                         testing::CaseName());

TEST(ClashReport, IsWrittenWhenFailOnClashRefusesTheBatch) {
    const ClashSite site(kExport);
    // This path leads out of the site to a file beside it, named after the site's folder, which is
    // why the test removes it itself at the end.
    const std::string report =
        site.Root() + "/../" + fs::path(site.Root()).filename().string() + "-clashes.tsv";
    const Batch batch =
        RunBatchOf({"-r", "--fail-on-clash", "--clash-report", report, site.Root()});
    EXPECT_EQ(batch.status, 3);
    EXPECT_EQ(ReadBytes(report),
              "image001.png\t" + site.Root() + "/page1_files/image001.png\t" + site.Root() +
                  "/page1.htm\t2\t1\n"
                  "image001.png\t" +
                  site.Root() + "/page2_files/image001.png\t" + site.Root() + "/page2.htm\t1\t1\n");
    fs::remove(report);
}

}  // namespace
}  // namespace tagclean
