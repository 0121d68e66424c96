#pragma once

#include <string>
#include <vector>


namespace tagclean {

// What a batch says about one file, held back until every file before it has
// been told, so that the output keeps the batch's order however many files
// are cleaned side by side.
struct FileReport {
    enum class Stream { Out, Err };
    struct Piece {
        Stream stream;
        std::string text;
    };
    bool ok = false;
    std::vector<Piece> pieces;  // in the order they are to be written

    void Add(Stream stream, std::string text) { pieces.push_back({stream, std::move(text)}); }
};

}  // namespace tagclean
