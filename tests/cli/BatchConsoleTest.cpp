#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/BatchConsole.h"
#include "cli/TempStream.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

struct BarCase {
    const char* name;
    std::size_t filesDone, totalFiles;
    std::uint64_t bytesDone, totalBytes;
    const char* text;
};

class ProgressBarTable : public ::testing::TestWithParam<BarCase> {};

TEST_P(ProgressBarTable, Shows) {
    const BarCase& c = GetParam();
    EXPECT_EQ(ProgressBarText(c.filesDone, c.totalFiles, c.bytesDone, c.totalBytes), c.text);
}

const BarCase kBarCases[] = {
    {"Start", 0, 14, 0, 1000, "[                                        ]   0%  0/14 files"},
    {"BytesMakeTheShare", 1, 14, 500, 1000,
     "[####################                    ]  50%  1/14 files"},
    {"Done", 14, 14, 1000, 1000, "[########################################] 100%  14/14 files"},
    {"NoBytesToCount", 1, 4, 0, 0, "[##########                              ]  25%  1/4 files"},
    {"NothingToDo", 0, 0, 0, 0, "[########################################] 100%  0/0 files"},
    {"LargeBatch", 1, 3, 6'000'000'000ull, 9'000'000'000ull,
     "[##########################              ]  66%  1/3 files"},
};
INSTANTIATE_TEST_SUITE_P(States, ProgressBarTable, ::testing::ValuesIn(kBarCases),
                         testing::CaseName());

// Built up by += : g++ 12 warns wrongly about "\r" + a temporary string.
std::string Drawn(std::size_t files, std::uint64_t bytes) {
    std::string text = "\r";
    text += ProgressBarText(files, 2, bytes, 100);
    return text;
}

std::string Cleared() {
    std::string text = "\r";
    text.append(Drawn(0, 0).size() - 1, ' ');
    text += '\r';
    return text;
}

// On a terminal the bar shares standard error with the reasons: it is cleared
// before a report is written and drawn again after it.
TEST(BatchConsole, ClearsTheBarForEachReportAndDrawsItAgain) {
    const testing::TempStream out;
    const testing::TempStream err;
    BatchConsole console(out.get(), err.get(), err.get(), 2, 100);
    console.AddBytes(30);
    console.AddBytes(0);  // nothing new to draw
    console.AddBytes(30);
    console.FileDone();
    FileReport report;
    report.Add(FileReport::Stream::Err, "tagclean-cli: a.htm: Error 5: Access denied\n");
    report.Add(FileReport::Stream::Out, "Failed parsing of file: a.htm\n");
    console.Tell(report);
    console.Finish();

    EXPECT_EQ(out.Contents(), "Failed parsing of file: a.htm\n");
    EXPECT_EQ(err.Contents(), Drawn(0, 30) + Drawn(0, 60) + Drawn(1, 60) + Cleared() +
                                  "tagclean-cli: a.htm: Error 5: Access denied\n" + Drawn(1, 60) +
                                  Cleared());
}

TEST(BatchConsole, WithoutABarOnlyTheReportsAreWritten) {
    const testing::TempStream out;
    const testing::TempStream err;
    BatchConsole console(out.get(), err.get(), nullptr, 1, 10);
    console.AddBytes(10);
    console.FileDone();
    FileReport report;
    report.Add(FileReport::Stream::Out, "Failed parsing of file: m.htm\n");
    report.Add(FileReport::Stream::Err, "tagclean-cli: m.htm: File not found.\n");
    console.Tell(report);
    console.Finish();
    EXPECT_EQ(out.Contents(), "Failed parsing of file: m.htm\n");
    EXPECT_EQ(err.Contents(), "tagclean-cli: m.htm: File not found.\n");
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A stream adding to `path` that keeps what is written until it is flushed,
// as the Windows programs' standard output and error do.
std::unique_ptr<std::FILE, FileCloser> KeptStream(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(path.c_str(), "ab"));
    std::setvbuf(stream.get(), nullptr, _IOFBF, 4096);
    return stream;
}

// Standard output and error may lead to one file, and each keeps what is
// written until it is flushed: a report's pieces still reach the file in
// their turn, and all of it before Tell returns.
TEST(BatchConsole, PiecesOnTwoStreamsToOneFileArriveInTurn) {
    const testing::TempFolder folder;
    const std::string log = folder.File("log.txt");
    const auto out = KeptStream(log);
    const auto err = KeptStream(log);
    BatchConsole console(out.get(), err.get(), nullptr, 1, 10);
    FileReport report;
    report.Add(FileReport::Stream::Err, "tagclean-cli: a.htm: first reason\n");
    report.Add(FileReport::Stream::Out, "a.htm: 2 lines changed\n");
    report.Add(FileReport::Stream::Out, "a.htm: more of its result\n");
    report.Add(FileReport::Stream::Err, "tagclean-cli: a.htm: last reason\n");
    console.Tell(report);
    EXPECT_EQ(testing::ReadBytes(log),
              "tagclean-cli: a.htm: first reason\na.htm: 2 lines changed\n"
              "a.htm: more of its result\ntagclean-cli: a.htm: last reason\n");
}

// A line written before the first report (a folder that could not be
// listed) reaches the file before that report's lines.
TEST(BatchConsole, WhatWasWrittenBeforeAReportArrivesFirst) {
    const testing::TempFolder folder;
    const std::string log = folder.File("log.txt");
    const auto out = KeptStream(log);
    const auto err = KeptStream(log);
    BatchConsole console(out.get(), err.get(), nullptr, 1, 10);
    std::fputs("tagclean-cli: /site/locked: Error 13: Permission denied\n", err.get());
    FileReport report;
    report.Add(FileReport::Stream::Out, "a.htm: 2 lines changed\n");
    console.Tell(report);
    EXPECT_EQ(testing::ReadBytes(log),
              "tagclean-cli: /site/locked: Error 13: Permission denied\na.htm: 2 lines changed\n");
}

}  // namespace
}  // namespace tagclean
