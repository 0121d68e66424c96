#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Maker.h"

namespace tagclean {

// The texts of the About window are UTF-8, the copyright sign its two-byte
// sequence. The manifest asks for UTF-8 as the active code page, but systems
// before Windows 10 1903 do not grant it, and their code page may have no
// copyright sign: so the window shows the text with the wide call (see
// AboutView::SetAboutText).
inline constexpr const char* kCopyrightSign = "\xC2\xA9";

struct ProgramVersion {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Revision = 0;
};

// What the About text tells beside the comment.
struct AboutFacts {
    std::string AppTitle;
    ProgramVersion Version;
    // Two four-digit years separated by ", ".
    std::string CopyrightYears;
    MakerData Maker;
};

// "major.minor.revision", or "major.minor" when minor and revision are both 0.
std::string VersionText(ProgramVersion version);

// The number of CRs in `text`, held at 32767 at the most.
std::int16_t CountLineBreaks(std::string_view text);

// How wide the window draws the mail link and one blank of the About text,
// in pixels; 0 while not known.
struct DrawnWidths {
    std::int32_t MailLink = 0;
    std::int32_t Blank = 0;
};

// The blanks that lead the link line, under the mail link: as many as the
// e-mail address has characters, and 12 more. The two fonts differ, and the
// face the system substitutes for Arial may draw the address wider than
// those blanks: then as many as cover the drawn link and one more, so that
// at least a blank's width always parts the link from the text after it.
std::size_t MailRunBlanks(std::string_view email, DrawnWidths drawn);

// The text of the About window's text label: lines separated by a lone CR.
// A comment of up to three lines keeps the prompt on line 7 and the link
// line and the web run, which the link labels lie over, on lines 8 and 9. A
// comment that is blank (only spaces, or beginning with CR) is not shown.
std::string BuildAboutText(std::string_view comment, const AboutFacts& facts,
                           DrawnWidths drawn = {});

}  // namespace tagclean
