#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tagclean::testing {

// How a tagclean-cli process ended and what it printed.
struct CliRun {
    int exitStatus = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string out;
    std::string err;
};

enum class RunAs { Self, Unprivileged };

// Runs the tagclean-cli built beside this suite with `arguments` and waits
// for it. RunAs::Unprivileged runs it as the user "nobody" when this process
// is root, whom permission bits do not stop; otherwise as this user.
CliRun RunCli(const std::vector<std::string>& arguments, RunAs as = RunAs::Self);
// The same, started in the working folder `folder`: for relative paths, as
// patch takes them from a diff.
CliRun RunCliIn(const std::string& folder, const std::vector<std::string>& arguments);

// Runs tagclean-cli with `arguments` as RunCli does, output discarded, and
// answers its peak resident memory in KiB. Throws when it fails.
long PeakKiB(const std::vector<std::string>& arguments);

// The user id that RunAs::Unprivileged runs as, for files it must own.
uid_t UnprivilegedUid();

// A tagclean-cli process started and not yet waited for; its output is
// discarded. Killed on destruction unless waited for.
class CliProcess {
  public:
    explicit CliProcess(const std::vector<std::string>& arguments);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    void Kill();
    // Waits for the end; answers the exit status, or -1 when a signal ended it.
    int Wait();

  private:
    pid_t pid_ = -1;
};

}  // namespace tagclean::testing
