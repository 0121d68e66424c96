/*
 * Checks how a name is turned into its long form: the name is looked up on the real disk,
 * converted by a scripted LongNames, and replaced only when both steps succeed. Each failure
 * leaves the name as it was and, unless the call is silent, shows one message with the name and
 * the reason.
 */
#include <gtest/gtest.h>

#include "shell/LongFileName.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

// Answers a fixed long form, or fails with a fixed error.
class FixedLongNames final : public LongNames {
  public:
    // Emptied with reset() to make the conversion fail; an empty string instead stands for a
    // success that brings no path.
    std::optional<std::string> answer = "C:\\Long Folder\\long name.htm";

    bool FullLongName(const std::string&, std::string& longName, SystemError& error) override {
        if (!answer) {
            error = {5, "Access is denied."};
            return false;
        }
        longName = *answer;
        return true;
    }
};

class LongFileNameTest : public ::testing::Test {
  protected:
    LongFileNameTest() { testing::WriteBytes(file, "x"); }

    bool Check(std::string& name, bool silent) {
        return GetLongFileName(name, silent, {names, SystemFileSystem(), messages, caption});
    }

    testing::TempFolder folder;
    // Needs `folder` declared above it. The constructor then creates this file, so the name exists
    // on disk.
    const std::string file = folder.File("page.htm");
    FixedLongNames names;
    testing::RecordingMessages messages;
    const std::string caption = "Tag Cleaner";
};

TEST_F(LongFileNameTest, ExistingFileOrFolderBecomesItsLongForm) {
    // Loops over copies because Check overwrites the name it is given.
    for (std::string name : {file, folder.Path().string()}) {
        EXPECT_TRUE(Check(name, false));
        EXPECT_EQ(name, *names.answer);
    }
    EXPECT_TRUE(messages.texts.empty());
}

// The silent call comes first, so the single message counted at the end can only be from the
// second.
TEST_F(LongFileNameTest, MissingNameIsReportedUnlessSilent) {
    std::string name = folder.File("missing.htm");
    EXPECT_FALSE(Check(name, true));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_FALSE(Check(name, false));
    EXPECT_EQ(name, folder.File("missing.htm"));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], name + "\r\rFile not found.");
}

// Nothing stands before the line breaks, as the empty name is still put in front of the reason.
TEST_F(LongFileNameTest, EmptyNameIsNotFound) {
    std::string name;
    EXPECT_FALSE(Check(name, false));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "\r\rFile not found.");
}

TEST_F(LongFileNameTest, FailedConversionKeepsTheNameAndShowsTheSystemsText) {
    names.answer.reset();
    std::string name = file;
    EXPECT_FALSE(Check(name, false));
    EXPECT_EQ(name, file);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], file + "\r\rAccess is denied.");
}

// The conversion reports success here, so its result alone is not enough: taking the empty path
// would wipe out the caller's name.
TEST_F(LongFileNameTest, ConversionWithoutAPathIsNoSuccess) {
    names.answer = "";
    std::string name = file;
    EXPECT_FALSE(Check(name, true));
    EXPECT_EQ(name, file);
}

}  // namespace
}  // namespace tagclean
