#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tagclean {

inline constexpr std::uint32_t kOfnHideReadOnly = 0x4;
inline constexpr std::uint32_t kOfnAllowMultiSelect = 0x200;
inline constexpr std::uint32_t kOfnPathMustExist = 0x800;
inline constexpr std::uint32_t kOfnFileMustExist = 0x1000;
inline constexpr std::uint32_t kOfnExplorer = 0x80000;

inline constexpr std::size_t kDialogFileCapacity = 32500;
inline constexpr std::size_t kDialogTitleCapacity = 255;

// The values of the open-file dialog's record (OPENFILENAMEA). Each buffer
// holds one NUL more than its capacity, so that a text that fills it is
// still ended.
struct OpenFileRecord {
    std::uintptr_t Owner = 0;
    // Pairs of description and pattern, each ended by a NUL, the whole by a second.
    std::string Filter;
    std::uint32_t FilterIndex = 1;
    std::vector<char> File;       // kDialogFileCapacity + 1, the initial file at its start
    std::vector<char> FileTitle;  // kDialogFileCapacity + 1, all NUL
    std::optional<std::string> InitialDir;
    std::vector<char> Title;  // kDialogTitleCapacity + 1
    std::uint32_t Flags = 0;
    std::optional<std::string> DefaultExt;
};

// Runs the system's open-file dialog on the record (GetOpenFileNameA) and
// answers what the call answered: true when the user chose a file.
class OpenFileDialogRunner {
  public:
    virtual ~OpenFileDialogRunner() = default;
    virtual bool Run(OpenFileRecord& record) = 0;
};

struct OpenFileRequest {
    std::uintptr_t Owner = 0;
    std::string Filter;
    // "#A#O" stands for the title "Open".
    std::string DialogTitle;
    std::string InitialDir;  // used only when not empty
    std::string DefaultExt;  // used only when not empty
    bool MustExist = false;
    bool MultiSelect = false;
};

// Fills the record for `request`, with `fileName` shown at first.
OpenFileRecord MakeOpenFileRecord(const OpenFileRequest& request, const std::string& fileName);

// Shows the dialog and answers the full path chosen, or "" when the user
// cancelled or the call failed. `fileName` is cut to the buffer's capacity
// (even on cancel); after a choice it holds the chosen name without its folder.
std::string ShowOpenFileDialog(OpenFileDialogRunner& dialog, const OpenFileRequest& request,
                               std::string& fileName);

// Asks for an HTML file to clean, starting at `seed`; "" when nothing was chosen.
std::string AskForHtmlFile(OpenFileDialogRunner& dialog, std::uintptr_t owner,
                           const std::string& seed);

}  // namespace tagclean
