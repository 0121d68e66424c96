#include "shell/FileDialog.h"

#include <algorithm>
#include <string_view>

#include "batch/SiteWalk.h"

namespace tagclean {
namespace {

std::vector<char> BufferHolding(std::string_view text, std::size_t capacity) {
    std::vector<char> buffer(capacity + 1, '\0');
    // At most `capacity` bytes are copied, so the last byte of the buffer stays NUL.
    std::copy_n(text.begin(), std::min(text.size(), capacity), buffer.begin());
    return buffer;
}

std::string UpToFirstNul(const std::vector<char>& buffer) {
    return std::string(buffer.begin(), std::find(buffer.begin(), buffer.end(), '\0'));
}

std::uint32_t FlagsFor(bool mustExist, bool multiSelect) {
    std::uint32_t flags = kOfnHideReadOnly;
    if (mustExist) flags |= kOfnPathMustExist | kOfnFileMustExist;
    // Without the Explorer flag, Windows shows its old-style dialog for a multiple selection.
    if (multiSelect) flags |= kOfnExplorer | kOfnAllowMultiSelect;
    return flags;
}

}  // namespace

OpenFileRecord MakeOpenFileRecord(const OpenFileRequest& request, const std::string& fileName) {
    OpenFileRecord record;
    record.Owner = request.Owner;
    record.Filter = request.Filter;
    record.File = BufferHolding(fileName, kDialogFileCapacity);
    record.FileTitle = BufferHolding("", kDialogFileCapacity);
    if (!request.InitialDir.empty()) record.InitialDir = request.InitialDir;
    const std::string_view title =
        request.DialogTitle == "#A#O" ? std::string_view("Open") : request.DialogTitle;
    record.Title = BufferHolding(title, kDialogTitleCapacity);
    record.Flags = FlagsFor(request.MustExist, request.MultiSelect);
    if (!request.DefaultExt.empty()) record.DefaultExt = request.DefaultExt;
    return record;
}

std::string ShowOpenFileDialog(OpenFileDialogRunner& dialog, const OpenFileRequest& request,
                               std::string& fileName) {
    if (fileName.size() > kDialogFileCapacity) fileName.resize(kDialogFileCapacity);
    OpenFileRecord record = MakeOpenFileRecord(request, fileName);
    if (!dialog.Run(record) || record.File.front() == '\0') return {};
    fileName = UpToFirstNul(record.FileTitle);
    return UpToFirstNul(record.File);
}

std::string AskForHtmlFile(OpenFileDialogRunner& dialog, std::uintptr_t owner,
                           const std::string& seed) {
    using namespace std::string_literals;
    OpenFileRequest request;
    request.Owner = owner;
    std::string patterns;
    for (const std::string_view pattern : kPagePatterns) {
        if (!patterns.empty()) patterns += ';';
        patterns += pattern;
    }
    request.Filter = "File HTML (" + patterns + ")\0"s + patterns + "\0\0"s;
    request.DialogTitle = "Choose the HTML File to edit";
    request.MustExist = true;
    std::string fileName = seed;  // the bare name written back is not wanted
    return ShowOpenFileDialog(dialog, request, fileName);
}

}  // namespace tagclean
