// A second name of a file, made durable at once or left for a later flush:
// on the real file system of the platform (natively, and under Wine for the
// Windows half, whose link is flushed through its new name).
#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

class HardLink : public ::testing::TestWithParam<WhenDurable> {
  protected:
    TempFolder folder;
    FileSystem& files = SystemFileSystem();
    std::string page = folder.File("page.htm");
    std::string backup = folder.File("page.htm.bak");
};

TEST_P(HardLink, GivesTheFileASecondName) {
    WriteBytes(page, "<IMG SRC=\"a/b.gif\">\n");
    SystemError error;
    ASSERT_TRUE(files.HardLink(page, backup, GetParam(), error)) << error.Description;
    EXPECT_TRUE(files.SameFile(page, backup));
    EXPECT_EQ(ReadBytes(backup), "<IMG SRC=\"a/b.gif\">\n");
}

// A failure never takes away a name that the call did not make.
TEST_P(HardLink, OverAnExistingNameFailsAndLeavesThatFile) {
    WriteBytes(page, "the page\n");
    WriteBytes(backup, "an earlier backup\n");
    SystemError error;
    EXPECT_FALSE(files.HardLink(page, backup, GetParam(), error));
    EXPECT_NE(error.Code, 0);
    EXPECT_EQ(ReadBytes(backup), "an earlier backup\n");
    EXPECT_FALSE(files.SameFile(page, backup));
}

TEST_P(HardLink, OfAMissingFileFailsAndMakesNoName) {
    SystemError error;
    EXPECT_FALSE(files.HardLink(page, backup, GetParam(), error));
    EXPECT_NE(error.Code, 0);
    EXPECT_FALSE(testing::Exists(backup));
}

INSTANTIATE_TEST_SUITE_P(Durable, HardLink,
                         ::testing::Values(WhenDurable::Now, WhenDurable::Deferred),
                         [](const ::testing::TestParamInfo<WhenDurable>& durable) {
                             return durable.param == WhenDurable::Now ? "Now" : "Deferred";
                         });

}  // namespace
}  // namespace tagclean
