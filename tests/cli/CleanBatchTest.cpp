// A batch of tagclean-cli in process, on a real site: exactly the right
// files are cleaned, and what it prints does not depend on how many files
// are cleaned side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "cli/CleanBatch.h"
#include "cli/TempStream.h"
#include "support/FaultyFileSystem.h"
#include "support/LinksAsFiles.h"
#include "support/SiteFixture.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::ReadBytes;
using testing::SiteFixture;

struct Batch {
    int status;
    std::string out;
    std::string err;
};

Batch RunBatchOf(const std::vector<std::string>& arguments,
                 FileSystem& files = SystemFileSystem()) {
    const CliOptions options = ParseCliOptions(arguments);
    EXPECT_EQ(options.Action, CliAction::Clean) << options.Error;
    const testing::TempStream out;
    const testing::TempStream err;
    const int status = CleanBatch(options, files, {out.get(), err.get(), nullptr});
    return {status, out.Contents(), err.Contents()};
}

std::string Completed(const std::vector<std::string>& pages) {
    std::string lines;
    for (const std::string& page : pages) lines += "Completed parsing of file: " + page + "\n";
    return lines;
}

// The files whose content differs between two snapshots, for a short failure message.
std::string Differences(const std::map<std::string, std::string>& expected,
                        const std::map<std::string, std::string>& found) {
    std::string differences;
    for (const auto& [path, bytes] : expected) {
        const auto other = found.find(path);
        if (other == found.end()) {
            differences += "missing: " + path + "\n";
        } else if (other->second != bytes) {
            differences += "changed: " + path + "\n";
        }
    }
    for (const auto& [path, bytes] : found) {
        if (!expected.contains(path)) differences += "added: " + path + "\n";
    }
    return differences;
}

class SiteBatch : public ::testing::TestWithParam<const char*> {};

TEST_P(SiteBatch, CleansExactlyThePagesInPathOrder) {
    SiteFixture site;
    auto expected = site.Snapshot();
    for (const std::string& page : site.Pages()) {
        expected[page] = SiteFixture::kCleanedPage;
        if (!expected.contains(page + ".bak")) expected[page + ".bak"] = SiteFixture::kPage;
    }
    // What lies at index.htm's temporary name (a user's file, or what an
    // interrupted run left) stays as it is: that run takes a free name.

    const Batch batch = RunBatchOf({"-r", "-j", GetParam(), site.Root()});

    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out, Completed(site.Pages()));
    EXPECT_EQ(batch.err, "");
    EXPECT_EQ(Differences(expected, site.Snapshot()), "");
}

INSTANTIATE_TEST_SUITE_P(Jobs, SiteBatch, ::testing::Values("1", "2", "8"));

TEST(CleanBatch, FilesAndFoldersKeepTheOrderGivenWithTheirReasons) {
    SiteFixture site;
    const std::string missing = site.Root() + "/missing.htm";
    const std::string notes = site.Root() + "/notes.txt";
    const Batch batch = RunBatchOf({"-r", "-j", "8", site.Root() + "/sub", missing, notes});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out,
              Completed({site.Root() + "/sub/deep/page.htm", site.Root() + "/sub/page.htm"}) +
                  "Failed parsing of file: " + missing + "\n" + Completed({notes}));
    EXPECT_EQ(batch.err, "tagclean-cli: " + missing + ": File not found.\n");
    EXPECT_EQ(ReadBytes(notes), SiteFixture::kCleanedPage);
}

// Root passes every permission check, so the refusal is made up. The fault
// layer counts its calls unguarded: a batch over it runs one file at a time.
class UnlistableFolder final : public testing::FaultyFileSystem {
  public:
    explicit UnlistableFolder(std::string folder) : folder_(std::move(folder)) {}
    bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                    SystemError& error) override {
        if (folder != folder_) return FaultyFileSystem::ListFolder(folder, entries, error);
        error = {13, "Permission denied"};
        return false;
    }

  private:
    std::string folder_;
};

