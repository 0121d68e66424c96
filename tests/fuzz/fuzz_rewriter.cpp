// The tag rewriter in both modes, over arbitrary tags and lines, with its
// scan state carried from line to line as in a run.
//
// Input: one flag byte, then text split at LF (lines of a normalised file
// never hold one). Flag bit 0 picks remove mode; bits 1-3 pick Tag1 and bits
// 4-6 Tag2 from the tables below, where "custom" takes the next piece of text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/TagRewriter.h"
#include "engine/TagSearch.h"
#include "fuzz/FuzzCheck.h"

namespace tagclean {
namespace {

using fuzzing::Check;

constexpr std::string_view kCustom = "custom";
constexpr std::string_view kTag1s[8] = {"<IMG", "<A",    "<FRAME",  "<img",
                                        "",     kCustom, "<SCRIPT", "IMG"};
constexpr std::string_view kTag2s[8] = {"SRC=", "HREF=", ">",        "</A>",
                                        "",     kCustom, "</FRAME>", "src="};

std::string_view NextPiece(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view piece = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return piece;
}

bool IsSubsequence(std::string_view part, std::string_view whole) {
    std::size_t at = 0;
    for (const char c : part) {
        at = whole.find(c, at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    return true;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The plainest case-blind search, to hold the fast one to.
std::size_t FindByComparingEverywhere(std::string_view text, std::string_view needle,
                                      std::size_t start) {
    if (start >= text.size()) return kNotFound;
    for (std::size_t at = start; at + needle.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; k < needle.size() && same; ++k) {
            same = AsciiLower(text[at + k]) == AsciiLower(needle[k]);
        }
        if (same) return at;
    }
    return kNotFound;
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
    const std::uint8_t flags = data[0];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    EngineState state;
    state.RemoveTags = (flags & 1) != 0;
    const std::string_view tag1 = kTag1s[(flags >> 1) & 7];
    const std::string_view tag2 = kTag2s[(flags >> 4) & 7];
    state.ActiveTag1 = tag1 == kCustom ? NextPiece(text) : tag1;
    state.ActiveTag2 = tag2 == kCustom ? NextPiece(text) : tag2;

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
