#include "shell/win32/Win32OpenFileDialog.h"

#include <windows.h>
// Needs the types of windows.h.
#include <commdlg.h>

namespace tagclean {

// The record's flags are handed over as they are.
static_assert(kOfnHideReadOnly == OFN_HIDEREADONLY);
static_assert(kOfnAllowMultiSelect == OFN_ALLOWMULTISELECT);
static_assert(kOfnPathMustExist == OFN_PATHMUSTEXIST);
static_assert(kOfnFileMustExist == OFN_FILEMUSTEXIST);
static_assert(kOfnExplorer == OFN_EXPLORER);

bool Win32OpenFileDialog::Run(OpenFileRecord& record) {
    OPENFILENAMEA dialog{};
    // The record without the fields that later versions added.
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    dialog.hwndOwner = reinterpret_cast<HWND>(record.owner);
    dialog.lpstrFilter = record.filter.c_str();
    dialog.nFilterIndex = record.filterIndex;
    dialog.lpstrFile = record.file.data();
    dialog.nMaxFile = static_cast<DWORD>(kDialogFileCapacity);
    dialog.lpstrFileTitle = record.fileTitle.data();
    dialog.nMaxFileTitle = static_cast<DWORD>(kDialogFileCapacity);
    dialog.lpstrInitialDir = record.initialDir ? record.initialDir->c_str() : nullptr;
    dialog.lpstrTitle = record.title.data();
    dialog.Flags = record.flags;
    dialog.lpstrDefExt = record.defaultExt ? record.defaultExt->c_str() : nullptr;
    return ::GetOpenFileNameA(&dialog) != 0;
}

}  // namespace tagclean