TEST(CleanBatch, AFolderThatCannotBeListedIsToldAndTheRestIsCleaned) {
    SiteFixture site;
    UnlistableFolder files(site.Root() + "/sub");
    const Batch batch = RunBatchOf({"-r", "-j", "1", site.Root()}, files);
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "tagclean-cli: " + site.Root() + "/sub: Error 13: Permission denied\n");
    std::vector<std::string> outsideSub;
    for (const std::string& page : site.Pages()) {
        if (!page.starts_with(site.Root() + "/sub/")) outsideSub.push_back(page);
    }
    EXPECT_EQ(batch.out, Completed(outsideSub));
    EXPECT_EQ(ReadBytes(site.Root() + "/sub/page.htm"), SiteFixture::kPage);
}

// Every backup below `folder` that shares its file with another name.
std::string SharedBackups(const std::string& folder) {
    std::string shared;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".bak" && !entry.is_symlink() &&
            entry.hard_link_count() != 1) {
            shared += entry.path().string() + "\n";
        }
    }
    return shared;
}

// Links as Wine shows them, a link to a file passing for the file: the site's
// linked.htm leads to its index.htm, and far.htm to a page outside the site.
// A folder's batch cleans each real page once and leaves every link a link;
// a page named through a link is cleaned where it lies. No backup is left a
// second name of any file.
TEST(CleanBatch, LinksThatPassForFilesStayLinks) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    SiteFixture site;
    const std::string above = site.Root() + "/..";
    const std::string outside = above + "/outside.htm";
    const std::string far = site.Root() + "/far.htm";
    testing::WriteBytes(outside, SiteFixture::kPage);
    std::filesystem::create_symlink("../outside.htm", far);
    auto expected = site.Snapshot();
    for (const std::string& page : site.Pages()) {
        expected[page] = SiteFixture::kCleanedPage;
        if (!expected.contains(page + ".bak")) expected[page + ".bak"] = SiteFixture::kPage;
    }
    testing::LinksAsFiles files;

    const Batch folder = RunBatchOf({"-r", "-j", "1", site.Root()}, files);
    EXPECT_EQ(folder.status, 0);
    EXPECT_EQ(folder.out, Completed(site.Pages()));
    EXPECT_EQ(Differences(expected, site.Snapshot()), "");
    EXPECT_EQ(ReadBytes(outside), SiteFixture::kPage);

    const std::string linked = site.Root() + "/linked.htm";
    const Batch named = RunBatchOf({"-j", "1", linked, far}, files);
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.out, Completed({linked, far}));
    EXPECT_EQ(Differences(expected, site.Snapshot()), "");
    EXPECT_EQ(ReadBytes(outside), SiteFixture::kCleanedPage);
    EXPECT_EQ(ReadBytes(outside + ".bak"), SiteFixture::kPage);
    EXPECT_EQ(SharedBackups(above), "");
}

TEST(CleanBatch, EachPageHasItsOwnScanState) {
    // A tag left open at the end of one page must not strip the next page's text.
    SiteFixture site;
    const std::string open = site.Root() + "/a-open.htm";
    const std::string next = site.Root() + "/b-next.htm";
    testing::WriteBytes(open, "<IMG ALT=\"x\"\n");
    testing::WriteBytes(next, "SRC=\"pics/a.gif\" is text here\n");
    const Batch batch = RunBatchOf({"-j", "1", open, next});
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(ReadBytes(next), "SRC=\"pics/a.gif\" is text here\r\n");
}

TEST(CleanBatch, AFolderWithoutRecursiveChangesNothing) {
    SiteFixture site;
    const auto before = site.Snapshot();
    const Batch batch = RunBatchOf({site.Root() + "/index.htm", site.Root()});
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.out, "");
    // The reason, then one line that points to --help: a usage text would scroll it away.
    EXPECT_EQ(batch.err, "tagclean-cli: " + site.Root() +
                             " is a folder: add -r to clean the files below it\n"
                             "Try 'tagclean-cli --help' for more information.\n");
    EXPECT_EQ(Differences(before, site.Snapshot()), "");
}

