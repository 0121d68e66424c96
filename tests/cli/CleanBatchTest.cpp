// A batch of tagclean-cli in process, on a real site: exactly the right
// files are cleaned, and what it prints does not depend on how many files
// are cleaned side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "cli/CleanBatch.h"
#include "cli/SiteFixture.h"
#include "cli/TempStream.h"
#include "support/FaultyFileSystem.h"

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
    EXPECT_EQ(options.action, CliOptions::Action::Clean) << options.error;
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
    // What an earlier run left at index.htm's temporary name is cleared.
    expected.erase(site.Root() + "/index.tmp");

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
    EXPECT_EQ(batch.err, missing + ": File not found.\n");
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
    EXPECT_EQ(batch.err, site.Root() + "/sub: Error 13: Permission denied\n");
    std::vector<std::string> outsideSub;
    for (const std::string& page : site.Pages()) {
        if (!page.starts_with(site.Root() + "/sub/")) outsideSub.push_back(page);
    }
    EXPECT_EQ(batch.out, Completed(outsideSub));
    EXPECT_EQ(ReadBytes(site.Root() + "/sub/page.htm"), SiteFixture::kPage);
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
    EXPECT_TRUE(batch.err.starts_with("tagclean-cli: " + site.Root() +
                                      " is a folder: add -r to clean the files below it\nUsage:"))
        << batch.err;
    EXPECT_EQ(Differences(before, site.Snapshot()), "");
}

}  // namespace
}  // namespace tagclean
