#include "cli/UnifiedDiff.h"

#include <algorithm>

namespace tagclean {
namespace {

constexpr std::size_t kContext = 3;

class DiffWriter {
  public:
    DiffWriter(const std::vector<PageLine>& oldLines, const std::vector<std::string>& newLines)
        : old_(oldLines), new_(newLines), count_(std::max(old_.size(), new_.size())) {}

    bool Changed(std::size_t i) const {
        return i >= old_.size() || i >= new_.size() || old_[i].text != new_[i];
    }

    // Writes the hunk of lines [from, to), whose first and last lines are
    // changed, with its context.
    void Hunk(std::size_t from, std::size_t to, std::string& out) const {
        const std::size_t start = from > kContext ? from - kContext : 0;
        const std::size_t stop = std::min(to + kContext, count_);
        out += "@@ -" + Range(start, std::min(stop, old_.size())) + " +" +
               Range(start, std::min(stop, new_.size())) + " @@\n";
        for (std::size_t i = start; i < stop;) {
            if (!Changed(i)) {
                Line(' ', old_[i].text, old_[i].end, out);
                ++i;
                continue;
            }
            std::size_t runEnd = i;
            while (runEnd < stop && Changed(runEnd)) ++runEnd;
            for (std::size_t k = i; k < std::min(runEnd, old_.size()); ++k) {
                Line('-', old_[k].text, old_[k].end, out);
            }
            for (std::size_t k = i; k < std::min(runEnd, new_.size()); ++k) {
                // Content only: a changed line keeps the end it had.
                Line('+', new_[k], k < old_.size() ? old_[k].end : "\n", out);
            }
            i = runEnd;
        }
    }

    std::size_t Count() const { return count_; }

  private:
    static std::string Range(std::size_t start, std::size_t stop) {
        const std::size_t lines = stop > start ? stop - start : 0;
        // An empty range names the line before it, as diff writes it.
        return std::to_string(lines > 0 ? start + 1 : start) + "," + std::to_string(lines);
    }

    static void Line(char mark, const std::string& text, const std::string& end, std::string& out) {
        out += mark;
        out += text;
        if (end.empty()) {
            out += "\n\\ No newline at end of file\n";
        } else {
            out += end;
        }
    }

    const std::vector<PageLine>& old_;
    const std::vector<std::string>& new_;
    std::size_t count_;
};

}  // namespace

PageDiff UnifiedDiff(std::string_view path, const std::vector<PageLine>& oldLines,
                     const std::vector<std::string>& newLines) {
    PageDiff diff{"", 0, 0};
    for (const PageLine& line : oldLines) {
        if (line.end != "\r\n") ++diff.lineEndsToCrLf;
    }
    const DiffWriter writer(oldLines, newLines);
    std::string hunks;
    std::size_t i = 0;
    while (i < writer.Count()) {
        if (!writer.Changed(i)) {
            ++i;
            continue;
        }
        // A hunk goes on while the next change is close enough to share context.
        const std::size_t from = i;
        std::size_t to = i;
        for (std::size_t k = i; k < writer.Count() && k < to + 2 * kContext + 1; ++k) {
            if (writer.Changed(k)) {
                to = k + 1;
                ++diff.changedLines;
            }
        }
        writer.Hunk(from, to, hunks);
        i = to;
    }
    if (diff.lineEndsToCrLf > 0) {
        diff.text += "tagclean-cli: " + std::string(path) + ": " +
                     std::to_string(diff.lineEndsToCrLf) + " line ends would become CR LF\n";
    }
    if (!hunks.empty()) {
        // A tab ends each name, so that patch takes a name with spaces whole.
        diff.text += "--- " + std::string(path) + "\t\n+++ " + std::string(path) + "\t\n" + hunks;
    }
    return diff;
}

}  // namespace tagclean
