/*
 * Splits command-line text by hand in two separate steps: one finds where the program's name ends,
 * the other reads a text as a single file name. Both return early or stop at the end of the text,
 * so empty input is allowed.
 */
#include "shell/CommandLine.h"

namespace tagclean {
namespace {

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<CommandLineFile> ParseCommandLine(std::string_view commandLine) {
    if (commandLine.empty()) return std::nullopt;
    if (commandLine.front() != '"') return CommandLineFile{std::string(TrimSpaces(commandLine))};
    const std::string_view quoted = TrimSpaces(commandLine.substr(1));
    if (!quoted.empty() && quoted.back() == '"') {
        // The text `"a b.htm" ` loses its opening quote, then the space at its end, then the
        // closing quote, and gives `a b.htm`.
        return CommandLineFile{std::string(quoted.substr(0, quoted.size() - 1))};
    }
    return CommandLineFile{std::string(quoted), false};
}

std::string_view ArgumentsAfterProgramName(std::string_view commandLine) {
    std::size_t end = 0;
    if (!commandLine.empty() && commandLine.front() == '"') {
        end = commandLine.find('"', 1);
        // A name whose quote is never closed takes up the whole line and leaves no arguments.
        end = end == std::string_view::npos ? commandLine.size() : end + 1;
    } else {
        while (end < commandLine.size() && !IsBlank(commandLine[end])) ++end;
    }
    if (end < commandLine.size() && IsBlank(commandLine[end])) ++end;
    return commandLine.substr(end);
}

}  // namespace tagclean
