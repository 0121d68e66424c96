#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace tagclean {

// Where a SpillText moves on to when it grows large: a new file at a free
// name in `folder`, made, read back and deleted through `files`. It takes
// the access rights of `like`, the page whose text it holds, so that no one
// may read it who may not read the page.
struct SpillPlace {
    FileSystem* Files = nullptr;  // null: the text stays in memory
    std::string Folder;
    std::string Like;
};

// A text that is written once from front to back and read once, of any
// length, in bounded memory: past a few tens of kilobytes it moves on into a
// temporary file at its place, which goes with it. Where no temporary file
// can be made, it stays in memory.
class SpillText {
  public:
    // A text kept in memory, whatever its length.
    SpillText();
    explicit SpillText(SpillPlace place);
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
    class File;

    // Hands the text, from its start, to `sink` in pieces; false on a failure.
    template <typename Sink>
    bool ForEachPiece(Sink&& sink);
    void Clear();

    SpillPlace place_;
    std::unique_ptr<File> spilled_;  // the text's front, when it grew large
    std::string tail_;               // what follows it, in memory
    std::size_t size_ = 0;
    bool noFile_ = false;  // none could be made: the text stays in memory
    bool failed_ = false;  // a write to the temporary file failed
};

}  // namespace tagclean
