/*
 * Builds the console lines for a page's outcome; IsCleaned picks the result line's lead and
 * decides whether there is a reason line at all.
 */
#include "cli/OutcomeLines.h"

#include "cli/CliName.h"
#include "words/OutcomeWords.h"

namespace tagclean {

std::string ResultLine(std::string_view path, const PageOutcome& outcome) {
    return std::string(ParseResultLead(IsCleaned(outcome))) + " " + std::string(path) + "\n";
}

std::string ReasonLine(std::string_view path, const PageOutcome& outcome) {
    if (IsCleaned(outcome)) return {};
    return std::string(kCliPrefix) + std::string(path) + ": " + ReasonOf(outcome) + "\n";
}

}  // namespace tagclean
