/*
 * Turns one file's progress percentages into bytes on the batch's shared bar, and its message
 * boxes into text in its report.
 */
#include "cli/BatchHost.h"

#include <algorithm>

namespace tagclean {

BatchFileHost::BatchFileHost(TagTexts tags, BatchConsole& console, std::uint64_t fileSize)
    : tags_(std::move(tags)), console_(console), fileSize_(fileSize) {}

void BatchFileHost::ShowProgress(float percent) {
    const double share = std::clamp(static_cast<double>(percent), 0.0, 100.0) / 100.0;
    const auto reached = static_cast<std::uint64_t>(share * static_cast<double>(fileSize_));
    // A percentage that repeats or falls back adds nothing, and the unsigned difference below
    // cannot wrap. For 1000 bytes, 25 and then 40 percent add 250 and 150.
    if (reached <= counted_) return;
    console_.AddBytes(reached - counted_);
    counted_ = reached;
}

void BatchFileHost::Done() {
    console_.FileDone(fileSize_ > counted_ ? fileSize_ - counted_ : 0);
    counted_ = fileSize_;
}

MessageAnswer ReportMessages::ShowMessage(const std::string& text, MessageIcon, MessageButtons,
                                          const std::string&) {
    std::string lines = text;
    std::replace(lines.begin(), lines.end(), '\r', '\n');
    report_.Add(FileReport::Stream::Err, lines + "\n");
    return MessageAnswer::No;
}

}  // namespace tagclean
