#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// The reason of a page's message `text` (lines split by CRs, as a message box
// shows them) on one line, to stand after the page's path: a message that
// names its page on its first line, as a refusal does, does not name it
// twice, and its line breaks become blanks.
std::string OneLineReason(std::string_view page, std::string_view text);

}  // namespace tagclean
