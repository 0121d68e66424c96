#include "setup/ErrorLogFile.h"

#include "platform/GivenName.h"
#include "platform/LetterCase.h"
#include "platform/PathNames.h"
#include "setup/LogLine.h"

namespace tagclean::setup {

ErrorLogFile::ErrorLogFile(FileSystem& files, Clock& clock, std::string appTitle,
                           ProgramFile program)
    : files_(files), clock_(clock), appTitle_(std::move(appTitle)), program_(std::move(program)) {}

void ErrorLogFile::LogError(const std::string& context, const std::string& message,
                            std::int32_t errorNumber, const std::string& origin) {
    if (folder_.empty()) folder_ = program_.Folder;
    folder_ = WithBackslash(folder_);
    if (fileName_.empty()) fileName_ = UpperCase(program_.BaseName) + ".log";

    SystemError error;
    // The folder is made by its full name: changing to its drive's root
    // first would leave the whole process there, and every relative name
    // given later would lead elsewhere.
    if (!GivenFolderExists(files_, folder_) && !files_.CreateFolder(folder_, error)) return;
    const std::unique_ptr<OutputFile> file = files_.OpenForAppend(folder_ + fileName_, error);
    if (!file) return;
    const LogStamp stamp{clock_.Now(), clock_.DateSeparator(), clock_.TimeSeparator()};
    const std::string line = LogLine(appTitle_, stamp, {context, message, errorNumber, origin});
    file->Write(line.data(), line.size(), error);
}

}  // namespace tagclean::setup
