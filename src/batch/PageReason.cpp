#include "batch/PageReason.h"

namespace tagclean {

std::string OneLineReason(std::string_view page, std::string_view text) {
    const std::string namedLead = std::string(page) + "\r\r";
    if (text.starts_with(namedLead)) text.remove_prefix(namedLead.size());
    std::string line;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') {
            line += text[at];
        } else if (at == 0 || text[at - 1] != '\r') {
            line += ' ';  // a blank line is no more than a line break
        }
    }
    return line;
}

}  // namespace tagclean
