// The line-end normaliser over arbitrary chunk splits, and the line reader
// over arbitrary read sizes.
//
// Input: one byte n (taken modulo 8), then n bytes of piece sizes, then the
// file's bytes. The normaliser takes the file in chunks of those sizes in
// turn, the reader gets reads of those sizes in turn (0 counts as 1).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LineEndNormaliser.h"
#include "engine/LineReader.h"
#include "fuzz/FuzzCheck.h"
#include "support/Piecewise.h"

namespace tagclean {
namespace {

using fuzzing::Check;
using testing::NormaliseInPieces;
using testing::PiecewiseFile;

// Taking out the CRs that the normaliser put in gives the input back.
void CheckInsertedCrs(std::string_view in, std::string_view out) {
    std::size_t o = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\n' && (i == 0 || in[i - 1] != '\r')) {
            Check(o < out.size() && out[o] == '\r', "a CR is put before a bare LF");
            ++o;
        }
        Check(o < out.size() && out[o] == in[i], "every input byte comes through");
        ++o;
    }
    Check(o == out.size(), "nothing else is added");
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (out[k] == '\n') Check(k > 0 && out[k - 1] == '\r', "no bare LF is left");
    }
}

// The lines, each with the line end that the reader took off, give the bytes back.
void CheckLinesRejoin(std::string_view bytes, const std::vector<std::size_t>& sizes) {
    PiecewiseFile file(bytes, sizes);
    LineReader reader(file);
    std::string line;
    SystemError error;
    std::size_t at = 0;
    while (reader.Next(line, error) == LineReader::Result::Line) {
        Check(line.find('\r') == std::string::npos, "a line ends at its first CR");
        Check(bytes.substr(at, line.size()) == line, "a line is the next bytes");
        at += line.size();
        if (at == bytes.size()) {
            Check(!line.empty(), "no empty line after the final line end");
            continue;
        }
        Check(bytes[at] == '\r', "a line ends at a CR");
        at += bytes.substr(at, 2) == "\r\n" ? 2 : 1;
    }
    Check(at == bytes.size(), "the lines cover the whole file");
}

}  // namespace
}  // namespace tagclean

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tagclean;
    if (size == 0) return 0;
    const std::size_t count = std::min<std::size_t>(data[0] % 8, size - 1);
    const std::vector<std::size_t> sizes(data + 1, data + 1 + count);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count);

    std::string whole;
    bool previousWasCr = false;
    NormaliseChunk(bytes, previousWasCr, whole);
    CheckInsertedCrs(bytes, whole);
    Check(NormaliseInPieces(bytes, sizes) == whole, "chunk splits do not change the output");
    CheckLinesRejoin(bytes, sizes);
    CheckLinesRejoin(whole, sizes);
    return 0;
}
