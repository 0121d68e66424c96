#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/EngineState.h"
#include "engine/StrippedValueSink.h"
#include "engine/TextOutput.h"

namespace tagclean {

// Rewrites one line of an HTML file (without its line end) by the active tags
// and mode of `state`, and carries `state.Scan` on to the next line.
//
// Path mode: in every tag that begins with Tag1, the value of the first Tag2
// inside it (before the ">" that ends the tag, which may come lines later)
// loses its folder path; a quoted value ends at its own closing quote.
// Remove mode: tags that begin with Tag1 go, through the closing text Tag2
// (">" ends one tag; a closing tag such as "</A>" unwraps the element and
// keeps its content). Every other byte stays.
//
// When both active tags are empty they become "<IMG" and "SRC="; an empty
// Tag2 alone becomes a single space. Never fails.
std::string RewriteLine(EngineState& state, std::string_view line);

// RewriteLine, telling `sink` (when not null) of every value whose folder
// path it strips in path mode, as found on the page's line `lineNumber`.
std::string RewriteLine(EngineState& state, std::string_view line, StrippedValueSink* sink,
                        std::uint64_t lineNumber);

// The same, appending the rewritten line to `out` piece by piece: the bytes
// between the changes are handed on as views of `line`, never copied first.
void RewriteLine(EngineState& state, std::string_view line, StrippedValueSink* sink,
                 std::uint64_t lineNumber, TextOutput& out);

// The file name of a path: the text after its last "/" or "\\", which is what
// a value keeps when its folder path is stripped.
std::string_view WithoutFolders(std::string_view value);

}  // namespace tagclean
