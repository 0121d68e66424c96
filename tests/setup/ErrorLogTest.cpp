/*
 * Checks the error log in two steps: a table compares the line builder's exact output, then a
 * fixture runs the whole log on an in-memory file system and a fixed clock. The log settles its
 * folder and file name at the first entry and creates the folder if only its last level is
 * missing. After that it reads the clock and opens the file anew for each entry. An entry that
 * cannot be written is lost without a word to the caller.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "setup/ErrorLogFile.h"
#include "setup/LogLine.h"
#include "setup/MemoryFileSystem.h"
#include "support/CaseName.h"
#include "support/Recorders.h"

namespace tagclean::setup {
namespace {

using tagclean::testing::FixedClock;
using testing::MemoryFileSystem;

struct LineCase {
    std::string name;
    LogStamp stamp;
    LogEntry entry;
    std::string expected;
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class LogLineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogLineTable, BuildsTheLineFieldByField) {
    EXPECT_EQ(LogLine("Tag Cleaner", GetParam().stamp, GetParam().entry), GetParam().expected);
}

// Single digits throughout, to show the zero filling and that the day comes before the month: 7
// March at 9:05:02 gives 07/03/2026 09:05:02.
const LogStamp kMorning{{2026, 3, 7, 9, 5, 2}, "/", ":"};

// Two fields are optional and vanish along with their ";;": an empty origin and an error number of
// 0. Empty context and message keep their brackets, which gives "();; [  ]". A negative number is
// printed with its sign, and the year is filled to four digits, so 999 becomes 0999.
INSTANTIATE_TEST_SUITE_P(
    Fields, LogLineTable,
    ::testing::Values(
        LineCase{"everyField",
                 kMorning,
                 {"Call SaveRegValue", "It failed.", 5, "basMain"},
                 "Tag Cleaner;; 07/03/2026 09:05:02;; basMain;; (Call SaveRegValue);; "
                 "[ It failed.;; Err=5 ]\r\n"},
        LineCase{"emptyOrigin",
                 kMorning,
                 {"Call SaveRegValue", "It failed.", 5, ""},
                 "Tag Cleaner;; 07/03/2026 09:05:02;; (Call SaveRegValue);; "
                 "[ It failed.;; Err=5 ]\r\n"},
        LineCase{"errorNumberZero",
                 kMorning,
                 {"ctx", "msg", 0, ""},
                 "Tag Cleaner;; 07/03/2026 09:05:02;; (ctx);; [ msg ]\r\n"},
        LineCase{"negativeErrorNumber",
                 kMorning,
                 {"ctx", "msg", -2147024891, ""},
                 "Tag Cleaner;; 07/03/2026 09:05:02;; (ctx);; [ msg;; Err=-2147024891 ]\r\n"},
        LineCase{"emptyTexts",
                 kMorning,
                 {"", "", 0, ""},
                 "Tag Cleaner;; 07/03/2026 09:05:02;; ();; [  ]\r\n"},
        LineCase{"usersSeparators",
                 {{2026, 12, 31, 23, 59, 59}, ".", "."},
                 {"ctx", "msg", 0, ""},
                 "Tag Cleaner;; 31.12.2026 23.59.59;; (ctx);; [ msg ]\r\n"},
        LineCase{"midnightAndEarlyYear",
                 {{999, 1, 2, 0, 0, 0}, "-", ":"},
                 {"ctx", "msg", 0, ""},
                 "Tag Cleaner;; 02-01-0999 00:00:00;; (ctx);; [ msg ]\r\n"}),
    tagclean::testing::CaseName{});

class ErrorLogFileTest : public ::testing::Test {
  protected:
    // The log makes only the last folder of a path, so the parent used by the tests has to exist
    // beforehand.
    ErrorLogFileTest() { files.AddFolder("C:\\Tools"); }

    // The log works on the fixture's own files and clock, so a test can change either one between
    // two entries and see the effect.
    ErrorLogFile NewLog(const std::string& folder = "C:\\Tools") {
        return ErrorLogFile(files, clock, "Tag Cleaner", {folder, "tagclean"});
    }

    // Files and clock outlive the logs, which are locals of the test bodies.
    MemoryFileSystem files;
    FixedClock clock;
};

TEST_F(ErrorLogFileTest, TheFirstEntryNamesAndCreatesTheFile) {
    ErrorLogFile log = NewLog();
    // Building the log settles nothing yet: both names stay empty until an entry is written.
    EXPECT_EQ(log.LogFolder(), "");
    EXPECT_EQ(log.LogFileName(), "");

    log.LogError("ctx", "first", 2, "");

    // The folder was given without a closing backslash and gains one. The base name is put in
    // capitals, while the extension stays small.
    EXPECT_EQ(log.LogFolder(), "C:\\Tools\\");
    EXPECT_EQ(log.LogFileName(), "TAGCLEAN.log");
    EXPECT_EQ(files.Content("C:\\Tools\\TAGCLEAN.log"),
              "Tag Cleaner;; 07/03/2026 09:05:02;; (ctx);; [ first;; Err=2 ]\r\n");
}

TEST_F(ErrorLogFileTest, TheFileNameHasEveryLetterOfTheBaseNameInUpperCase) {
    // säuberer-ä.exe: the small letters outside a to z change too.
    ErrorLogFile log(files, clock, "Tag Cleaner", {"C:\\Tools", "s\xC3\xA4uberer-\xC3\xA4"});
    log.LogError("ctx", "msg", 0, "");
    EXPECT_EQ(log.LogFileName(), "S\xC3\x84UBERER-\xC3\x84.log");
    EXPECT_NE(files.Content("C:\\Tools\\S\xC3\x84UBERER-\xC3\x84.log"), "");
}

TEST_F(ErrorLogFileTest, EntriesAreAppendedInTheirOrderWithinOneSecond) {
    // Text from an earlier run must survive, so the file has to be opened for appending and not
    // emptied.
    files.AddFile("C:\\Tools\\TAGCLEAN.log", "an earlier run\r\n");
    ErrorLogFile log = NewLog();
    log.LogError("ctx", "one", 0, "");
    log.LogError("ctx", "two", 0, "");
    // The clock stands still, so both stamps are equal and only the position in the file tells the
    // order.
    EXPECT_EQ(files.Content("C:\\Tools\\TAGCLEAN.log"),
              "an earlier run\r\n"
              "Tag Cleaner;; 07/03/2026 09:05:02;; (ctx);; [ one ]\r\n"
              "Tag Cleaner;; 07/03/2026 09:05:02;; (ctx);; [ two ]\r\n");
    // The file is opened for each entry, never held between them.
    const auto& calls = files.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "append C:\\Tools\\TAGCLEAN.log"), 2);
}

TEST_F(ErrorLogFileTest, AMissingFolderIsCreatedByItsFullName) {
    // This folder already ends in a backslash, which must not be doubled in the file's path.
    ErrorLogFile log = NewLog("C:\\Tools\\Logs\\");
    log.LogError("ctx", "msg", 0, "");
    EXPECT_TRUE(files.HasFolder("C:\\Tools\\Logs"));
    const auto& calls = files.Calls();
    // The call is recorded with the closing backslash, although the folder is then found without
    // it.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "mkdir C:\\Tools\\Logs\\"), calls.end());
    EXPECT_NE(files.Content("C:\\Tools\\Logs\\TAGCLEAN.log"), "");
}

TEST_F(ErrorLogFileTest, AFolderWhoseParentIsMissingLosesTheEntry) {
    ErrorLogFile log = NewLog("C:\\Missing\\Logs");
    log.LogError("ctx", "msg", 0, "");
    EXPECT_FALSE(files.HasFolder("C:\\Missing\\Logs"));
    // The folder's name is settled even though the folder could not be made.
    EXPECT_EQ(log.LogFolder(), "C:\\Missing\\Logs\\");
    const auto& calls = files.Calls();
    // With no folder to write into, the file is not even opened.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.starts_with("append"); }),
              0);
}

TEST_F(ErrorLogFileTest, AReadOnlyLogLosesTheEntrySilently) {
    files.AddFile("C:\\Tools\\TAGCLEAN.log", "kept\r\n");
    files.MakeReadOnly("C:\\Tools\\TAGCLEAN.log");
    ErrorLogFile log = NewLog();
    log.LogError("ctx", "msg", 5, "");
    // The old content is unchanged, and LogError returned normally.
    EXPECT_EQ(files.Content("C:\\Tools\\TAGCLEAN.log"), "kept\r\n");
}

TEST_F(ErrorLogFileTest, TheClockIsReadForEachEntry) {
    ErrorLogFile log = NewLog();
    log.LogError("ctx", "one", 0, "");
    clock.now.Second = 3;
    // The separator is read afresh along with the time, so a change of the user's settings shows
    // from the next entry on: 07/03/2026 becomes 07.03.2026, while the line already written stays
    // as it was.
    clock.dateSeparator = '.';
    log.LogError("ctx", "two", 0, "");
    EXPECT_EQ(files.Content("C:\\Tools\\TAGCLEAN.log"),
              "Tag Cleaner;; 07/03/2026 09:05:02;; (ctx);; [ one ]\r\n"
              "Tag Cleaner;; 07.03.2026 09:05:03;; (ctx);; [ two ]\r\n");
}

}  // namespace
}  // namespace tagclean::setup
