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
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t revision = 0;
};

// What the About text tells beside the comment.
struct AboutFacts {
    std::string appTitle;
    ProgramVersion version;
    // Two four-digit years separated by ", ".
    std::string copyrightYears;
    MakerData maker;
};

// "major.minor.revision", or "major.minor" when minor and revision are both 0.
std::string VersionText(ProgramVersion version);

// The number of CRs in `text`, held at 32767 at the most.
std::int16_t CountLineBreaks(std::string_view text);

// The text of the About window's text label: lines separated by a lone CR.
// A comment of up to three lines keeps the prompt on line 7 and the link
// line and the web run, which the link labels lie over, on lines 8 and 9. A
// comment that is blank (only spaces, or beginning with CR) is not shown.
std::string BuildAboutText(std::string_view comment, const AboutFacts& facts);

}  // namespace tagclean
