#include "ui/RunOutcomeText.h"

#include "words/OutcomeWords.h"

namespace tagclean {

std::optional<std::string> RunOutcomeText(std::string_view source, const PageOutcome& outcome) {
    if (const auto* failure = std::get_if<SystemError>(&outcome)) return FailureText(*failure);
    const auto* refused = std::get_if<Refused>(&outcome);
    if (refused == nullptr || refused->Why == Refusal::NotFound) return std::nullopt;
    return std::string(source) + "\r\r" + RefusalText(*refused);
}

}  // namespace tagclean
