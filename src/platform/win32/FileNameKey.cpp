#include "platform/FileNameKey.h"

#include "platform/LetterCase.h"

namespace tagclean {

std::string FileNameKey(std::string_view name) {
    // "report.txt. " opens report.txt: the calls that take a path drop them.
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
    return LowerCase(name);
}

}  // namespace tagclean
