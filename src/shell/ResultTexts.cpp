/*
 * Puts together message texts from fixed wording and a name or path, with CR as the line break.
 */
#include "shell/ResultTexts.h"

#include "platform/LetterCase.h"
#include "words/OutcomeWords.h"

namespace tagclean {

std::string ParseAnotherFileText(bool ok, std::string_view name) {
    return std::string(ParseResultLead(ok)) + "\r" + LowerCase(name) + kParseAnotherFile;
}

std::string OpenResultText(bool ok, std::string_view name) {
    const char* result =
        ok ? "Completed Parsing of file:" : "There are errors. Failed the parsing of file:";
    // The std::string around the CR turns the first + into string concatenation; two plain
    // character pointers could not be added.
    return result + std::string("\r") + LowerCase(name);
}

std::string ControlMissingText(std::string_view path, std::string_view reason) {
    return "The buttons of the main window cannot be loaded from:\r" + std::string(path) + "\r\r" +
           std::string(reason);
}

std::string FileNotFoundText(std::string_view name) {
    return std::string(name) + "\r\r" + kFileNotFound;
}

}  // namespace tagclean
