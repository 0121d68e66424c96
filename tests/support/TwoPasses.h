#pragma once

// The cleaning as it was once done in two passes over the whole file, kept
// as plain as possible to hold the one-pass run to: first a CR before every
// LF that follows none, then the lines of that text, each rewritten and
// written with CR LF.

#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineState.h"
#include "engine/TagRewriter.h"

namespace tagclean::testing {

inline std::string NormalisedLineEnds(std::string_view bytes) {
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r')) out += '\r';
        out += bytes[at];
    }
    return out;
}

// The lines of a text whose every LF follows a CR: a line ends at CR LF or at
// a lone CR; a last line without a line end counts, no empty one after it.
inline std::vector<std::string> LinesOfNormalised(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t cr = text.find('\r'); cr != std::string_view::npos;
         cr = text.find('\r', start)) {
        lines.emplace_back(text.substr(start, cr - start));
        start = cr + (text.substr(cr, 2) == "\r\n" ? 2 : 1);
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// What a run with the tags and mode of `state` makes of `bytes`, starting
// from a clean scan state as every run does.
inline std::string CleanedInTwoPasses(std::string_view bytes, EngineState state) {
    state.Scan = {};
    std::string out;
    for (const std::string& line : LinesOfNormalised(NormalisedLineEnds(bytes))) {
        out += RewriteLine(state, line);
        out += "\r\n";
    }
    return out;
}

}  // namespace tagclean::testing
