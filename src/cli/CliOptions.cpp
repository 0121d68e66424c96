/*
 * Reads the command line of tagclean-cli into a CliOptions, and holds the usage text and the
 * wording of a usage error. ParseCliOptions goes through the arguments once, from left to right,
 * and checks what depends on several options together only after the last one. A bad argument
 * prints nothing while parsing: it comes back as options whose Action is UsageError, for the
 * caller to tell. Paths are only collected, without a look at the disk.
 */
#include "cli/CliOptions.h"

#include <charconv>
#include <optional>

#include "batch/BatchRunner.h"
#include "cli/CliName.h"
#include "cli/ExitStatus.h"
#include "engine/TagRules.h"

namespace tagclean {

// The defaults, the first 20 names and the exit numbers are written out by hand, so a change to
// kClashesOnStandardError, to the exit statuses or to the options parsed below must be made in
// this text too.
const char* const kCliUsage =
    "Usage: tagclean-cli [OPTION]... PATH...\n"
    "Cleans HTML files in place; the first run on a file keeps it as FILE.bak.\n"
    "\n"
    "  --tag1 TEXT        the tags to work on (default \"<IMG\")\n"
    "  --tag2 TEXT        the attribute whose value loses its folder path (default\n"
    "                     \"SRC=\" for <IMG and <FRAME, \"HREF=\" for <A; needed for\n"
    "                     other tags); with --remove, the text that ends what is\n"
    "                     removed (default \">\" for <IMG, the closing tag for others)\n"
    "  --remove           remove the tags instead (unwraps elements with a closing tag)\n"
    "  -r, --recursive    clean every *.htm and *.html file (any letter case) below\n"
    "                     each folder named, in the order of their paths; hidden\n"
    "                     folders, symbolic links, backups (*.bak) and temporary\n"
    "                     files (*.tmp) are left out\n"
    "  --include PATTERN  with -r, take the files whose name matches PATTERN too\n"
    "                     (* and ? are wildcards, letter case aside); repeatable\n"
    "  -j, --jobs N       clean N files side by side (default: one per core)\n"
    "  -n, --dry-run      change nothing; tell per file how many lines would change\n"
    "  --diff             change nothing; print the changes as a unified diff with\n"
    "                     the CR LF line ends that the run writes, for patch (a\n"
    "                     summary counts the line ends that would become CR LF)\n"
    "  --fail-on-clash    look at the whole batch first: when two different files\n"
    "                     would be left with one bare name, change nothing\n"
    "  --clash-report FILE  write every name clash to FILE, one line per path,\n"
    "                     tab-separated: bare name, path, first page, first line,\n"
    "                     number of places; written whole or not at all. FILE is\n"
    "                     never a page of the run, a page's backup, or named like\n"
    "                     a page (*.htm, *.html, --include)\n"
    "  --help             show this text\n"
    "  --version          show the version\n"
    "\n"
    "Examples:\n"
    "  tagclean-cli -r site                     clean every page below site\n"
    "  tagclean-cli -r --diff site >site.diff   see first what would change\n"
    "\n"
    "Two different files whose paths would become one bare name are reported on\n"
    "standard error: the first 20 such names, each path with the first page and\n"
    "line that names it and how many more do, then a count of them all.\n"
    "\n"
    "Exit status: 0 when every file was cleaned, 1 when any failed, 2 for a usage\n"
    "error, 3 when --fail-on-clash found a clash.\n";

// The status is returned so that a caller can tell the error and leave in one statement.
int TellUsageError(std::FILE* err, const std::string& reason) {
    std::fprintf(err, "%s%s\nTry 'tagclean-cli --help' for more information.\n", kCliPrefix.data(),
                 reason.c_str());
    return kExitUsageError;
}

namespace {

// Starts from fresh options, so that nothing read before the error reaches the caller.
CliOptions UsageError(std::string message) {
    CliOptions options;
    options.Action = CliAction::UsageError;
    options.Error = std::move(message);
    return options;
}

// from_chars takes no sign or leading space and stops at the first character that is not a digit,
// so the end is checked as well: "4x" gives 4 but stops before the x and is refused. Empty text
// and a number too large for unsigned are reported as a problem. 0 is refused because in
// CliOptions it stands for the default number of workers.
std::optional<unsigned> ParseJobs(std::string_view text) {
    unsigned jobs = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (jobs == 0 || jobs > kMostWorkers) return std::nullopt;
    return jobs;
}

// An option whose branch in ParseCliOptions reads the value must be listed here; otherwise it
// would see an empty value, and the text meant for it would be read as the next argument.
bool TakesValue(const std::string& option) {
    return option == "--tag1" || option == "--tag2" || option == "--include" || option == "-j" ||
           option == "--jobs" || option == "--clash-report";
}

}  // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& arguments) {
    CliOptions options;
    // Optional, so that an option left out can be told from one given with empty text.
    std::optional<std::string> tag1;
    std::optional<std::string> tag2;
    bool onlyPaths = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // An empty argument and a lone "-" count as paths. After "--" everything does, so a file
        // named -r can be given as "-- -r".
        if (onlyPaths || argument.empty() || argument[0] != '-' || argument == "-") {
            options.Paths.push_back(argument);
            continue;
        }
        std::string value;
        // With a dash after it, as in -j-4, the argument is left whole and ends as an unknown
        // option.
        if (argument.starts_with("-j") && argument.size() > 2 && argument[2] != '-') {
            value = argument.substr(2);  // -j4, as make takes it
            argument = "-j";
        } else if (TakesValue(argument)) {
            if (i + 1 == arguments.size()) return UsageError(argument + " needs a value");
            // The next argument is taken whatever it looks like: after --tag1, a --remove becomes
            // the tag text, and a "--" does not end the options. Moving i on keeps it from being
            // read a second time.
            value = arguments[++i];
        }
        if (argument == "--") {
            onlyPaths = true;
        } else if (argument == "--help" || argument == "-h") {
            // Returns at once, so a missing path or a mistake further on no longer matters; a
            // mistake before it has already been returned.
            options.Action = CliAction::Help;
            return options;
        } else if (argument == "--version") {
            options.Action = CliAction::Version;
            return options;
        } else if (argument == "--remove") {
            options.Remove = true;
        } else if (argument == "--tag1") {
            tag1 = value;
        } else if (argument == "--tag2") {
            tag2 = value;
        } else if (argument == "-r" || argument == "--recursive") {
            options.Recursive = true;
        } else if (argument == "--include") {
            if (value.empty()) return UsageError("--include needs a pattern");
            options.IncludePatterns.push_back(value);
        } else if (argument == "-j" || argument == "--jobs") {
            const std::optional<unsigned> jobs = ParseJobs(value);
            if (!jobs) {
                return UsageError(argument + " takes a whole number from 1 to " +
                                  std::to_string(kMostWorkers));
            }
            options.Jobs = *jobs;
        } else if (argument == "-n" || argument == "--dry-run") {
            options.DryRun = true;
        } else if (argument == "--diff") {
            options.Diff = true;
            // CleanBatch goes by DryRun alone when it decides whether pages are changed, so
            // without this line --diff would clean them.
            options.DryRun = true;
        } else if (argument == "--fail-on-clash") {
            options.FailOnClash = true;
        } else if (argument == "--clash-report") {
            if (value.empty()) return UsageError("--clash-report needs a file name");
            options.ClashReport = value;
        } else {
            return UsageError("unknown option " + argument);
        }
    }
    if (options.Paths.empty()) return UsageError("no file given");
    if (!options.IncludePatterns.empty() && !options.Recursive) {
        return UsageError("--include chooses files below folders: add -r");
    }
    // The test for empty text follows the cut, so that it also catches a text of which the cut
    // leaves nothing.
    options.Tag1 = tag1 ? CutAtTagEnd(*tag1) : std::string("<IMG");
    if (options.Tag1.empty()) return UsageError("--tag1 must not be empty");
    // A given Tag2 is used as it stands, even when empty; only a missing one is derived from Tag1
    // and the mode.
    if (tag2) {
        options.Tag2 = *tag2;
        return options;
    }
    // Where the window would ask the user to type a Tag2, so does the command
    // line: a guessed one would strip whatever follows a space.
    Tag2AndNote derived = Tag2AndNoteFor(options.Tag1, options.Remove);
    if (derived.AskForTag2) return UsageError("--tag1 " + options.Tag1 + " needs a --tag2");
    options.Tag2 = std::move(derived.Tag2);
    return options;
}

}  // namespace tagclean
