// Starts a program with its whole command line exactly as given, for the
// window tests: Wine's own start would put quotes around a command line of
// blanks.
//   StartRaw PROGRAM "COMMAND LINE"
// Waits for the program and answers its exit code. The program belongs to a
// job that ends with this process, so a test that ends the starter leaves no
// program behind.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/Handles.h"

int main(int argc, char** argv) {
    using namespace tagclean;
    if (argc != 3) {
        std::fprintf(stderr, "usage: StartRaw PROGRAM \"COMMAND LINE\"\n");
        return 2;
    }
    const UniqueKernelObject job(::CreateJobObjectA(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!job || !::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                                           sizeof limits)) {
        std::fprintf(stderr, "no job object: %lu\n", ::GetLastError());
        return 2;
    }
    std::string commandLine = argv[2];
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(argv[1], commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                          nullptr, nullptr, &startup, &started)) {
        std::fprintf(stderr, "CreateProcessA failed: %lu\n", ::GetLastError());
        return 2;
    }
    const UniqueKernelObject process(started.hProcess);
    const UniqueKernelObject thread(started.hThread);
    ::AssignProcessToJobObject(job.get(), process.get());
    ::ResumeThread(thread.get());
    ::WaitForSingleObject(process.get(), INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.get(), &code);
    return static_cast<int>(code);
}
