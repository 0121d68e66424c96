#pragma once

#include <string>

#include "platform/FileSystem.h"
#include "setup/Clock.h"
#include "setup/ErrorLog.h"
#include "setup/ProgramFile.h"

namespace tagclean::setup {

// The error log as a text file beside the program (TAGCLEAN.log), one line
// appended per entry. The file is opened and closed for every entry, so no
// handle stays open between them.
class ErrorLogFile final : public ErrorLog {
  public:
    ErrorLogFile(FileSystem& files, Clock& clock, std::string appTitle, ProgramFile program);

    // Appends one line. A missing log folder is created first (its last
    // level only). Any failure loses the entry without a word.
    void LogError(const std::string& context, const std::string& message, std::int32_t errorNumber,
                  const std::string& origin) override;

    // Empty until the first entry; then the program's folder with a "\" at
    // its end, and the executable's base name in upper case + ".log".
    const std::string& LogFolder() const { return folder_; }
    const std::string& LogFileName() const { return fileName_; }

  private:
    FileSystem& files_;
    Clock& clock_;
    std::string appTitle_;
    ProgramFile program_;
    std::string folder_;
    std::string fileName_;
};

}  // namespace tagclean::setup
