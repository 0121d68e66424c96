#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tagclean {

struct CommandLineFile {
    std::string name;
    // The name was not closed by a quote: it is used as it is, untested.
    bool checkExists = true;
};

// The whole command line is one file name, optionally in double quotes; there
// are no options. Only spaces are trimmed, not tabs. Answers nothing for an
// empty command line; one of spaces only is a name, an empty one.
std::optional<CommandLineFile> ParseCommandLine(std::string_view commandLine);

}  // namespace tagclean
