#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/TagSearch.h"
#include "support/CaseName.h"
#include "support/ExactBytes.h"
#include "support/PlainSearch.h"

namespace tagclean {
namespace {

using testing::ExactBytes;
using testing::FindByComparingEverywhere;

struct NeedleCase {
    const char* name;
    std::string needle;
    std::string written;  // the needle as the text has it
    std::string filler;   // the bytes around it, which must not match
};

class SearchSweep : public ::testing::TestWithParam<NeedleCase> {};

// The needle at every place of texts of every length up to a few blocks of
// sixteen, so that it stands across each block's edge, in the last places
// (fewer than sixteen) and at the very end; searched from every start, in a
// text with no byte around it that could be read unseen.
TEST_P(SearchSweep, FindsTheFirstOccurrenceWhereverItStands) {
    const NeedleCase& param = GetParam();
    for (std::size_t size = param.written.size(); size <= 70; ++size) {
        for (std::size_t place = 0; place + param.written.size() <= size; ++place) {
            std::string text;
            while (text.size() < size) text += param.filler;
            text.resize(size);
            text.replace(place, param.written.size(), param.written);
            const ExactBytes exact(text);
            for (std::size_t start = 0; start <= size; ++start) {
                ASSERT_EQ(FindIgnoringCase(exact.View(), param.needle, start),
                          FindByComparingEverywhere(text, param.needle, start))
                    << "size " << size << ", place " << place << ", start " << start;
            }
        }
    }
}

const NeedleCase kNeedleCases[] = {
    {"TagInOtherCase", "<IMG", "<iMg", "<i<I<m>G "},
    {"AttributeEndingInNonLetter", "SRC=", "src=", "s=c=r=S=="},
    {"OneByte", "=", "=", "ab"},
    // 0x20 set in '@' makes '`', and in 0xC9 makes 0xE9: only letters fold.
    {"NonLettersMatchOnlyThemselves", "@[", "@[", "`{\xC9\xE9@{`["},
    {"LetterNextToItsFoldedNeighbours", "k", "K", "+\xCB\xEB"},
    {"NeedleLongerThanTheTailRoom", std::string(60, 'a') + "B", std::string(60, 'A') + "b", "aAa"},
};
INSTANTIATE_TEST_SUITE_P(Needles, SearchSweep, ::testing::ValuesIn(kNeedleCases),
                         testing::CaseName());

struct NameCase {
    const char* name;
    std::string text;
    std::string needle;
    NameEdge edge;
    std::size_t found;
};

class NameEdges : public ::testing::TestWithParam<NameCase> {};

// A letter, digit, "-", "_" or ":" beyond the guarded edge continues the
// name, so the occurrence does not count and the search goes on; any other
// byte, a byte above 0x7F among them, ends it.
TEST_P(NameEdges, CountsAnOccurrenceOnlyAsAWholeName) {
    const NameCase& param = GetParam();
    EXPECT_EQ(FindName(param.text, param.needle, 0, param.edge), param.found);
}

const NameCase kNameCases[] = {
    {"TagRunsOnInALetter", "<ABBR><A>", "<A", NameEdge::End, 6},
    {"TagRunsOnInADigit", "<A1 <A ", "<A", NameEdge::End, 4},
    {"TagRunsOnInAHyphen", "<A-X <A\t", "<A", NameEdge::End, 5},
    {"TagRunsOnInAnUnderscore", "<A_X <A\n", "<A", NameEdge::End, 5},
    {"TagRunsOnInAColon", "<A:X <A/", "<A", NameEdge::End, 5},
    {"TagEndsAtTheText", "<A", "<A", NameEdge::End, 0},
    {"TagEndsAtAByteAbove7F", "<A\xC9", "<A", NameEdge::End, 0},
    {"AttributeIsTheTailOfALonger", "DATA-SRC=x SRC=y", "SRC=", NameEdge::Start, 11},
    {"AttributeAfterAnUnderscore", "X_SRC=x\tSRC=y", "SRC=", NameEdge::Start, 8},
    {"AttributeAfterAColon", "x:src=x\"SRC=y", "SRC=", NameEdge::Start, 8},
    {"AttributeAfterADigit", "9SRC=x\xC9SRC=y", "SRC=", NameEdge::Start, 7},
    {"AttributeAtTheText", "src=y", "SRC=", NameEdge::Start, 0},
    {"NoWholeName", "<ABBR DATA-SRC=", "<A", NameEdge::End, kNotFound},
};
INSTANTIATE_TEST_SUITE_P(Names, NameEdges, ::testing::ValuesIn(kNameCases), testing::CaseName());

// Each of the three bytes at every place of texts of every length up to a
// few blocks of sixteen, alone or with another of them later, among bytes
// next to them in value; searched from every start, in a text with no byte
// around it that could be read unseen.
TEST(FindAnyOf, FindsTheFirstOfTheThreeWhereverItStands) {
    const std::string stops = " \">";
    for (std::size_t size = 0; size <= 50; ++size) {
        for (const char stop : stops) {
            for (std::size_t place = 0; place <= size; ++place) {
                std::string text(size, '!');  // 0x21, between " " and the double quote
                for (std::size_t i = 1; i < size; i += 2) text[i] = '=';  // next to ">"
                if (place < size) text[place] = stop;
                if (place + 5 < size) text[place + 5] = '>';
                const ExactBytes exact(text);
                for (std::size_t start = 0; start <= size + 1; ++start) {
                    ASSERT_EQ(FindAnyOf(exact.View(), start, ' ', '"', '>'),
                              text.find_first_of(stops, start))
                        << "size " << size << ", place " << place << ", start " << start;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tagclean
