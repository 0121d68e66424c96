/*
 * Runs the command-line tool as a child process and reports how it ended. Start builds the
 * argument list and forks; the child sets itself up in ExecCli while the parent gets the process
 * id. WaitFor then reaps that id and splits the status into exit code and signal. Run and PeakKiB
 * do both steps in one call and read their results from files in a temporary folder. CliProcess
 * keeps the id between the two steps, so that a caller can kill the tool midway, and sets it to -1
 * once the process is reaped.
 */
#include "faults/CliProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "support/TempFolder.h"

namespace tagclean::testing {
namespace {

constexpr uid_t kNobodyFallback = 65534;

struct Identity {
    uid_t uid;
    gid_t gid;
};

// Falls back to 65534 for both ids when the user database has no such user.
Identity Unprivileged() {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return {kNobodyFallback, kNobodyFallback};
    return {nobody->pw_uid, nobody->pw_gid};
}

// `before`, then the tool and its `arguments`, as a command line to exec.
std::vector<std::string> CommandLine(const std::vector<std::string>& arguments,
                                     std::vector<std::string> before) {
    before.emplace_back(TAGCLEAN_CLI_PATH);
    before.insert(before.end(), arguments.begin(), arguments.end());
    return before;
}

// In the child between fork and exec: only async-signal-safe calls, and
// _exit on any failure so that a broken set-up is never taken for a result.
[[noreturn]] void ExecCli(char* const* argv, const char* outPath, const char* errPath,
                          const Identity* dropTo, const char* folder) {
    // The output files are opened before the identity is dropped, so the target user needs no
    // write access to their folder.
    const int out = ::open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) {
        ::_exit(125);
    }
    if (folder != nullptr && ::chdir(folder) != 0) ::_exit(125);
    if (dropTo != nullptr) {
        // The user id goes last: once root is given up, the process could no longer change its
        // groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(dropTo->gid) != 0 ||
            ::setuid(dropTo->uid) != 0) {
            ::_exit(126);
        }
    }
    ::execv(argv[0], argv);
    ::_exit(127);
}

pid_t Start(const std::vector<std::string>& arguments, const std::string& outPath,
            const std::string& errPath, bool dropPrivileges, std::vector<std::string> before = {},
            const std::string* folder = nullptr) {
    std::vector<std::string> command = CommandLine(arguments, std::move(before));
    std::vector<char*> argv;
    // argv points into the strings of `command`, which must therefore stay unchanged until the
    // fork has copied them.
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Looked up before the fork, because getpwnam is not async-signal-safe; the child only gets a
    // pointer to the result.
    const Identity nobody = Unprivileged();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ExecCli(argv.data(), outPath.c_str(), errPath.c_str(), dropPrivileges ? &nobody : nullptr,
                folder != nullptr ? folder->c_str() : nullptr);
    }
    return pid;
}

int WaitFor(pid_t pid, int& signal) {
    int status = 0;
    // A signal handled by this process can interrupt the wait, so EINTR only starts it again.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    }
    // An exit with status 1 gives signal 0 and result 1; an end by SIGKILL gives signal 9 and
    // result -1.
    signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

uid_t UnprivilegedUid() { return ::geteuid() == 0 ? Unprivileged().uid : ::geteuid(); }

namespace {

CliRun Run(const std::vector<std::string>& arguments, bool dropPrivileges,
           const std::string* folder) {
    TempFolder outputs;
    const std::string outPath = outputs.File("stdout");
    const std::string errPath = outputs.File("stderr");
    CliRun run;
    run.exitStatus =
        WaitFor(Start(arguments, outPath, errPath, dropPrivileges, {}, folder), run.signal);
    run.out = ReadBytes(outPath);
    run.err = ReadBytes(errPath);
    return run;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments, RunAs as) {
    // Changing groups and user needs root, so for any other user the request leaves the identity
    // as it is.
    return Run(arguments, as == RunAs::Unprivileged && ::geteuid() == 0, nullptr);
}

CliRun RunCliIn(const std::string& folder, const std::vector<std::string>& arguments) {
    return Run(arguments, false, &folder);
}

long PeakKiB(const std::vector<std::string>& arguments) {
    TempFolder outputs;
    const std::string peakPath = outputs.File("peak");
    int signal = 0;
    // GNU time starts the tool from its own small process: a child of this
    // one would count this process's pages, which it shares until exec.
    const int status = WaitFor(Start(arguments, "/dev/null", "/dev/null", false,
                                     {"/usr/bin/time", "-f", "%M", "-o", peakPath}),
                               signal);
    if (status != 0) throw std::runtime_error("tagclean-cli failed under /usr/bin/time");
    return std::stol(ReadBytes(peakPath));
}

CliProcess::CliProcess(const std::vector<std::string>& arguments)
    : pid_(Start(arguments, "/dev/null", "/dev/null", false)) {}

CliProcess::~CliProcess() {
    if (pid_ > 0) {
        Kill();
        Wait();
    }
}

void CliProcess::Kill() { ::kill(pid_, SIGKILL); }

int CliProcess::Wait() {
    int signal = 0;
    const int status = WaitFor(pid_, signal);
    pid_ = -1;
    return status;
}

}  // namespace tagclean::testing
