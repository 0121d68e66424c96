/*
 * Draws the progress bar of a command line run and prints its messages to standard error.
 * ShowProgress redraws the bar in place by starting with a carriage return, and EndProgress blanks
 * it; both do nothing without an output stream.
 */
#include "cli/TerminalHost.h"

#include <cmath>

namespace tagclean {
namespace {
constexpr int kBarWidth = 40;
}

TerminalHost::TerminalHost(TagTexts tags, std::FILE* progressOut)
    : tags_(std::move(tags)), progressOut_(progressOut) {}

void TerminalHost::ShowProgress(float percent) {
    if (progressOut_ == nullptr) return;
    const int whole = static_cast<int>(std::lround(percent));
    if (whole == shownPercent_) return;
    shownPercent_ = whole;
    // At 50 percent this is 20: the format prints 20 marks, then pads with 20 spaces.
    const int filled = whole * kBarWidth / 100;
    std::fprintf(progressOut_, "\r[%.*s%*s] %3d%%", filled,
                 "########################################", kBarWidth - filled, "", whole);
    std::fflush(progressOut_);
}

void TerminalHost::EndProgress() {
    if (progressOut_ == nullptr || shownPercent_ < 0) return;
    // The 7 covers the two brackets, the space, three digits and the percent sign.
    std::fprintf(progressOut_, "\r%*s\r", kBarWidth + 7, "");
    std::fflush(progressOut_);
    shownPercent_ = -1;
}

MessageAnswer TerminalMessages::ShowMessage(const std::string& text, MessageIcon, MessageButtons,
                                            const std::string&) {
    std::string lines = text;
    for (char& c : lines) {
        if (c == '\r') c = '\n';
    }
    std::fprintf(stderr, "%s\n", lines.c_str());
    return MessageAnswer::No;
}

}  // namespace tagclean
