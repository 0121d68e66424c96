// A page's diff grows past what is kept in memory and moves on into a
// nameless temporary file. When that file cannot be written the page fails
// with its reason and the batch exits 1; when none can be made the diff
// stays in memory, whole. A preview touches no page and makes no backup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CleanBatch.h"
#include "cli/SpillText.h"
#include "cli/TempStream.h"
#include "faults/TestPages.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::ReadBytes;

struct SpillCase {
    std::string name;
    SpillFileMaker maker;
    int status;
    bool told;  // the reason is on standard error
};

void PrintTo(const SpillCase& c, std::ostream* out) { *out << c.name; }

const SpillCase kCases[] = {
    // Writes fail, and reading back ends at once.
    {"WritesFail", [] { return std::fopen("/dev/null", "r"); }, 1, true},
    {"NoFileToBeHad", []() -> std::FILE* { return nullptr; }, 0, false},
};

// Hands every SpillText the case's files while it lives.
class SpillFiles {
  public:
    explicit SpillFiles(SpillFileMaker maker) { SetSpillFileMaker(maker); }
    ~SpillFiles() { SetSpillFileMaker(std::tmpfile); }
    SpillFiles(const SpillFiles&) = delete;
    SpillFiles& operator=(const SpillFiles&) = delete;
};

class SpillFailure : public ::testing::TestWithParam<SpillCase> {};

TEST_P(SpillFailure, FailsThePageWithItsReasonAndTouchesNothing) {
    const SpillCase& c = GetParam();
    testing::TempFolder folder;
    const std::string large = folder.File("large.htm");  // its diff spills
    const std::string small = folder.File("small.htm");  // its diff stays in memory
    const std::string largePage = testing::MakePage(400 * 1024);
    const std::string smallPage = testing::MakePage(2 * 1024);
    testing::WriteNewFile(large, largePage);
    testing::WriteNewFile(small, smallPage);

    const testing::TempStream out;
    const testing::TempStream err;
    int status = -1;
    {
        const SpillFiles files(c.maker);
        status = CleanBatch(ParseCliOptions({"--diff", "-j", "1", large, small}),
                            SystemFileSystem(), {out.get(), err.get(), nullptr});
    }
    EXPECT_EQ(status, c.status);
    const std::string told = err.Contents();
    EXPECT_EQ(told.find("could not be kept in a temporary file") != std::string::npos, c.told)
        << told;
    EXPECT_NE(out.Contents().find("+++ " + small), std::string::npos)
        << "the other page's diff is missing";
    EXPECT_TRUE(ReadBytes(large) == largePage);
    EXPECT_TRUE(ReadBytes(small) == smallPage);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"large.htm", "small.htm"}));
}

INSTANTIATE_TEST_SUITE_P(Spills, SpillFailure, ::testing::ValuesIn(kCases), testing::CaseName{});

}  // namespace
}  // namespace tagclean
