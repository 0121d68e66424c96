#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tagclean {

// What tagclean-cli is asked to do.
enum class CliAction { Clean, Help, Version, UsageError };

// What the command line of tagclean-cli asks for.
struct CliOptions {
    CliAction Action = CliAction::Clean;
    std::string Tag1;  // "<IMG" unless given
    std::string Tag2;  // given, or what the window would put beside tag1
    bool Remove = false;
    bool Recursive = false;
    std::vector<std::string> IncludePatterns;  // taken besides the window's filter
    unsigned Jobs = 0;                         // 0: DefaultWorkers()
    bool DryRun = false;                       // also set by --diff
    bool Diff = false;
    bool FailOnClash = false;
    std::string ClashReport;         // --clash-report FILE; empty for none
    std::vector<std::string> Paths;  // files, and with `Recursive` folders
    std::string Error;               // for UsageError
};

// Reads `arguments` (without the program name). Tag1 is taken as the main
// window takes a Tag1 that the user leaves; without --tag2, Tag2 follows from
// Tag1 and the mode by the window's own table, and where the window would ask
// for a Tag2, a missing --tag2 is a usage error. Whether a path is a folder is
// not looked at here.
CliOptions ParseCliOptions(const std::vector<std::string>& arguments);

extern const char* const kCliUsage;

// Tells a usage error on `err`: its reason, then, in place of the whole usage
// text that would scroll the reason away, the GNU tools' line that points to
// --help. Answers kExitUsageError.
int TellUsageError(std::FILE* err, const std::string& reason);

}  // namespace tagclean
