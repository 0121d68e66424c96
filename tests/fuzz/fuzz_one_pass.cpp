// The one-pass cleaning over arbitrary pages, tags and read sizes: it must
// give exactly what normalising the whole page first and rewriting its lines
// second gives, and its line reader must account for every byte.
//
// Input: one flag byte that picks the tags and mode (FuzzTags.h), one byte n
// (taken modulo 8), then n bytes of read sizes (0 counts as 1), then the text:
// the custom tags if the flags chose any, each up to an LF, then the page.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LineReader.h"
#include "engine/OnePass.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTags.h"
#include "support/MemoryFiles.h"
#include "support/Piecewise.h"
#include "support/Recorders.h"
#include "support/TwoPasses.h"

namespace tagclean {
namespace {

using fuzzing::Check;
using testing::PiecewiseFile;

// Each line, with the line end the reader took off, is the next part of the
// page, and the reader counts exactly the bytes it took.
void CheckLinesRejoin(std::string_view page, const std::vector<std::size_t>& sizes) {
    PiecewiseFile file(page, sizes);
    LineReader reader(file);
    std::string_view line;
    SystemError error;
    std::uint64_t taken = 0;
    while (reader.Next(line, error) == LineReader::Result::Line) {
        Check(line.find_first_of("\r\n") == std::string::npos, "a line holds no line end");
        Check(page.substr(taken, line.size()) == line, "a line is the next bytes");
        const std::string_view end =
            page.substr(taken + line.size(), reader.Consumed() - taken - line.size());
        const bool last = reader.Consumed() == page.size();
        Check(end == "\r\n" || end == "\n" || end == "\r" || (last && end.empty() && !line.empty()),
              "a line ends at LF, CR LF, a lone CR, or the end of the page");
        taken = reader.Consumed();
    }
    Check(taken == page.size(), "the lines cover the whole page");
}

void CheckOnePass(std::string_view page, const std::vector<std::size_t>& sizes,
                  const EngineState& state) {
    PiecewiseFile input(page, sizes);
    testing::MemoryOutput output;
    testing::RecordingProgress progress;
    EngineState running = state;
    SystemError error;
    Check(RewriteInOnePass(input, page.size(), output, running, progress, error),
          "a page in memory is cleaned");
    Check(output.bytes == testing::CleanedInTwoPasses(page, state),
          "one pass gives what normalising first and rewriting second gave");
    Check(std::is_sorted(progress.done.begin(), progress.done.end()), "the progress only rises");
    Check(progress.done.back() == page.size(), "the progress ends at the page's size");
}

}  // namespace
}  // namespace tagclean

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tagclean;
    if (size < 2) return 0;
    const std::size_t count = std::min<std::size_t>(data[1] % 8, size - 2);
    const std::vector<std::size_t> sizes(data + 2, data + 2 + count);
    std::string_view text(reinterpret_cast<const char*>(data + 2 + count), size - 2 - count);
    const EngineState state = fuzzing::StateFor(data[0], text);

    CheckLinesRejoin(text, sizes);
    CheckOnePass(text, sizes, state);
    return 0;
}
