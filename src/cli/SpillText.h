#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tagclean {

// Where every SpillText makes its nameless temporary file: std::tmpfile,
// unless a test hands in a maker of files that fail.
using SpillFileMaker = std::FILE* (*)();
void SetSpillFileMaker(SpillFileMaker maker);

// A text that is written once from front to back and read once, of any
// length, in bounded memory: past a few tens of kilobytes it moves on into a
// nameless temporary file, which goes with it. Where no temporary file can
// be made, it stays in memory.
class SpillText {
  public:
    SpillText();
    ~SpillText();
    SpillText(SpillText&&) noexcept;
    SpillText& operator=(SpillText&&) noexcept;

    void Append(std::string_view text);
    // Appends the whole of `other`, which is left empty.
    void AppendFrom(SpillText& other);
    bool Empty() const { return size_ == 0; }

    // Writes the whole text to `out`; false when the temporary file could
    // not be written or read back, or `out` refused it.
    bool WriteTo(std::FILE* out);
    // Appends the whole text to `out`; false as for WriteTo.
    bool AppendTo(std::string& out);

  private:
    // Hands the text, from its start, to `sink` in pieces; false on a failure.
    template <typename Sink>
    bool ForEachPiece(Sink&& sink);
    void Clear();

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> spilled_;  // the text's front, when it grew large
    std::string tail_;                                // what follows it, in memory
    std::size_t size_ = 0;
    bool failed_ = false;  // a write to the temporary file failed
};

}  // namespace tagclean
