#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LineReader.h"
#include "support/CaseName.h"
#include "support/Piecewise.h"

namespace tagclean {
namespace {

std::vector<std::string> ReadLines(const std::string& bytes, std::size_t piece) {
    const std::vector<std::size_t> pieces{piece};
    testing::PiecewiseFile input(bytes, pieces);
    LineReader reader(input);
    std::vector<std::string> lines;
    std::string line;
    SystemError error;
    while (reader.Next(line, error) == LineReader::Result::Line) lines.push_back(line);
    return lines;
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineReaderTable : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LineReaderTable, SplitsLinesWhereverTheReadsEnd) {
    for (std::size_t piece : {1u, 2u, 3u, 7u, 1u << 20}) {
        EXPECT_EQ(ReadLines(GetParam().bytes, piece), GetParam().lines) << "piece " << piece;
    }
}

const LinesCase kLineCases[] = {
    {"Empty", "", {}},
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
    {"LoneCrEndsALine", "a\rb\r", {"a", "b"}},
    {"LoneLfIsAByte", "a\nb\r\n", {"a\nb"}},
    {"EmptyLinesKept", "\r\n\r\nx\r\n", {"", "", "x"}},
    {"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
    {"NulBytesPass", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
};
INSTANTIATE_TEST_SUITE_P(Lines, LineReaderTable, ::testing::ValuesIn(kLineCases),
                         testing::CaseName());

class FailingInput final : public InputFile {
  public:
    bool Read(char*, std::size_t, std::size_t& count, SystemError& error) override {
        count = 0;
        error = {5, "Input/output error"};
        return false;
    }
    bool Size(std::uint64_t&, SystemError&) override { return false; }
};

TEST(LineReaderFailure, ReportsTheFilesError) {
    FailingInput input;
    LineReader reader(input);
    std::string line;
    SystemError error;
    EXPECT_EQ(reader.Next(line, error), LineReader::Result::Failed);
    EXPECT_EQ(error.code, 5);
}

}  // namespace
}  // namespace tagclean
