#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tagclean {

struct CommandLineFile {
    std::string Name;
    // The name was not closed by a quote: it is used as it is, untested.
    bool CheckExists = true;
};

// The whole command line is one file name, optionally in double quotes; there
// are no options. Only spaces are trimmed, not tabs. Answers nothing for an
// empty command line; one of spaces only is a name, an empty one.
std::optional<CommandLineFile> ParseCommandLine(std::string_view commandLine);

// The text after the program's name in the whole command line as the
// process received it (GetCommandLineA), less the one blank or tab that
// separates them; the rest stays as given, leading blanks included. The
// name ends, as the system reads it, at its closing quote when it begins
// with one, else at the first blank or tab.
std::string_view ArgumentsAfterProgramName(std::string_view commandLine);

}  // namespace tagclean
