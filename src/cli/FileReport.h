#pragma once

#include <string>
#include <vector>

#include "cli/SpillText.h"

namespace tagclean {

// What a batch says about one file, held back until every file before it has
// been told, so that the output keeps the batch's order however many files
// are cleaned side by side.
struct FileReport {
    enum class Stream { Out, Err };
    struct Piece {
        FileReport::Stream Stream;  // qualified: the member takes its name
        std::string Text;
        SpillText More;  // what follows the text, when it may be long (a diff)
    };
    bool Ok = false;
    std::vector<Piece> Pieces;  // in the order they are to be written

    void Add(Stream stream, std::string text, SpillText more = {}) {
        Pieces.push_back({stream, std::move(text), std::move(more)});
    }
};

}  // namespace tagclean
