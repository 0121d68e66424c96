// A page's diff grows past what is kept in memory and moves on into
// temporary files in the spill folder, made through the batch's file system.
// When such a file cannot be written the page fails with its reason and the
// batch exits 1; when none can be made the diff stays in memory, whole. A
// dry run touches no page and makes no backup, and no spill file outlives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CleanBatch.h"
#include "cli/TempStream.h"
#include "faults/TestPages.h"
#include "support/CaseName.h"
#include "support/FaultyFileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::FaultyFileSystem;
using testing::ReadBytes;

struct SpillCase {
    std::string name;
    bool folderThere;      // else no spill file can be made
    bool firstWriteFails;  // the first write to a spill file
    int status;
    bool told;  // the reason is on standard error
};

void PrintTo(const SpillCase& c, std::ostream* out) { *out << c.name; }

const SpillCase kCases[] = {
    {"Spills", true, false, 0, false},
    {"WritesFail", true, true, 1, true},
    {"NoFileToBeHad", false, false, 0, false},
};

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SpillFailure : public ::testing::TestWithParam<SpillCase> {};

TEST_P(SpillFailure, FailsThePageWithItsReasonAndTouchesNothing) {
    const SpillCase& c = GetParam();
    testing::TempFolder folder;
    testing::TempFolder spill;
    const std::string large = folder.File("large.htm");  // its diff spills
    const std::string small = folder.File("small.htm");  // its diff stays in memory
    const std::string largePage = testing::MakePage(400 * 1024);
    const std::string smallPage = testing::MakePage(2 * 1024);
    testing::WriteNewFile(large, largePage);
    testing::WriteNewFile(small, smallPage);
    const CliOptions options = ParseCliOptions({"--diff", "-j", "1", large, small});
    const std::string spillFolder = c.folderThere ? spill.Path().string() : spill.File("none");
    const auto dryRun = [&](FileSystem& files, const testing::TempStream& out,
                            const testing::TempStream& err) {
        return CleanBatch(options, files, {out.get(), err.get(), nullptr, spillFolder});
    };

    int failAt = 0;
    if (c.firstWriteFails) {
        // A dry run creates no file but its spill files: the call after the
        // first is that file's first write.
        FaultyFileSystem counted;
        const testing::TempStream out;
        const testing::TempStream err;
        ASSERT_EQ(dryRun(counted, out, err), 0) << err.Contents();
        const std::vector<std::string>& log = counted.Log();
        const auto created = std::find(log.begin(), log.end(), "CreateNew");
        ASSERT_TRUE(created != log.end() && created + 1 != log.end()) << "nothing spilled";
        ASSERT_EQ(*(created + 1), "Write");
        failAt = static_cast<int>(created - log.begin()) + 2;
    }
    FaultyFileSystem files(failAt);
    const testing::TempStream out;
    const testing::TempStream err;
    EXPECT_EQ(dryRun(files, out, err), c.status);
    const std::string told = err.Contents();
    EXPECT_EQ(told.find("could not be kept in a temporary file") != std::string::npos, c.told)
        << told;
    EXPECT_NE(out.Contents().find("+++ " + small), std::string::npos)
        << "the other page's diff is missing";
    if (c.status == 0) {
        const testing::TempStream whole;
        const testing::TempStream ignored;
        CleanBatch(options, SystemFileSystem(), {whole.get(), ignored.get(), nullptr, ""});
        EXPECT_TRUE(out.Contents() == whole.Contents()) << "not the diff kept in memory";
    }
    EXPECT_TRUE(ReadBytes(large) == largePage);
    EXPECT_TRUE(ReadBytes(small) == smallPage);
    EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"large.htm", "small.htm"}));
    EXPECT_TRUE(NamesIn(spill.Path()).empty()) << "a spill file was left";
}

INSTANTIATE_TEST_SUITE_P(Spills, SpillFailure, ::testing::ValuesIn(kCases), testing::CaseName{});

}  // namespace
}  // namespace tagclean
