#include "cli/CliOptions.h"

#include <optional>

#include "engine/TagRules.h"

namespace tagclean {

const char* const kCliUsage =
    "Usage: tagclean-cli [--tag1 TEXT] [--tag2 TEXT] [--remove] FILE...\n"
    "Cleans HTML files in place; the first run on a file keeps it as FILE.bak.\n"
    "\n"
    "  --tag1 TEXT  the tags to work on (default \"<IMG\")\n"
    "  --tag2 TEXT  the attribute whose value loses its folder path (default\n"
    "               \"SRC=\" for <IMG and <FRAME, \"HREF=\" for <A; needed for other\n"
    "               tags); with --remove, the text that ends what is removed\n"
    "               (default \">\" for <IMG, the closing tag for others)\n"
    "  --remove     remove the tags instead (unwraps elements with a closing tag)\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "\n"
    "Exit status: 0 when every file was cleaned, 1 when any failed, 2 for a usage error.\n";

namespace {

CliOptions UsageError(std::string message) {
    CliOptions options;
    options.action = CliOptions::Action::UsageError;
    options.error = std::move(message);
    return options;
}

}  // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& arguments) {
    CliOptions options;
    std::optional<std::string> tag1;
    std::optional<std::string> tag2;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (onlyFiles || argument.empty() || argument[0] != '-' || argument == "-") {
            options.files.push_back(argument);
        } else if (argument == "--") {
            onlyFiles = true;
        } else if (argument == "--help" || argument == "-h") {
            options.action = CliOptions::Action::Help;
            return options;
        } else if (argument == "--version") {
            options.action = CliOptions::Action::Version;
            return options;
        } else if (argument == "--remove") {
            options.remove = true;
        } else if (argument == "--tag1" || argument == "--tag2") {
            if (i + 1 == arguments.size()) return UsageError(argument + " needs a value");
            (argument == "--tag1" ? tag1 : tag2) = arguments[++i];
        } else {
            return UsageError("unknown option " + argument);
        }
    }
    if (options.files.empty()) return UsageError("no file given");
    options.tag1 = tag1 ? CutAtTagEnd(*tag1) : std::string("<IMG");
    if (options.tag1.empty()) return UsageError("--tag1 must not be empty");
    if (tag2) {
        options.tag2 = *tag2;
        return options;
    }
    // Where the window would ask the user to type a Tag2, so does the command
    // line: a guessed one would strip whatever follows a space.
    Tag2AndNote derived = Tag2AndNoteFor(options.tag1, options.remove);
    if (derived.AskForTag2) return UsageError("--tag1 " + options.tag1 + " needs a --tag2");
    options.tag2 = std::move(derived.Tag2);
    return options;
}

}  // namespace tagclean
