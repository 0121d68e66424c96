#pragma once

// How a fuzz input picks the tags and mode of its run: one flag byte, whose
// bit 0 picks remove mode and bits 1-3 Tag1 and bits 4-6 Tag2 from the tables
// below, where "custom" takes the next piece of the input's text, up to an LF.

#include <cstdint>
#include <string_view>

#include "engine/EngineState.h"

namespace tagclean::fuzzing {

inline constexpr std::string_view kCustom = "custom";
inline constexpr std::string_view kTag1s[8] = {"<IMG", "<A",    "<FRAME",  "<img",
                                               "",     kCustom, "<SCRIPT", "IMG"};
inline constexpr std::string_view kTag2s[8] = {"SRC=", "HREF=", ">",        "</A>",
                                               "",     kCustom, "</FRAME>", "src="};

// The text up to the first LF; `text` keeps what follows that LF.
inline std::string_view NextPiece(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view piece = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return piece;
}

inline EngineState StateFor(std::uint8_t flags, std::string_view& text) {
    EngineState state;
    state.RemoveTags = (flags & 1) != 0;
    const std::string_view tag1 = kTag1s[(flags >> 1) & 7];
    const std::string_view tag2 = kTag2s[(flags >> 4) & 7];
    state.ActiveTag1 = tag1 == kCustom ? NextPiece(text) : tag1;
    state.ActiveTag2 = tag2 == kCustom ? NextPiece(text) : tag2;
    return state;
}

}  // namespace tagclean::fuzzing
