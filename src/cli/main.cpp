#include <cstdio>
#include <string>
#include <vector>

#include "Version.h"
#include "cli/CliOptions.h"
#include "cli/TerminalHost.h"
#include "engine/CleaningRun.h"
#include "engine/ExistFile.h"
#include "engine/RunTexts.h"
#include "platform/Terminal.h"

using namespace tagclean;

namespace {

int CleanAll(const CliOptions& options) {
    FileSystem& files = SystemFileSystem();
    TerminalMessages messages;
    TerminalHost host({options.tag1, options.tag2}, StandardErrorIsTerminal() ? stderr : nullptr);
    EngineState state;
    state.RemoveTags = options.remove;
    state.TagsChanged = true;
    const CleaningContext context{state, host, files, messages};

    int status = 0;
    for (const std::string& file : options.files) {
        const bool found = FileExists(files, file);
        const bool ok = found && CleanFile(file, context);
        std::printf("%s %s\n", ParseResultLead(ok), file.c_str());
        std::fflush(stdout);
        if (!found) std::fprintf(stderr, "%s: File not found.\n", file.c_str());
        if (!ok) status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const CliOptions options = ParseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (options.action) {
        case CliOptions::Action::Help:
            std::fputs(kCliUsage, stdout);
            return 0;
        case CliOptions::Action::Version:
            std::puts("tagclean-cli " TAGCLEAN_VERSION_TEXT);
            return 0;
        case CliOptions::Action::UsageError:
            std::fprintf(stderr, "tagclean-cli: %s\n%s", options.error.c_str(), kCliUsage);
            return 2;
        case CliOptions::Action::Clean:
            break;
    }
    return CleanAll(options);
}
