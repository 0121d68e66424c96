/*
 * Collects a text in memory and moves it to a temporary file whenever 64 KB or more are waiting,
 * so that the whole text is the file's bytes followed by the tail. Reading closes the file for
 * writing and plays it back before the tail, so a text must be appended in full before it is read.
 * A failed write is remembered in a flag that the reading calls report.
 */
#include "cli/SpillText.h"

#include <array>

#include "engine/FileSwap.h"
#include "platform/PathNames.h"

namespace tagclean {
namespace {

constexpr std::size_t kInMemory = 64 * 1024;

}  // namespace

// The temporary file that holds a SpillText's front: written, then read back
// from its start, and deleted with it, having been made by it.
class SpillText::File {
  public:
    // Null when no file could be made at `place`.
    static std::unique_ptr<File> Make(const SpillPlace& place) {
        std::string path = JoinPath(place.Folder, "tagclean-spill.tmp");
        SystemError error;
        auto output = CreateAtFreeName(*place.Files, path, place.Like, error);
        if (!output) return nullptr;
        return std::unique_ptr<File>(new File(*place.Files, std::move(path), std::move(output)));
    }

    ~File() {
        output_.reset();      // Windows deletes no file that is open.
        SystemError ignored;  // Nothing is left to tell of a text that was read.
        files_.Delete(path_, ignored);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Fails once ReadBack has closed the output, so nothing can be added after reading has begun.
    bool Write(std::string_view bytes) {
        SystemError error;
        return output_ && output_->Write(bytes.data(), bytes.size(), error);
    }

    template <typename Sink>
    bool ReadBack(Sink&& sink) {
        SystemError error;
        if (output_) {
            // A failed close may mean that bytes never reached the file, so nothing is read from
            // it then.
            const bool closed = output_->Close(error);
            output_.reset();
            if (!closed) return false;
        }
        const std::unique_ptr<InputFile> input = files_.OpenForReading(path_, error);
        if (!input) return false;
        std::array<char, kInMemory> chunk;
        for (;;) {
            std::size_t got = 0;
            if (!input->Read(chunk.data(), chunk.size(), got, error)) return false;
            if (got == 0) return true;
            if (!sink(std::string_view(chunk.data(), got))) return false;
        }
    }

  private:
    File(FileSystem& files, std::string path, std::unique_ptr<OutputFile> output)
        : files_(files), path_(std::move(path)), output_(std::move(output)) {}

    FileSystem& files_;
    std::string path_;
    std::unique_ptr<OutputFile> output_;  // null once written
};

// Defaulted here rather than in the header, because unique_ptr needs the complete File to delete
// it.
SpillText::SpillText() = default;
SpillText::SpillText(SpillPlace place) : place_(std::move(place)) {}
SpillText::~SpillText() = default;
SpillText::SpillText(SpillText&&) noexcept = default;
SpillText& SpillText::operator=(SpillText&&) noexcept = default;

void SpillText::Append(std::string_view text) {
    tail_.append(text);
    size_ += text.size();
    // Two appends of 40 KB leave 80 KB waiting, which go to the file in one write; size_ stays at
    // 80 KB, so Empty() is still false with an empty tail.
    if (tail_.size() < kInMemory || place_.Files == nullptr || noFile_) return;
    if (!spilled_) spilled_ = File::Make(place_);
    if (!spilled_) {
        noFile_ = true;  // no temporary file to be had: memory it is
        return;
    }
    // The tail is dropped even when the write fails, which keeps memory bounded; failed_ records
    // the gap.
    if (!spilled_->Write(tail_)) failed_ = true;
    tail_.clear();
}

// Each piece is a view of a buffer that is reused, so a sink must copy what it wants to keep.
template <typename Sink>
bool SpillText::ForEachPiece(Sink&& sink) {
    if (spilled_ && !spilled_->ReadBack(sink)) return false;
    return sink(std::string_view(tail_));
}

void SpillText::AppendFrom(SpillText& other) {
    const bool read = other.ForEachPiece([this](std::string_view piece) {
        Append(piece);
        return true;
    });
    // A gap in the other text is now a gap in this one, so its failure is taken over before Clear
    // wipes it.
    failed_ = failed_ || other.failed_ || !read;
    other.Clear();
}

bool SpillText::WriteTo(std::FILE* out) {
    const bool written = ForEachPiece([out](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
    });
    return written && !failed_;
}

bool SpillText::AppendTo(std::string& out) {
    const bool read = ForEachPiece([&out](std::string_view piece) {
        out.append(piece);
        return true;
    });
    return read && !failed_;
}

// place_ is kept, so the emptied text can be filled again and spill anew.
void SpillText::Clear() {
    spilled_.reset();
    tail_.clear();
    size_ = 0;
    noFile_ = false;
    failed_ = false;
}

}  // namespace tagclean
