#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "CraftedNames.h"
#include "batch/ClashIndex.h"
#include "batch/HashKey.h"
#include "batch/LexicalPath.h"
#include "batch/SiteWalk.h"
#include "engine/TagRewriter.h"
#include "support/CaseName.h"
#include "support/EveryFolderThere.h"

namespace tagclean {
namespace {

// One stripped value as a page of the batch wrote it.
struct Stripped {
    std::size_t page;  // the page's place in the batch below
    const char* value;
    const char* bareName;
    std::uint64_t line;
};

const std::vector<WalkedFile> kBatch = {
    {"export/page1.htm"}, {"export/page2.htm"}, {"site/a.htm"}, {"site/b.htm"},
    {"site/sub/b.htm"},   {"site/sub/c.htm"},   {"s/a.htm"},    {"site/d.htm"},
};

void Record(ClashIndex& index, const std::vector<Stripped>& stripped) {
    for (const Stripped& s : stripped) {
        ClashRecorder recorder(index, kBatch[s.page].Path, s.page);
        StrippedValueSink& sink = recorder;
        sink.OnStripped(s.value, s.bareName, s.line);
    }
}

std::optional<FileIdentity> NoFile(const std::string&) { return std::nullopt; }

// Each path of each clash: bare name, path, first page, first line, places.
std::string Table(const NameClashes& clashes) {
    std::string table;
    for (const NameClash& clash : clashes) {
        for (const auto& file : clash.Files) {
            for (const NamedPath& path : file) {
                table += path.BareName + "\t" + path.Path + "\t" + kBatch[path.First.Page].Path +
                         "\t" + std::to_string(path.First.Line) + "\t" +
                         std::to_string(path.Places) + "\n";
            }
        }
    }
    return table;
}

struct ClashCase {
    const char* name;
    std::vector<Stripped> stripped;  // in the order of the batch
    const char* table;               // every clash, one line per path
};

class ClashIndexTable : public ::testing::TestWithParam<ClashCase> {};

// Keys an index may hash with: this process's, fresh draws, and degenerate
// words (all zeros, under which many short texts share one hash, and all
// ones). What it finds, and the order it tells it in, is the same under each:
// two runs of one batch give one report.
std::vector<HashKey> KeysToTry() {
    return {ProcessHashKey(), DrawnHashKey(), DrawnHashKey(), HashKey{}, HashKey{{~0ull, ~0ull}}};
}

TEST_P(ClashIndexTable, FindsTheClashesUnderEveryKey) {
    const ClashCase& c = GetParam();
    for (const HashKey& key : KeysToTry()) {
        ClashIndex index(key);
        Record(index, c.stripped);
        EXPECT_EQ(Table(std::move(index).FindClashes(testing::EveryFolderThere(NoFile))), c.table);
    }
}

// However the pages were shared among workers, the merged index tells the
// same first places and counts, even where each index has a key of its own.
TEST_P(ClashIndexTable, WorkersMergedInAnyOrderGiveTheSameClashes) {
    const ClashCase& c = GetParam();
    const std::vector<HashKey> keys = KeysToTry();
    for (std::size_t first = 0; first < keys.size(); ++first) {
        ClashIndex odd(keys[first]);
        ClashIndex even(keys[(first + 1) % keys.size()]);
        // Each worker sees its pages in batch order, as workers take them.
        for (const Stripped& s : c.stripped) Record(s.page % 2 ? odd : even, {s});
        ClashIndex merged(keys[(first + 2) % keys.size()]);
        merged.Merge(std::move(odd));
        merged.Merge(std::move(even));
        EXPECT_EQ(Table(std::move(merged).FindClashes(testing::EveryFolderThere(NoFile))), c.table);
    }
}

const ClashCase kClashCases[] = {
    {"WordProcessorExport",
     {{0, "page1_files/image001.png", "image001.png", 12},
      {1, "page2_files/image001.png", "image001.png", 7},
      {1, "page2_files/image002.png", "image002.png", 9}},
     "image001.png\texport/page1_files/image001.png\texport/page1.htm\t12\t1\n"
     "image001.png\texport/page2_files/image001.png\texport/page2.htm\t7\t1\n"},
    {"NamesInTwoLetterCases",
     {{2, "img/Logo.GIF", "Logo.GIF", 3}, {3, "pics/logo.gif", "logo.gif", 4}},
     "Logo.GIF\tsite/img/Logo.GIF\tsite/a.htm\t3\t1\n"
     "logo.gif\tsite/pics/logo.gif\tsite/b.htm\t4\t1\n"},
    {"NamesInTwoLetterCasesBeyondAscii",
     {{2, "img/\xc3\x84RZTE.gif", "\xc3\x84RZTE.gif", 3},
      {3, "pics/\xc3\xa4rzte.GIF", "\xc3\xa4rzte.GIF", 4}},
     "\xc3\x84RZTE.gif\tsite/img/\xc3\x84RZTE.gif\tsite/a.htm\t3\t1\n"
     "\xc3\xa4rzte.GIF\tsite/pics/\xc3\xa4rzte.GIF\tsite/b.htm\t4\t1\n"},
    {"OneFileByThreeRelativePaths",
     {{2, "img/x.png", "x.png", 1},
      {4, "../img/x.png", "x.png", 2},
      {5, "./../img/./x.png", "x.png", 5}},
     ""},
    {"FirstPlaceAndCountOfEachPath",
     {{2, "img/x.png", "x.png", 1},
      {2, "img/x.png", "x.png", 8},
      {3, "other/x.png", "x.png", 2},
      {4, "../img/x.png", "x.png", 9},
      {7, "other/x.png", "x.png", 3}},
     "x.png\tsite/img/x.png\tsite/a.htm\t1\t3\n"
     "x.png\tsite/other/x.png\tsite/b.htm\t2\t2\n"},
    {"ThreeFilesAndNamesSorted",
     {{6, "1/z.gif", "z.gif", 1},
      {6, "3/z.gif", "z.gif", 2},
      {6, "2/z.gif", "z.gif", 3},
      {6, "1/B.gif", "B.gif", 4},
      {6, "2/b.gif", "b.gif", 5}},
     "B.gif\ts/1/B.gif\ts/a.htm\t4\t1\n"
     "b.gif\ts/2/b.gif\ts/a.htm\t5\t1\n"
     "z.gif\ts/1/z.gif\ts/a.htm\t1\t1\n"
     "z.gif\ts/2/z.gif\ts/a.htm\t3\t1\n"
     "z.gif\ts/3/z.gif\ts/a.htm\t2\t1\n"},
    {"DifferentNames", {{6, "1/a.gif", "a.gif", 1}, {6, "1/b.gif", "b.gif", 1}}, ""},
    // One bare name in many written folders, "/" and "\\" among them; two
    // folders written differently are one.
    {"OneNameInManyFolders",
     {{2, "a/x.gif", "x.gif", 1},
      {2, "b\\x.gif", "x.gif", 2},
      {2, "a/b/x.gif", "x.gif", 3},
      {3, "../site/a/x.gif", "x.gif", 4},
      {2, "a/b\\x.gif", "x.gif", 5}},
     "x.gif\tsite/a/b/x.gif\tsite/a.htm\t3\t2\n"
     "x.gif\tsite/a/x.gif\tsite/a.htm\t1\t2\n"
     "x.gif\tsite/b/x.gif\tsite/a.htm\t2\t1\n"},
    // One written folder means another folder on pages of another folder.
    {"OneWrittenFolderFromPagesInTwoFolders",
     {{2, "img/x.gif", "x.gif", 1},
      {5, "img/x.gif", "x.gif", 3},
      {4, "img/x.gif", "x.gif", 2},
      {3, "img/x.gif", "x.gif", 4}},
     "x.gif\tsite/img/x.gif\tsite/a.htm\t1\t2\n"
     "x.gif\tsite/sub/img/x.gif\tsite/sub/b.htm\t2\t2\n"},
    // Lines past 32 bits stay exact: one at the first wide line, one whose
    // first place moves back to a narrow line, one on an earlier page.
    {"LinesPast32Bits",
     {{2, "img/x.gif", "x.gif", 0xFFFFFFFF},
      {3, "other/x.gif", "x.gif", 0x100000007},
      {3, "other/x.gif", "x.gif", 6},
      {4, "../img/y.gif", "y.gif", 12},
      {3, "pics/y.gif", "y.gif", 0x2540BE400},
      {7, "pics/y.gif", "y.gif", 2}},
     "x.gif\tsite/img/x.gif\tsite/a.htm\t4294967295\t1\n"
     "x.gif\tsite/other/x.gif\tsite/b.htm\t6\t2\n"
     "y.gif\tsite/img/y.gif\tsite/sub/b.htm\t12\t1\n"
     "y.gif\tsite/pics/y.gif\tsite/b.htm\t10000000000\t2\n"},
};
INSTANTIATE_TEST_SUITE_P(Batches, ClashIndexTable, ::testing::ValuesIn(kClashCases),
                         testing::CaseName());

// Paths that differ only where the file system does not tell them apart (a
// folder's letter case on Windows, a linked folder) are one file; the file
// system is asked once per path, and never about a name with one path.
TEST(ClashIndex, PathsThatTheFileSystemCallsOneFileAreNoClash) {
    ClashIndex index;
    Record(index, {{2, "Images/x.png", "x.png", 1},
                   {7, "Images/x.png", "x.png", 4},
                   {3, "images/x.png", "x.png", 2},
                   {3, "other/x.png", "x.png", 3},
                   {3, "alone/y.png", "y.png", 3}});
    std::map<std::string, int> asked;
    const auto identityIgnoringCase = [&](const std::string& path) {
        ++asked[path];
        const bool images = path == "site/Images/x.png" || path == "site/images/x.png";
        return FileIdentity{1, images ? 7u : 9u};
    };
    const auto clashes =
        std::move(index).FindClashes(testing::EveryFolderThere(identityIgnoringCase));
    ASSERT_EQ(clashes.size(), 1u);
    ASSERT_EQ(clashes[0].Files.size(), 2u);
    EXPECT_EQ(clashes[0].Files[0].size(), 2u);
    EXPECT_EQ(clashes[0].Files[0][0].Places, 2u);
    EXPECT_EQ(clashes[0].Files[1].front().Path, "site/other/x.png");
    EXPECT_EQ(asked,
              (std::map<std::string, int>{
                  {"site/Images/x.png", 1}, {"site/images/x.png", 1}, {"site/other/x.png", 1}}));
}

// A path in a folder that is not there leads to no file, whatever else
// the disk would say of it; its identity is never asked.
TEST(ClashIndex, PathsInAFolderThatIsNotThereAreNoFileToShare) {
    ClashIndex index;
    Record(index, {{2, "Images/x.png", "x.png", 1}, {3, "images/x.png", "x.png", 2}});
    std::map<std::string, int> askedFolders;
    std::map<std::string, int> askedPaths;
    const DiskLookups disk{[&](const std::string& folder) {
                               ++askedFolders[folder];
                               return false;
                           },
                           [&](const std::string& path) {
                               ++askedPaths[path];
                               return FileIdentity{1, 7};
                           }};
    const NameClashes clashes = std::move(index).FindClashes(disk);
    ASSERT_EQ(clashes.size(), 1u);
    EXPECT_EQ(clashes[0].Files.size(), 2u);
    EXPECT_EQ(askedFolders, (std::map<std::string, int>{{"site/Images/", 1}, {"site/images/", 1}}));
    EXPECT_TRUE(askedPaths.empty());
}

// A file's paths need not follow one another: each file is told at its
// first path, with all its paths, and a path that leads to no file is a file
// of its own.
TEST(ClashIndex, AFileGathersItsPathsWhereverTheyFallInOrder) {
    ClashIndex index;
    Record(index, {{2, "d/x.png", "x.png", 1},
                   {2, "c/x.png", "x.png", 2},
                   {2, "b/x.png", "x.png", 3},
                   {2, "a/x.png", "x.png", 4},
                   {2, "e/x.png", "x.png", 5}});
    const auto fileOf = [](const std::string& path) -> std::optional<FileIdentity> {
        if (path == "site/d/x.png") return std::nullopt;
        const bool first =
            path == "site/a/x.png" || path == "site/c/x.png" || path == "site/e/x.png";
        return FileIdentity{1, first ? 1u : 2u};
    };
    const NameClashes clashes = std::move(index).FindClashes(testing::EveryFolderThere(fileOf));
    ASSERT_EQ(clashes.size(), 1u);
    std::vector<std::vector<std::string>> files;
    for (const auto& file : clashes[0].Files) {
        files.emplace_back();
        for (const NamedPath& path : file) files.back().push_back(path.Path);
    }
    EXPECT_EQ(
        files,
        (std::vector<std::vector<std::string>>{
            {"site/a/x.png", "site/c/x.png", "site/e/x.png"}, {"site/b/x.png"}, {"site/d/x.png"}}));
}

// Many more names than the table's first size, each written in two letter
// cases in one folder: the table grows several times while holding them, and
// every value keeps its own entry (its places, its first line), whether one
// index saw them all or two were merged; each name is one clash of two files.
TEST(ClashIndex, GrowsWhileHoldingNamesThatDifferOnlyInLetterCase) {
    constexpr int kNames = 3000;
    const auto record = [](ClashIndex& index, int from, int step) {
        const std::uint32_t folder = index.FolderOfPage("site/a.htm");
        for (int round = 0; round < 2; ++round) {
            for (int n = from; n < kNames; n += step) {
                const std::string number = std::to_string(n);
                const auto line = static_cast<std::uint64_t>(2 * n + 1 + 10000 * round);
                const std::string upper = "Pic" + number + ".gif";
                const std::string lower = "pic" + number + ".GIF";
                index.Add(folder, "img/" + upper, upper, {2, line});
                index.Add(folder, "img/" + lower, lower, {2, line + 1});
            }
        }
    };
    ClashIndex whole;
    record(whole, 0, 1);
    ClashIndex merged;
    ClashIndex odd;
    record(merged, 0, 2);
    record(odd, 1, 2);
    merged.Merge(std::move(odd));
    for (ClashIndex* index : {&whole, &merged}) {
        const NameClashes clashes =
            std::move(*index).FindClashes(testing::EveryFolderThere(NoFile));
        ASSERT_EQ(clashes.size(), static_cast<std::size_t>(kNames));
        for (const NameClash& clash : clashes) {
            ASSERT_EQ(clash.Files.size(), 2u) << clash.BareName();
            const NamedPath& upper = clash.Files[0].front();
            const NamedPath& lower = clash.Files[1].front();
            const std::uint64_t n = std::stoull(upper.BareName.substr(3));
            EXPECT_EQ(upper.Path, "site/img/Pic" + std::to_string(n) + ".gif");
            EXPECT_EQ(lower.Path, "site/img/pic" + std::to_string(n) + ".GIF");
            EXPECT_EQ(upper.First.Line, 2 * n + 1);
            EXPECT_EQ(lower.First.Line, 2 * n + 2);
            EXPECT_EQ(upper.Places, 2u);
            EXPECT_EQ(lower.Places, 2u);
        }
        // Sorted by name in lower case: "pic0.gif", "pic1.gif", "pic10.gif"...
        EXPECT_EQ(clashes[2].BareName(), "Pic10.gif");
    }
}

// Values that an unkeyed word hash sends to one slot whatever its seed, each
// name written in two more folders, from pages of another folder and in
// another letter case: every name is its own clash, with its three paths and
// their counts, in the order of the names.
TEST(ClashIndex, FindsEveryClashAmongValuesCraftedForOneSlot) {
    std::string base = "img/Pic_";
    while (base.size() < 8 * 18) base += "abcdefghijklmnop";
    const std::vector<std::string> values = testing::TextsOfOneUnkeyedHash(base, 8, 1);
    ClashIndex index;
    const std::uint32_t site = index.FolderOfPage("site/a.htm");
    const std::uint32_t sub = index.FolderOfPage("site/sub/b.htm");
    // The name with its first letter lowered.
    const auto lowered = [](std::string name) {
        name[0] = 'p';
        return name;
    };
    std::vector<std::string> names;
    for (std::size_t n = 0; n < values.size(); ++n) {
        const std::string name = values[n].substr(4);
        index.Add(site, values[n], name, {2, n});
        index.Add(site, values[n], name, {2, n + 1000});
        index.Add(sub, "../b/" + name, name, {4, n});
        const std::string lower = lowered(name);
        index.Add(sub, "../b/" + lower, lower, {4, n + 1000});
        names.push_back(name);
    }
    const NameClashes clashes = std::move(index).FindClashes(testing::EveryFolderThere(NoFile));
    ASSERT_EQ(clashes.size(), names.size());
    std::sort(names.begin(), names.end());
    for (std::size_t n = 0; n < clashes.size(); ++n) {
        const NameClash& clash = clashes[n];
        ASSERT_EQ(clash.Files.size(), 3u) << n;
        EXPECT_EQ(clash.BareName(), names[n]);
        EXPECT_EQ(clash.Files[0].front().Path, "site/b/" + names[n]);
        EXPECT_EQ(clash.Files[1].front().Path, "site/b/" + lowered(names[n]));
        EXPECT_EQ(clash.Files[2].front().Path, "site/img/" + names[n]);
        EXPECT_EQ(clash.Files[2].front().Places, 2u);
    }
}

// A value longer than the index's blocks is kept whole and found again.
TEST(ClashIndex, KeepsAValueLongerThanItsBlocks) {
    const std::string folders(100000, 'd');
    ClashIndex index;
    Record(index, {{2, "x/y.gif", "y.gif", 1},
                   {3, (folders + "/y.gif").c_str(), "y.gif", 2},
                   {3, (folders + "/y.gif").c_str(), "y.gif", 5},
                   {2, "x/z.gif", "z.gif", 3}});
    const NameClashes clashes = std::move(index).FindClashes(testing::EveryFolderThere(NoFile));
    ASSERT_EQ(clashes.size(), 1u);
    ASSERT_EQ(clashes[0].Files.size(), 2u);
    EXPECT_EQ(clashes[0].Files[0].front().Path, "site/" + folders + "/y.gif");
    EXPECT_EQ(clashes[0].Files[0].front().Places, 2u);
    EXPECT_EQ(clashes[0].Files[1].front().Path, "site/x/y.gif");
}

// Names longer than the index's blocks, each with a block of its own between
// short ones, are kept whole and found again, merged or not.
TEST(ClashIndex, KeepsNamesLongerThanItsBlocks) {
    const std::string name(100000, 'n');
    const std::string inX = "x/" + name;
    const std::string inY = "y/" + name;
    const std::string longer = inY + "n.gif";
    const std::vector<Stripped> stripped = {{2, "x/a.gif", "a.gif", 1},
                                            {2, inX.c_str(), name.c_str(), 2},
                                            {3, inY.c_str(), name.c_str(), 3},
                                            {3, "y/a.gif", "a.gif", 4},
                                            {3, longer.c_str(), longer.c_str() + 2, 5},
                                            {2, inX.c_str(), name.c_str(), 6},
                                            {3, "z/a.gif", "a.gif", 7}};
    ClashIndex whole;
    Record(whole, stripped);
    ClashIndex odd;
    ClashIndex merged;
    for (const Stripped& s : stripped) Record(s.page % 2 ? odd : merged, {s});
    merged.Merge(std::move(odd));
    for (ClashIndex* index : {&whole, &merged}) {
        const NameClashes clashes =
            std::move(*index).FindClashes(testing::EveryFolderThere(NoFile));
        ASSERT_EQ(clashes.size(), 2u);
        EXPECT_EQ(clashes[0].BareName(), "a.gif");
        EXPECT_EQ(clashes[0].Files.size(), 3u);
        ASSERT_EQ(clashes[1].Files.size(), 2u);
        EXPECT_EQ(clashes[1].Files[0].front().Path, "site/x/" + name);
        EXPECT_EQ(clashes[1].Files[0].front().Places, 2u);
        EXPECT_EQ(clashes[1].Files[1].front().Path, "site/y/" + name);
        EXPECT_EQ(clashes[1].Files[1].front().First.Line, 3u);
    }
}

// Indexes number their page folders and written folders in the order they
// meet them: a merge takes each entry to the folder of the same texts.
TEST(ClashIndex, MergesIndexesThatNumberTheirFoldersDifferently) {
    const std::vector<Stripped> stripped = {{2, "img/x.gif", "x.gif", 1},
                                            {6, "pics/x.gif", "x.gif", 2},
                                            {4, "img/x.gif", "x.gif", 3},
                                            {6, "img/x.gif", "x.gif", 4},
                                            {2, "pics/x.gif", "x.gif", 5}};
    ClashIndex whole;
    Record(whole, stripped);
    ClashIndex ours;
    ClashIndex theirs;
    // Each meets the folders in the other order before its values.
    for (const std::size_t page : {2u, 4u, 6u}) ours.FolderOfPage(kBatch[page].Path);
    for (const std::size_t page : {6u, 4u, 2u}) theirs.FolderOfPage(kBatch[page].Path);
    Record(ours, {stripped[0], stripped[1]});
    Record(theirs, {stripped[4], stripped[3], stripped[2]});
    ours.Merge(std::move(theirs));
    EXPECT_EQ(Table(std::move(ours).FindClashes(testing::EveryFolderThere(NoFile))),
              Table(std::move(whole).FindClashes(testing::EveryFolderThere(NoFile))));
}

// An index that has given out a page folder's number keeps its meaning when
// an index is merged into it before any value was added.
TEST(ClashIndex, KeepsTheFolderNumbersItGaveOutThroughAMerge) {
    ClashIndex index;
    const std::uint32_t site = index.FolderOfPage("site/a.htm");
    ClashIndex other;
    other.Add(other.FolderOfPage("s/a.htm"), "1/z.gif", "z.gif", {6, 1});
    index.Merge(std::move(other));
    index.Add(site, "2/z.gif", "z.gif", {2, 2});
    EXPECT_EQ(Table(std::move(index).FindClashes(testing::EveryFolderThere(NoFile))),
              "z.gif\ts/1/z.gif\ts/a.htm\t1\t1\n"
              "z.gif\tsite/2/z.gif\tsite/a.htm\t2\t1\n");
}

// The disk of the test below, asked from several threads at once: every
// tenth folder is not there, and in every third the pictures are those of
// the folder before it.
class SharedFolders {
  public:
    DiskLookups Lookups() {
        return {[this](const std::string& folder) {
                    const std::lock_guard lock(mutex_);
                    ++asked_[folder];
                    return Number(folder) % 10 != 9;
                },
                [](const std::string& path) -> std::optional<FileIdentity> {
                    const std::uint64_t folder = Number(path);
                    return FileIdentity{1, folder - (folder % 3 == 2 ? 1 : 0)};
                }};
    }
    // Each folder asked about, and how often.
    std::map<std::string, int> Asked() {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

  private:
    // The number of the folder "…/fN/" that `path` lies in.
    static std::uint64_t Number(const std::string& path) {
        const std::size_t at = path.rfind("/f");
        return at == std::string::npos ? 0 : std::stoull(path.substr(at + 2));
    }
    std::mutex mutex_;
    std::map<std::string, int> asked_;
};

// A large index's names are shared among workers by their hash: the clashes
// found, their order, paths, places and files, are those one worker finds,
// and each folder is asked about once however many workers meet it.
TEST(ClashIndex, FindsOnManyWorkersWhatOneFinds) {
    const auto record = [](ClashIndex& index, unsigned firstPage, unsigned endPage) {
        for (unsigned page = firstPage; page < endPage; ++page) {
            const std::uint32_t folder = index.FolderOfPage(kBatch[page].Path);
            for (unsigned name = 0; name < 12000; ++name) {
                const std::string bareName = "Pic" + std::to_string(name).append(".gif");
                // Some names come from one folder alone, most from several.
                const unsigned folders = name % 5;
                for (unsigned f = 0; f < folders; ++f) {
                    const std::string value =
                        "f" + std::to_string((name + f * 7 + page) % 40).append("/") + bareName;
                    index.Add(folder, value, bareName, {page, name + 1});
                }
            }
        }
    };
    ClashIndex one;
    record(one, 0, 3);
    ClashIndex many;
    record(many, 0, 2);
    ClashIndex third;
    record(third, 2, 3);
    many.Merge(std::move(third));
    SharedFolders alonesDisk;
    const std::string alone = Table(std::move(one).FindClashes(alonesDisk.Lookups(), 1));
    SharedFolders sharedDisk;
    const std::string shared = Table(std::move(many).FindClashes(sharedDisk.Lookups(), 8));
    ASSERT_FALSE(alone.empty());
    // Megabytes each: where they part is shown, not the whole of both.
    const std::size_t parted = static_cast<std::size_t>(
        std::mismatch(alone.begin(), alone.end(), shared.begin(), shared.end()).first -
        alone.begin());
    EXPECT_EQ(shared.substr(parted, 200), alone.substr(parted, 200)) << "at byte " << parted;
    const std::map<std::string, int> asked = sharedDisk.Asked();
    EXPECT_EQ(asked, alonesDisk.Asked());
    EXPECT_EQ(asked.size(), 80u);  // f0 to f39 beside each of the two page folders
    for (const auto& [folder, times] : asked) EXPECT_EQ(times, 1) << folder;
}

}  // namespace
}  // namespace tagclean

namespace tagclean {
namespace {

class ClashPathOfValue : public ::testing::TestWithParam<const char*> {};

// A clash's path is where its value leads from its page, however the value is
// written: each folder is resolved once for all its names, and a name that is
// a step of its own moves the path as it would in the whole value.
TEST_P(ClashPathOfValue, IsWhereTheValueLeadsFromItsPage) {
    const std::string value = GetParam();
    const std::string page = "site/sub/p.htm";
    const std::string_view bareName = WithoutFolders(value);
    ClashIndex index;
    const std::uint32_t folder = index.FolderOfPage(page);
    index.Add(folder, value, bareName, {0, 1});
    // The same name from a folder of its own, so that the two clash.
    const std::string other = "elsewhere/deeper/" + std::string(bareName);
    index.Add(folder, other, bareName, {0, 2});
    const NameClashes clashes = std::move(index).FindClashes(testing::EveryFolderThere(NoFile));
    std::vector<std::string> paths;
    for (const NameClash& clash : clashes) {
        for (const auto& file : clash.Files) paths.push_back(file.front().Path);
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> expected = {ResolveFromPage(page, value),
                                         ResolveFromPage(page, other)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paths, expected);
}

INSTANTIATE_TEST_SUITE_P(WrittenForms, ClashPathOfValue,
                         ::testing::Values("img/x.gif", "a/./b/../x.gif", "../../../x.gif",
                                           "/x.gif", "\\x.gif", "C:\\site\\x.gif", "C:/x.gif",
                                           "//server/share/x.gif", "\\\\x.gif",
                                           "http://host/a/x.gif", "mailto:a/x.gif", "a/..", "a/.",
                                           "a/", "..\\..", "img//x.gif"));

}  // namespace
}  // namespace tagclean
