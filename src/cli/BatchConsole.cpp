/*
 * Keeps one progress bar and the reports of many workers from mixing on the same terminal. Each
 * public method takes the mutex, changes the counts or writes, then redraws or clears the bar
 * through helpers that rely on the lock already being held. The text last drawn is remembered, and
 * it decides both whether to redraw and how much to erase.
 */
#include "cli/BatchConsole.h"

#include <algorithm>

#include "cli/CliName.h"

namespace tagclean {
namespace {
constexpr int kBarWidth = 40;
}

std::string ProgressBarText(std::size_t filesDone, std::size_t totalFiles, std::uint64_t bytesDone,
                            std::uint64_t totalBytes) {
    const std::uint64_t done = totalBytes > 0 ? bytesDone : filesDone;
    const std::uint64_t total = totalBytes > 0 ? totalBytes : totalFiles;
    // Multiplied before dividing, to keep the fraction: 3 of 14 files give 300 / 14 = 21 percent,
    // and 21 * 40 / 100 = 8 marks. An empty batch counts as complete.
    const std::uint64_t percent =
        total == 0 ? 100 : std::min<std::uint64_t>(done * 100 / total, 100);
    const auto filled = static_cast<int>(percent * kBarWidth / 100);
    char text[128];
    // The precision cuts the literal to the filled part, so it must be at least kBarWidth long.
    std::snprintf(text, sizeof text, "[%.*s%*s] %3d%%  %zu/%zu files", filled,
                  "########################################", kBarWidth - filled, "",
                  static_cast<int>(percent), filesDone, totalFiles);
    return text;
}

BatchConsole::BatchConsole(std::FILE* out, std::FILE* err, std::FILE* bar, std::size_t totalFiles,
                           std::uint64_t totalBytes)
    : out_(out), err_(err), bar_(bar), totalFiles_(totalFiles), totalBytes_(totalBytes) {}

void BatchConsole::AddBytes(std::uint64_t bytes) {
    const std::lock_guard lock(mutex_);
    bytesDone_ += bytes;
    DrawIfChanged();
}

void BatchConsole::FileDone() {
    const std::lock_guard lock(mutex_);
    ++filesDone_;
    DrawIfChanged();
}

// The lock is held for the whole report, so that two files' pieces never interleave.
void BatchConsole::Tell(FileReport& report) {
    const std::lock_guard lock(mutex_);
    Clear();
    // Both streams may lead to one place: each piece goes out in its turn,
    // after whatever was written before the report (a folder that could not
    // be listed).
    std::fflush(out_);
    std::fflush(err_);
    std::FILE* current = nullptr;
    const auto switchTo = [&current](std::FILE* stream) {
        if (current != nullptr && current != stream) std::fflush(current);
        return current = stream;
    };
    for (FileReport::Piece& piece : report.Pieces) {
        std::FILE* stream = switchTo(piece.Stream == FileReport::Stream::Out ? out_ : err_);
        std::fwrite(piece.Text.data(), 1, piece.Text.size(), stream);
        if (!piece.More.WriteTo(stream)) {
            std::fprintf(switchTo(err_),
                         "\n%sthe rest of this text could not be kept in a temporary file\n",
                         kCliPrefix.data());
            // The remaining pieces are still written.
            report.Ok = false;
        }
    }
    // Flushed per file, so that a reader of a pipe sees each file as it is done.
    std::fflush(out_);
    std::fflush(err_);
    DrawIfChanged();
}

// Must come last: a later count or report would draw the bar again.
void BatchConsole::Finish() {
    const std::lock_guard lock(mutex_);
    Clear();
}

void BatchConsole::DrawIfChanged() {
    if (bar_ == nullptr) return;
    std::string text = ProgressBarText(filesDone_, totalFiles_, bytesDone_, totalBytes_);
    if (text == shown_) return;
    // Blanks cover the tail of a longer earlier text.
    const std::size_t pad = shown_.size() > text.size() ? shown_.size() - text.size() : 0;
    std::fprintf(bar_, "\r%s%*s", text.c_str(), static_cast<int>(pad), "");
    std::fflush(bar_);
    shown_ = std::move(text);
}

void BatchConsole::Clear() {
    if (bar_ == nullptr || shown_.empty()) return;
    std::fprintf(bar_, "\r%*s\r", static_cast<int>(shown_.size()), "");
    std::fflush(bar_);
    // Forgotten, so that the next draw happens even with unchanged numbers.
    shown_.clear();
}

}  // namespace tagclean