// A volume that cannot be flushed as a whole, as on Windows.
class NoVolumeFlush final : public testing::FaultyFileSystem {
  public:
    std::unique_ptr<Volume> OpenVolume(const std::string&, SystemError& error) override {
        error = {50, "The request is not supported."};
        return nullptr;
    }
};

std::size_t CountOf(const std::vector<std::string>& log, const std::string& call) {
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), call));
}

std::size_t FirstOf(const std::vector<std::string>& log, const std::string& call) {
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), call) - log.begin());
}

std::size_t LastOf(const std::vector<std::string>& log, const std::string& call) {
    return static_cast<std::size_t>(log.rend() - std::find(log.rbegin(), log.rend(), call)) - 1;
}

// A batch pays for durability once per volume and once per folder, not once
// per page, and swaps no page before everything staged is on the disk.
TEST(BatchDurability, AGroupIsFlushedOncePerVolumeAndEachFolderOnce) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "x" / "y");
    const std::vector<std::string> pages = {"a.htm", "b.htm", "x/c.htm", "x/d.htm", "x/y/e.htm"};
    for (const std::string& page : pages) {
        testing::WriteBytes(folder.File(page), "<IMG SRC=\"pics/a.gif\">\n");
    }
    testing::FaultyFileSystem files;
    const Batch batch = RunBatchOf({"-r", "-j", "1", folder.Path().string()}, files);
    ASSERT_EQ(batch.status, 0) << batch.err;

    const std::vector<std::string>& log = files.Log();
    EXPECT_EQ(CountOf(log, "Flush"), 0u) << "no page is flushed on its own";
    EXPECT_EQ(CountOf(log, "StartWriteOut"), pages.size());
    EXPECT_EQ(CountOf(log, "OpenVolume"), 1u);
    EXPECT_EQ(CountOf(log, "FlushVolume"), 1u);
    EXPECT_EQ(CountOf(log, "ReplaceAtomically"), pages.size());
    EXPECT_EQ(CountOf(log, "FlushFolder"), 3u);
    EXPECT_LT(LastOf(log, "OpenVolume"), FirstOf(log, "CreateNew"));
    EXPECT_LT(LastOf(log, "StartWriteOut"), FirstOf(log, "FlushVolume"));
    EXPECT_LT(FirstOf(log, "FlushVolume"), FirstOf(log, "ReplaceAtomically"));
    EXPECT_LT(LastOf(log, "ReplaceAtomically"), FirstOf(log, "FlushFolder"));
    for (const std::string& page : pages) {
        EXPECT_EQ(ReadBytes(folder.File(page)), "<IMG SRC=\"a.gif\">\r\n") << page;
    }
}

// Where no volume flush is at hand, and for a single page, each page is
// flushed on its own before its swap, as a single run does.
TEST(BatchDurability, WithoutAVolumeFlushEachPageIsFlushedOnItsOwn) {
    SiteFixture site;
    NoVolumeFlush files;
    const Batch batch = RunBatchOf({"-r", "-j", "1", site.Root()}, files);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(CountOf(files.Log(), "Flush"), site.Pages().size());
    EXPECT_EQ(CountOf(files.Log(), "StartWriteOut"), 0u);
    EXPECT_EQ(CountOf(files.Log(), "FlushVolume"), 0u);

    testing::FaultyFileSystem single;
    const std::string page = site.Root() + "/index.htm";
    ASSERT_EQ(RunBatchOf({page}, single).status, 0);
    EXPECT_EQ(CountOf(single.Log(), "Flush"), 1u);
    EXPECT_EQ(CountOf(single.Log(), "OpenVolume"), 0u);
}

}  // namespace
}  // namespace tagclean
