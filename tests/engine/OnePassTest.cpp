#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/OnePass.h"
#include "support/MemoryFiles.h"
#include "support/Piecewise.h"
#include "support/Recorders.h"
#include "support/TwoPasses.h"

namespace tagclean {
namespace {

using testing::MemoryOutput;
using testing::PiecewiseFile;
using testing::RecordingProgress;

struct Cleaned {
    bool ok;
    std::string bytes;
    std::vector<std::uint64_t> progress;
};

Cleaned CleanInOnePass(const std::string& bytes, const std::vector<std::size_t>& reads,
                       EngineState state) {
    PiecewiseFile input(bytes, reads);
    MemoryOutput output;
    RecordingProgress progress;
    SystemError error;
    const bool ok = RewriteInOnePass(input, bytes.size(), output, state, progress, error);
    return {ok, output.bytes, progress.done};
}

// Pages made of the pieces that matter to line ends and tags, in any order.
std::string RandomPage(std::mt19937& random) {
    static const std::vector<std::string> pieces = {
        "<IMG", "<img ", "<A",   "<FRAME", " SRC=", "HREF=", "=",  " ",    "\"",   "'",     "/",
        "\\",   ">",     "</A>", "x",      "a/b",   "\r",    "\n", "\r\n", "\n\r", "\r\r\n"};
    // A count of 0 is allowed, so an empty page can turn up among the random ones.
    std::uniform_int_distribution<std::size_t> count(0, 80);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::string page;
    for (std::size_t n = count(random); n > 0; --n) page += pieces[pick(random)];
    return page;
}

struct TagsCase {
    const char* tag1;
    const char* tag2;
    bool remove;
};

// Covers both modes, and also a setting with no second tag and one with no tags at all, where only
// the line ends are left to change.
const TagsCase kTags[] = {
    {"<IMG", "SRC=", false}, {"<A", "HREF=", false}, {"<FRAME", "", false},
    {"", "", false},         {"<IMG", ">", true},    {"<A", "</A>", true},
};

// Whatever the reads, one pass gives what normalising the whole file first
// and rewriting its lines second gave; the progress rises with the bytes read
// from 0 to the page's size, the same for any reads.
TEST(OnePass, EqualsNormalisingFirstAndRewritingSecond) {
    const std::vector<std::vector<std::size_t>> readPatterns = {{},     {1}, {2},
                                                                {3, 1}, {7}, {5, 1, 2, 64}};
    std::mt19937 random(20261213);
    for (int page = 0; page < 300; ++page) {
        const std::string bytes = RandomPage(random);
        for (const TagsCase& tags : kTags) {
            EngineState state;
            state.ActiveTag1 = tags.tag1;
            state.ActiveTag2 = tags.tag2;
            state.RemoveTags = tags.remove;
            const std::string expected = testing::CleanedInTwoPasses(bytes, state);
            const Cleaned first = CleanInOnePass(bytes, readPatterns[0], state);
            for (const auto& reads : readPatterns) {
                const Cleaned cleaned = CleanInOnePass(bytes, reads, state);
                ASSERT_TRUE(cleaned.ok);
                ASSERT_EQ(cleaned.bytes, expected)
                    << "page " << page << " tags " << tags.tag1 << " " << tags.tag2
                    << (tags.remove ? " remove" : "");
                ASSERT_EQ(cleaned.progress, first.progress);
            }
            for (std::size_t k = 1; k < first.progress.size(); ++k) {
                ASSERT_LE(first.progress[k - 1], first.progress[k]);
            }
            ASSERT_EQ(first.progress.front(), 0u);
            ASSERT_EQ(first.progress.back(), bytes.size());
        }
    }
}

// Lines many times the reader's buffer (a minified page), a tag open across
// the line end between them: the same as in two passes, in any mode.
TEST(OnePass, LinesLongerThanTheBufferEqualTwoPasses) {
    std::string page;
    for (int n = 0; n < 6000; ++n) {
        page += "<IMG ALT=\"a>b\" SRC=\"pics/" + std::to_string(n) + ".gif\"> <A HREF=x/y>t</A> ";
    }
    // The right side is built from the old page before it is appended. The result is the 6000
    // items, about 323,000 bytes, with an unclosed IMG tag at their end, then a second line of the
    // same items, then "last".
    page += "<IMG WIDTH=1\r\n" + page + "\nlast";
    for (const TagsCase& tags : kTags) {
        EngineState state;
        state.ActiveTag1 = tags.tag1;
        state.ActiveTag2 = tags.tag2;
        state.RemoveTags = tags.remove;
        const std::string expected = testing::CleanedInTwoPasses(page, state);
        for (const std::vector<std::size_t>& reads :
             std::vector<std::vector<std::size_t>>{{}, {4096, 1, 70000}}) {
            const Cleaned cleaned = CleanInOnePass(page, reads, state);
            ASSERT_TRUE(cleaned.ok);
            // Compared inside EXPECT_TRUE so that a failure prints the tags and not two pages of
            // some 646,000 bytes each.
            EXPECT_TRUE(cleaned.bytes == expected) << tags.tag1 << " " << tags.tag2;
        }
    }
}

TEST(OnePass, ProgressIsTheBytesReadThroughEachLine) {
    const Cleaned cleaned = CleanInOnePass("ab\r\ncd\nef", {1}, EngineState{});
    EXPECT_EQ(cleaned.progress, (std::vector<std::uint64_t>{0, 4, 7, 9}));
}

// An observer that asks for a count further on is not told of the lines
// before it: a line it would not show costs it nothing.
TEST(OnePass, ProgressIsToldOnlyOnceTheCountAskedForIsReached) {
    const std::string page = "a\nb\nc\nd\ne\nf\n";  // the lines end at 2, 4, ... 12
    const std::vector<std::size_t> wholeReads;
    PiecewiseFile input(page, wholeReads);
    MemoryOutput output;
    RecordingProgress progress;
    progress.step = 5;
    EngineState state;
    SystemError error;
    ASSERT_TRUE(RewriteInOnePass(input, page.size(), output, state, progress, error));
    EXPECT_EQ(progress.done, (std::vector<std::uint64_t>{0, 6, 12}));
}

TEST(OnePass, ReportsTheInputsFailureAndFlushesNothing) {
    testing::FailingInput input;
    MemoryOutput output;
    RecordingProgress progress;
    EngineState state;
    SystemError error;
    EXPECT_FALSE(RewriteInOnePass(input, 10, output, state, progress, error));
    EXPECT_EQ(error.Code, testing::FailingInput::kCode);
    EXPECT_FALSE(output.flushed);
}

}  // namespace
}  // namespace tagclean
