/*
 * Turns a request into the record of the system's open-file dialog, runs the dialog through an
 * interface, and reads the choice back from the record's buffers. AskForHtmlFile builds the
 * request for pages and calls ShowOpenFileDialog, which has MakeOpenFileRecord fill the record.
 * The texts go in and come out through buffers of fixed size, so long ones are cut.
 */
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
    record.owner = request.owner;
    record.filter = request.filter;
    record.file = BufferHolding(fileName, kDialogFileCapacity);
    record.fileTitle = BufferHolding("", kDialogFileCapacity);
    // An empty folder leaves the field unset, which is different from setting it to an empty text.
    if (!request.initialDir.empty()) record.initialDir = request.initialDir;
    const std::string_view title =
        request.dialogTitle == "#A#O" ? std::string_view("Open") : request.dialogTitle;
    record.title = BufferHolding(title, kDialogTitleCapacity);
    record.flags = FlagsFor(request.mustExist, request.multiSelect);
    if (!request.defaultExt.empty()) record.defaultExt = request.defaultExt;
    return record;
}

std::string ShowOpenFileDialog(OpenFileDialogRunner& dialog, const OpenFileRequest& request,
                               std::string& fileName) {
    if (fileName.size() > kDialogFileCapacity) fileName.resize(kDialogFileCapacity);
    OpenFileRecord record = MakeOpenFileRecord(request, fileName);
    // An answer of true with an empty file buffer counts as no choice, and `fileName` then keeps
    // the caller's text.
    if (!dialog.Run(record) || record.file.front() == '\0') return {};
    fileName = UpToFirstNul(record.fileTitle);
    return UpToFirstNul(record.file);
}

std::string AskForHtmlFile(OpenFileDialogRunner& dialog, std::uintptr_t owner,
                           const std::string& seed) {
    using namespace std::string_literals;
    OpenFileRequest request;
    request.owner = owner;
    std::string patterns;
    for (const std::string_view pattern : kPagePatterns) {
        if (!patterns.empty()) patterns += ';';
        patterns += pattern;
    }
    // The `s` suffix keeps the NULs, at which a plain literal would end. With patterns a and b
    // this gives "File HTML (a;b)", NUL, "a;b", NUL, NUL.
    request.filter = "File HTML (" + patterns + ")\0"s + patterns + "\0\0"s;
    request.dialogTitle = "Choose the HTML File to edit";
    request.mustExist = true;
    std::string fileName = seed;  // the bare name written back is not wanted
    return ShowOpenFileDialog(dialog, request, fileName);
}

}  // namespace tagclean
