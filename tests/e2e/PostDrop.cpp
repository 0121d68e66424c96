// Drops files and folders on a window, for the window tests: there is no
// Explorer to drag from.
//   PostDrop WINDOW-CLASS PATH...
// Posts WM_DROPFILES to the top-level window of that class, as a drag and
// drop would: a DROPFILES block with the paths as wide names, placed in the
// window's own process, whose address is the HDROP. The block stays there:
// the receiver's DragFinish is told to free it, and a test's program ends
// soon after. Exit status 0 when the drop was posted, 2 on any failure.
#include <windows.h>
// After windows.h, which they need; shlobj.h has DROPFILES.
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/Handles.h"

namespace {

struct LocalFreeDeleter {
    void operator()(wchar_t** arguments) const { ::LocalFree(arguments); }
};

// The DROPFILES header, then each path with its NUL, then the NUL that ends
// the list.
std::vector<char> DropBlock(wchar_t** paths, int count) {
    std::wstring names;
    for (int i = 0; i < count; ++i) {
        names += paths[i];
        names += L'\0';
    }
    names += L'\0';
    DROPFILES header{};
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    std::vector<char> block(sizeof header + names.size() * sizeof(wchar_t));
    std::memcpy(block.data(), &header, sizeof header);
    std::memcpy(block.data() + sizeof header, names.data(), names.size() * sizeof(wchar_t));
    return block;
}

int Fail(const char* what) {
    std::fprintf(stderr, "PostDrop: %s failed: %lu\n", what, ::GetLastError());
    return 2;
}

}  // namespace

int main() {
    using namespace tagclean;
    int count = 0;
    const std::unique_ptr<wchar_t*, LocalFreeDeleter> arguments(
        ::CommandLineToArgvW(::GetCommandLineW(), &count));
    if (!arguments || count < 3) {
        std::fprintf(stderr, "usage: PostDrop WINDOW-CLASS PATH...\n");
        return 2;
    }
    const HWND window = ::FindWindowW(arguments.get()[1], nullptr);
    if (window == nullptr) return Fail("FindWindowW");
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    const UniqueKernelObject process(
        ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId));
    if (!process) return Fail("OpenProcess");

    const std::vector<char> block = DropBlock(arguments.get() + 2, count - 2);
    void* const remote = ::VirtualAllocEx(process.get(), nullptr, block.size(),
                                          MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr) return Fail("VirtualAllocEx");
    if (!::WriteProcessMemory(process.get(), remote, block.data(), block.size(), nullptr)) {
        return Fail("WriteProcessMemory");
    }
    if (!::PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0)) {
        return Fail("PostMessageW");
    }
    return 0;
}
