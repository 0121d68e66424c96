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
    dialog.hwndOwner = reinterpret_cast<HWND>(record.Owner);
    dialog.lpstrFilter = record.Filter.c_str();
    dialog.nFilterIndex = record.FilterIndex;
    dialog.lpstrFile = record.File.data();
    dialog.nMaxFile = static_cast<DWORD>(kDialogFileCapacity);
    dialog.lpstrFileTitle = record.FileTitle.data();
    dialog.nMaxFileTitle = static_cast<DWORD>(kDialogFileCapacity);
    dialog.lpstrInitialDir = record.InitialDir ? record.InitialDir->c_str() : nullptr;
    dialog.lpstrTitle = record.Title.data();
    dialog.Flags = record.Flags;
    dialog.lpstrDefExt = record.DefaultExt ? record.DefaultExt->c_str() : nullptr;
    return ::GetOpenFileNameA(&dialog) != 0;
}

}  // namespace tagclean
