/*
 * Runs LineReader over in-memory inputs and checks the lines and the error it gives back. Each
 * table case is read several times through PieceInput with different read sizes, and the collected
 * lines must match every time, so the split cannot depend on where a read stops. A separate input
 * fails on its first read to check the error path.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include <string>
#include <vector>

#include "engine/LineReader.h"

namespace tagclean {
namespace {

// Hands out its bytes in pieces of a fixed size, to put line ends on the seams.
class PieceInput final : public InputFile {
public:
    PieceInput(std::string bytes, std::size_t piece) : bytes_(std::move(bytes)), piece_(piece) {}
    bool Read(char* buffer, std::size_t capacity, std::size_t& count, SystemError&) override {
        // Once all bytes are handed out the last term is 0, so the read succeeds with a count of
        // 0, which marks the end.
        count = std::min({capacity, piece_, bytes_.size() - at_});
        bytes_.copy(buffer, count, at_);
        at_ += count;
        return true;
    }
    bool Size(std::uint64_t& size, SystemError&) override {
        size = bytes_.size();
        return true;
    }

private:
    std::string bytes_;
    std::size_t piece_;
    std::size_t at_ = 0;
};

// Stops at the first result other than Line, so a failure would look like the end; PieceInput
// never fails.
std::vector<std::string> ReadLines(const std::string& bytes, std::size_t piece) {
    PieceInput input(bytes, piece);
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
    // Size 1 parts every CR from its LF; 1 << 20 delivers each case in one read.
    for (std::size_t piece : {1u, 2u, 3u, 7u, 1u << 20}) {
        EXPECT_EQ(ReadLines(GetParam().bytes, piece), GetParam().lines) << "piece " << piece;
    }
}

// CR LF or a lone CR ends a line, while a lone LF is data. In "a\r\r\nb" the first CR ends "a" and
// the following CR LF ends an empty line. The NUL case passes lengths because a plain literal
// would be cut at the NUL.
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
    // The code set here must reach the caller of Next unchanged.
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
