#include <cstdio>
#include <string>
#include <vector>

#include "Version.h"
#include "cli/CleanBatch.h"
#include "cli/CliName.h"
#include "cli/CliOptions.h"
#include "cli/ExitStatus.h"
#include "platform/OutOfMemory.h"
#include "platform/Terminal.h"

using namespace tagclean;

namespace {

int Run(const std::vector<std::string>& arguments) {
    const CliOptions options = ParseCliOptions(arguments);
    switch (options.Action) {
        case CliAction::Help:
            std::fputs(kCliUsage, stdout);
            return kExitDone;
        case CliAction::Version:
            std::puts("tagclean-cli " TAGCLEAN_VERSION_TEXT);
            return kExitDone;
        case CliAction::UsageError:
            return TellUsageError(stderr, options.Error);
        case CliAction::Clean:
            break;
    }
    return CleanBatch(options, SystemFileSystem(),
                      {stdout, stderr, StandardErrorIsTerminal() ? stderr : nullptr});
}

// The tool wanted more memory than there was outside any page (to walk a
// folder, or to find the clashes of a large site): each page is whole, as
// its line said, and the run failed.
int TellOutOfMemory() noexcept {
    try {
        std::fprintf(stderr, "%s%s\n", kCliPrefix.data(), FailureText(OutOfMemoryError()).c_str());
    } catch (...) {  // Not even the words had room: the status says it alone.
    }
    return kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    // Each report is flushed whole; whatever is left goes out at the exit.
    BufferUntilFlushed(stdout);
    BufferUntilFlushed(stderr);
    const Utf8Console console;
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (...) {
        return TellOutOfMemory();
    }
}
