/*
 * Turns a page's outcome into the words for the user, keeping no state between calls. ReasonOf
 * asks which alternative the outcome holds: a refusal goes to RefusalText, which picks its
 * sentence by `Why`, a system error goes through FailureText and then OnOneLine, and anything else
 * gives an empty string.
 */
#include "words/OutcomeWords.h"

#include <string_view>

#include "Product.h"

namespace tagclean {
namespace {

// `text` with its CRs made blanks, a blank line no more than a line break.
std::string OnOneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The look back is into `text`, not `line`, so a run of CRs gives one blank: "a\r\rb"
        // becomes "a b". The test for `at == 0` keeps a leading CR from reading before the start.
        if (text[at] != '\r') {
            line += text[at];
        } else if (at == 0 || text[at - 1] != '\r') {
            line += ' ';
        }
    }
    return line;
}

}  // namespace

const char* ParseResultLead(bool cleaned) {
    return cleaned ? "Completed parsing of file:" : "Failed parsing of file:";
}

std::string RefusalText(const Refused& refused) {
    switch (refused.Why) {
        case Refusal::NotFound:
            return kFileNotFound;
        case Refusal::ReadOnly:
            return std::string("The file is read-only. ") + kAppTitle + " left it unchanged.";
        case Refusal::Utf16:
            return std::string("The file is UTF-16 text. ") + kAppTitle +
                   " handles single-byte text only and left it unchanged.";
        case Refusal::LinkToNothing:
            return std::string("It is a symbolic link that leads to no file. ") + kAppTitle +
                   " left it unchanged.";
        case Refusal::NamedTwice:
            return "It is the file that " + refused.FirstNaming + " names, earlier in the batch. " +
                   kAppTitle + " takes a file once.";
    }
    // Reached only when `Why` holds none of the values above, since each case returns.
    return {};
}

std::string ReasonOf(const PageOutcome& outcome) {
    if (const auto* refused = std::get_if<Refused>(&outcome)) return RefusalText(*refused);
    if (const auto* failure = std::get_if<SystemError>(&outcome)) {
        return OnOneLine(FailureText(*failure));
    }
    return {};
}

}  // namespace tagclean
