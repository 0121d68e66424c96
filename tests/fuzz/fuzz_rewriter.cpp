// The tag rewriter in both modes, over arbitrary tags and lines, with its
// scan state carried from line to line as in a run.
//
// Input: one flag byte that picks the tags and mode (FuzzTags.h), then text
// split at LF (lines never hold one).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/TagRewriter.h"
#include "engine/TagSearch.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTags.h"
#include "support/PlainSearch.h"

namespace tagclean {
namespace {

using fuzzing::Check;
using fuzzing::NextPiece;
using testing::FindByComparingEverywhere;

bool IsSubsequence(std::string_view part, std::string_view whole) {
    std::size_t at = 0;
    for (const char c : part) {
        at = whole.find(c, at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    return true;
}

// The fast searches must answer exactly what the plain ones answer.
void CheckSearches(std::string_view line, std::string_view needle) {
    for (std::size_t start = 0; start <= line.size() + 1; start += 1 + start / 3) {
        Check(
            FindIgnoringCase(line, needle, start) == FindByComparingEverywhere(line, needle, start),
            "FindIgnoringCase finds the first case-blind occurrence");
    }
    for (const NameEdge edge : {NameEdge::End, NameEdge::Start}) {
        NameSearch search(line, needle, edge);
        for (std::size_t start = 0; start <= line.size() + 1; start += 1 + start / 3) {
            Check(search.From(start) == FindName(line, needle, start, edge),
                  "NameSearch answers as FindName");
        }
    }
}

}  // namespace
}  // namespace tagclean

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tagclean;
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    EngineState state = fuzzing::StateFor(data[0], text);

    while (!text.empty()) {
        const std::string_view line = NextPiece(text);
        const bool continuing = state.Scan.InsideTag || state.Scan.OpenElements > 0;
        const std::string out = RewriteLine(state, line);
        const std::string_view activeTag1 = state.ActiveTag1;
        const std::string_view activeTag2 = state.ActiveTag2;

        Check(IsSubsequence(out, line), "the rewriter only removes bytes");
        Check(state.Scan.OpenElements >= 0, "no element is closed more often than opened");
        if (!continuing && FindIgnoringCase(line, activeTag1, 0) == kNotFound) {
            Check(out == line, "a line without Tag1 that continues nothing stays");
        }
        if (state.RemoveTags && !activeTag2.starts_with(">") && !activeTag2.starts_with("</")) {
            Check(out == line, "remove mode without a closing text changes nothing");
        }
        CheckSearches(line, activeTag1);
        CheckSearches(line, activeTag2);
    }
    return 0;
}
