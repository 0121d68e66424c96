#include <cstdio>
#include <string>
#include <vector>

#include "Version.h"
#include "cli/CleanBatch.h"
#include "cli/CliOptions.h"
#include "platform/Terminal.h"

using namespace tagclean;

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
            return TellUsageError(stderr, options.error);
        case CliOptions::Action::Clean:
            break;
    }
    return CleanBatch(options, SystemFileSystem(),
                      {stdout, stderr, StandardErrorIsTerminal() ? stderr : nullptr});
}
