// A page with the hidden or system mark passes it on to its backup (a link
// shares it, a copy takes it); the backup must still count as the first
// one, so that the page can be cleaned again and again.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "engine/CleaningRun.h"
#include "support/CaseName.h"
#include "support/NoHardLinks.h"
#include "support/OutcomePrint.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

const std::string kPage = "<IMG SRC=\"images/a.gif\">\n";
const std::string kCleaned = "<IMG SRC=\"a.gif\">\r\n";

struct MarkCase {
    const char* name;
    DWORD mark;
    bool hardLinks;  // without them the backup is a copy
};

const MarkCase kMarks[] = {
    {"HiddenLinked", FILE_ATTRIBUTE_HIDDEN, true},
    {"SystemLinked", FILE_ATTRIBUTE_SYSTEM, true},
    {"HiddenCopied", FILE_ATTRIBUTE_HIDDEN, false},
    {"SystemCopied", FILE_ATTRIBUTE_SYSTEM, false},
};

class MarkedPage : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkedPage, IsCleanedAgainAndAgainWithTheFirstBackupKept) {
    testing::TempFolder folder;
    const std::string source = folder.File("page.htm");
    const std::string backup = source + ".bak";
    WriteBytes(source, kPage);
    ASSERT_TRUE(::SetFileAttributesA(source.c_str(), GetParam().mark));
    testing::FaultyFileSystem linked;
    testing::NoHardLinks copied;
    FileSystem& files = GetParam().hardLinks ? static_cast<FileSystem&>(linked) : copied;

    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        EngineState state;
        testing::RecordingProgress progress;
        EXPECT_EQ(CleanFile(source, {state, progress, files}), PageOutcome(Cleaned{}));
        EXPECT_EQ(ReadBytes(source), kCleaned);
        EXPECT_EQ(ReadBytes(backup), kPage);
        EXPECT_FALSE(SystemFileSystem().SameFile(source, backup));
        EXPECT_TRUE(::GetFileAttributesA(source.c_str()) & GetParam().mark) << "the mark stays";
    }
    // The folder can go: the marks do not keep the files.
    for (const std::string& path : {source, backup}) {
        ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkedPage, ::testing::ValuesIn(kMarks), testing::CaseName{});

}  // namespace
}  // namespace tagclean
