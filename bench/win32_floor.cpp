// The floors a Windows batch is measured against, over every .htm page of a
// tree, page by page:
//   tagclean-floor read FOLDER      reads each page (CreateFile, ReadFile)
//   tagclean-floor rewrite FOLDER   rewrites each page durably: reads it,
//       writes a copy beside it, FlushFileBuffers, CreateHardLink for the
//       backup, MoveFileEx over the page with MOVEFILE_WRITE_THROUGH.
// It cleans nothing: it is what any tool that puts its result on the disk
// before it reports success must pay. Not a test.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/Handles.h"

using namespace tagclean;

namespace {

void FindPages(const std::wstring& folder, std::vector<std::wstring>& pages) {
    WIN32_FIND_DATAW entry;
    UniqueFindHandle find(::FindFirstFileW((folder + L"\\*").c_str(), &entry));
    if (!find) return;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            FindPages(path, pages);
        } else if (name.size() > 4 && name.compare(name.size() - 4, 4, L".htm") == 0) {
            pages.push_back(path);
        }
    } while (::FindNextFileW(find.get(), &entry));
}

bool ReadPage(const std::wstring& page, std::vector<char>& bytes) {
    UniqueFileHandle file(::CreateFileW(page.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) return false;
    bytes.clear();
    char chunk[65536];
    DWORD got = 0;
    while (::ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return true;
}

bool RewritePage(const std::wstring& page, const std::vector<char>& bytes) {
    const std::wstring copy = page + L".tmp";
    {
        UniqueFileHandle file(::CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        DWORD wrote = 0;
        if (!::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &wrote,
                         nullptr) ||
            !::FlushFileBuffers(file.get())) {
            return false;
        }
    }
    const std::wstring backup = page.substr(0, page.size() - 4) + L".bak";
    return ::CreateHardLinkW(backup.c_str(), page.c_str(), nullptr) &&
           ::MoveFileExW(copy.c_str(), page.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const bool rewrite = argc == 3 && std::wstring(argv[1]) == L"rewrite";
    if (argc != 3 || (!rewrite && std::wstring(argv[1]) != L"read")) {
        std::fputs("usage: tagclean-floor read|rewrite FOLDER\n", stderr);
        return 2;
    }
    std::vector<std::wstring> pages;
    FindPages(argv[2], pages);
    std::vector<char> bytes;
    for (const std::wstring& page : pages) {
        if (!ReadPage(page, bytes) || (rewrite && !RewritePage(page, bytes))) {
            std::fwprintf(stderr, L"tagclean-floor: %ls: error %lu\n", page.c_str(),
                          ::GetLastError());
            return 1;
        }
    }
    return 0;
}
