#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LineReader.h"
#include "support/CaseName.h"
#include "support/Piecewise.h"

namespace tagclean {
namespace {

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineReaderTable : public ::testing::TestWithParam<LinesCase> {};

// Each line, followed by the line end the reader says it took off (LF, CR LF,
// a lone CR, or none at the end of the file only), is the next part of the
// file, and the reader counts exactly those bytes as taken; whatever size the
// reader was told the file has (none, the right one, or less, as of a file
// that grows while it is read).
TEST_P(LineReaderTable, SplitsLinesWhereverTheReadsEnd) {
    const std::string& bytes = GetParam().bytes;
    for (const std::size_t piece : {1u, 2u, 3u, 7u, 1u << 20}) {
        for (const std::uint64_t told :
             {std::uint64_t{0}, std::uint64_t{bytes.size()}, std::uint64_t{bytes.size() / 3}}) {
            SCOPED_TRACE("piece " + std::to_string(piece) + ", told " + std::to_string(told));
            const std::vector<std::size_t> pieces{piece};
            testing::PiecewiseFile input(bytes, pieces);
            LineReader reader(input, told);
            std::vector<std::string> lines;
            std::string_view line;
            SystemError error;
            std::uint64_t taken = 0;
            while (reader.Next(line, error) == LineReader::Result::Line) {
                lines.emplace_back(line);
                const std::string part(bytes.substr(taken, reader.Consumed() - taken));
                EXPECT_EQ(part, std::string(line) + std::string(reader.LastLineEnd()))
                    << "line " << lines.size();
                const bool last = reader.Consumed() == bytes.size();
                EXPECT_TRUE(last || !reader.LastLineEnd().empty()) << "line " << lines.size();
                taken = reader.Consumed();
            }
            EXPECT_EQ(lines, GetParam().lines);
            EXPECT_EQ(reader.Consumed(), bytes.size());
        }
    }
}

const LinesCase kLineCases[] = {
    {"Empty", "", {}},
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"BareLf", "a\nb\n", {"a", "b"}},
    {"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
    {"LoneCrEndsALine", "a\rb\r", {"a", "b"}},
    {"MixedEnds", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
    {"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
    {"LfCr", "\n\r", {"", ""}},
    {"TwoLf", "\n\n", {"", ""}},
    {"FirstByteLf", "\nx", {"", "x"}},
    {"EmptyLinesKept", "\r\n\r\nx\r\n", {"", "", "x"}},
    {"NulBytesPass", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    {"CrLfAcrossTheBuffer", std::string(65535, 'x') + "\r\ny", {std::string(65535, 'x'), "y"}},
    {"LoneCrEndsTheBuffer", std::string(65535, 'x') + "\ry", {std::string(65535, 'x'), "y"}},
    {"LoneCrsThenLf", "a\rb\rc\r\n", {"a", "b", "c"}},
    // Lines longer than the buffer: it grows to hold them, the line after
    // one comes whole, and a line end met on a growth still counts.
    {"LineOfManyBuffers", std::string(300000, 'x') + "\r\ny\n", {std::string(300000, 'x'), "y"}},
    {"LongLinesInARow",
     std::string(70000, 'a') + "\n" + std::string(140000, 'b') + "\r",
     {std::string(70000, 'a'), std::string(140000, 'b')}},
    {"CrEndsTheGrownBuffer", std::string(131071, 'x') + "\r\ny", {std::string(131071, 'x'), "y"}},
    {"LongLastLineWithoutEnd", "a\n" + std::string(200000, 'z'), {"a", std::string(200000, 'z')}},
    // A minified page: a line of megabytes, for which the buffer takes room
    // for the rest of the file at once, here after a short line.
    {"LineOfMegabytes",
     "a\r\n" + std::string(1200000, 'm') + "\r\nz",
     {"a", std::string(1200000, 'm'), "z"}},
};
INSTANTIATE_TEST_SUITE_P(Lines, LineReaderTable, ::testing::ValuesIn(kLineCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
