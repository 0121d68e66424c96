/*
 * Composes the About label's text as one string, with runs of blanks where the link labels lie
 * over it. BuildAboutText chooses the empty lines from the comment's line breaks, and
 * MailRunBlanks sizes the run under the mail link. Nothing here keeps state.
 */
#include "ui/AboutText.h"

#include <algorithm>
#include <limits>

namespace tagclean {
namespace {

constexpr char kCr = '\r';
// The gap between the e-mail address and the web prompt on the link line.
constexpr std::size_t kLinkGap = 12;

bool IsBlank(std::string_view comment) {
    const bool onlySpaces = comment.find_first_not_of(' ') == std::string_view::npos;
    // An empty comment already counts as only spaces, so front() is never reached on an empty
    // view.
    return onlySpaces || comment.front() == kCr;
}

// The link labels cover as many characters as their texts have, not bytes.
std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

}  // namespace

std::string VersionText(ProgramVersion version) {
    std::string text = std::to_string(version.Major);
    text += '.';
    text += std::to_string(version.Minor);
    // 2.0.5 keeps its zero minor and gives "2.0.5"; 2.0.0 gives "2.0".
    if (version.Minor != 0 || version.Revision != 0) {
        text += '.';
        text += std::to_string(version.Revision);
    }
    return text;
}

std::int16_t CountLineBreaks(std::string_view text) {
    const auto count = std::count(text.begin(), text.end(), kCr);
    return static_cast<std::int16_t>(
        std::min<std::ptrdiff_t>(count, std::numeric_limits<std::int16_t>::max()));
}

std::size_t MailRunBlanks(std::string_view email, DrawnWidths drawn) {
    const std::size_t counted = CharacterCount(email) + kLinkGap;
    if (drawn.Blank <= 0 || drawn.MailLink <= 0) return counted;
    // Rounds up, then adds one: a 100-pixel link over 3-pixel blanks needs 34, so 35. A
    // 20-character address counts 32, and 35 wins.
    const auto covering =
        static_cast<std::size_t>((drawn.MailLink + drawn.Blank - 1) / drawn.Blank) + 1;
    return std::max(counted, covering);
}

std::string BuildAboutText(std::string_view comment, const AboutFacts& facts, DrawnWidths drawn) {
    const bool blank = IsBlank(comment);
    const int lineBreaks = blank ? 0 : CountLineBreaks(comment);

    std::string text;
    if (blank) text += kCr;
    text += facts.AppTitle + " " + " -  version " + VersionText(facts.Version) + kCr;
    if (blank) {
        text += kCr;
    } else {
        text += comment;
        text += kCr;
        if (lineBreaks < 2) text += kCr;
    }
    text += std::string("Copyright ") + kCopyrightSign + " " + facts.CopyrightYears + " " +
            facts.Maker.Name + kCr;
    text += facts.Maker.City + kCr;
    if (blank || lineBreaks == 0) text += kCr;
    text += "for comments or bugs send e-mail to address:";
    text += kCr;
    text += std::string(MailRunBlanks(facts.Maker.Email, drawn), ' ');
    text += "or check for updates on the web:";
    text += kCr;
    text += std::string(CharacterCount(facts.Maker.WebAddress), ' ');
    return text;
}

}  // namespace tagclean
