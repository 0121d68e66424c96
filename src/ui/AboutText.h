#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Maker.h"

namespace tagclean {

// The texts of the About window are UTF-8. The copyright sign is its two-byte
// sequence: the window's Win32 side turns the text into UTF-16 and shows it
// with the wide call, so that the sign shows whatever the active code page
// is (the manifest asks for UTF-8, which systems before Windows 10 1903 do
// not grant).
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
