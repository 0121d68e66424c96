/*
 * Holds a long text in two parts: the front in a temporary file once the text has grown, and the
 * rest in memory. Append moves the tail to the file when it reaches the limit, and ForEachPiece
 * reads the file and then the tail, which restores the order. A failed write is remembered and
 * makes the final WriteTo or AppendTo return false.
 */
#include "cli/SpillText.h"

#include <array>
#include <atomic>

namespace tagclean {
namespace {

constexpr std::size_t kInMemory = 64 * 1024;

std::atomic<SpillFileMaker> spillFileMaker = std::tmpfile;

}  // namespace

void SetSpillFileMaker(SpillFileMaker maker) { spillFileMaker = maker; }

SpillText::SpillText() = default;
SpillText::~SpillText() = default;
SpillText::SpillText(SpillText&&) noexcept = default;
SpillText& SpillText::operator=(SpillText&&) noexcept = default;

void SpillText::Append(std::string_view text) {
    tail_.append(text);
    size_ += text.size();
    if (tail_.size() < kInMemory) return;
    if (!spilled_) spilled_.reset(spillFileMaker.load()());
    // The tail is kept and goes on growing; the next Append tries for a file again.
    if (!spilled_) return;  // no temporary file to be had: memory it is
    // The tail is dropped even after a failed write, which keeps memory bounded; the flag records
    // that text is missing.
    if (std::fwrite(tail_.data(), 1, tail_.size(), spilled_.get()) != tail_.size()) failed_ = true;
    tail_.clear();
}

template <typename Sink>
bool SpillText::ForEachPiece(Sink&& sink) {
    if (spilled_) {
        // C requires a flush or a seek between writing and reading one stream, and reading has to
        // start at the front.
        if (std::fflush(spilled_.get()) != 0 || std::fseek(spilled_.get(), 0, SEEK_SET) != 0) {
            return false;
        }
        std::array<char, kInMemory> chunk;
        for (std::size_t got;
             (got = std::fread(chunk.data(), 1, chunk.size(), spilled_.get())) > 0;) {
            if (!sink(std::string_view(chunk.data(), got))) return false;
        }
        if (std::ferror(spilled_.get())) return false;
    }
    return sink(std::string_view(tail_));
}

void SpillText::AppendFrom(SpillText& other) {
    const bool read = other.ForEachPiece([this](std::string_view piece) {
        Append(piece);
        return true;
    });
    // Must come before Clear, which resets the other text's flag.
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

void SpillText::Clear() {
    spilled_.reset();
    tail_.clear();
    size_ = 0;
    failed_ = false;
}

}  // namespace tagclean
