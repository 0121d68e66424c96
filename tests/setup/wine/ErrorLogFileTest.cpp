#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/FileSystem.h"
#include "platform/PathNames.h"
#include "platform/win32/Handles.h"
#include "platform/win32/ModulePath.h"
#include "setup/ErrorLogFile.h"
#include "setup/win32/Win32Clock.h"

namespace tagclean::setup {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// `text` matched literally inside a regular expression.
std::string Literal(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\/])");
    return std::regex_replace(text, special, R"(\$&)");
}

// One test only: every entry goes to the one log of this test program.
TEST(ErrorLogFile, IsCreatedBesideTheProgramAndAppendedTo) {
    const std::string folder = ModuleFolder(nullptr);
    const ProgramFile program{folder, ProgramBaseName(ModulePath(nullptr))};
    const std::string path = folder + "\\TAGCLEAN_SETUP_WINE_TESTS.log";
    ::DeleteFileA(path.c_str());
    Win32Clock clock;

    {
        ErrorLogFile log(SystemFileSystem(), clock, "Tag Cleaner", program);
        log.LogError("Call SaveRegValue", "first", 5, "");
        EXPECT_EQ(log.LogFolder(), folder + "\\");
        EXPECT_EQ(log.LogFileName(), "TAGCLEAN_SETUP_WINE_TESTS.log");
        log.LogError("Call SaveRegValue", "second", 0, "Startup");
    }
    {
        ErrorLogFile laterRun(SystemFileSystem(), clock, "Tag Cleaner", program);
        laterRun.LogError("Call SaveRegValue", "third", -2147024891, "");
    }

    const std::string date = Literal(clock.DateSeparator());
    const std::string time = Literal(clock.TimeSeparator());
    const std::string stamp =
        R"(\d\d)" + date + R"(\d\d)" + date + R"(\d{4} \d\d)" + time + R"(\d\d)" + time + R"(\d\d)";
    const std::regex lines("Tag Cleaner;; " + stamp +
                           R"(;; \(Call SaveRegValue\);; \[ first;; Err=5 \]\r\n)"
                           "Tag Cleaner;; " +
                           stamp +
                           R"(;; Startup;; \(Call SaveRegValue\);; \[ second \]\r\n)"
                           "Tag Cleaner;; " +
                           stamp +
                           R"(;; \(Call SaveRegValue\);; \[ third;; Err=-2147024891 \]\r\n)");
    const std::string written = ReadAll(path);
    EXPECT_TRUE(std::regex_match(written, lines)) << written;

    // A log that another program holds locked loses the entry without a
    // word. A read-only log cannot stand in for it under Wine run by root,
    // which writes to it all the same.
    {
        const UniqueFileHandle locked(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr,
                                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(locked) << ::GetLastError();
        ErrorLogFile refused(SystemFileSystem(), clock, "Tag Cleaner", program);
        refused.LogError("Call SaveRegValue", "lost", 5, "");
    }
    EXPECT_EQ(ReadAll(path), written);

    ::DeleteFileA(path.c_str());
}

std::string CurrentFolder() {
    char folder[MAX_PATH] = {};
    const DWORD length = ::GetCurrentDirectoryA(MAX_PATH, folder);
    return std::string(folder, length);
}

// A program folder that is gone: the log makes it again by its full name and
// the process stays in its own current folder.
TEST(ErrorLogFile, MakesAMissingFolderWithoutMovingTheProcess) {
    char temp[MAX_PATH] = {};
    ASSERT_NE(::GetTempPathA(MAX_PATH, temp), 0u);
    const std::string folder = std::string(temp) + "tagclean-log-folder";
    const std::string path = folder + "\\TAGCLEAN.log";
    ::DeleteFileA(path.c_str());
    ::RemoveDirectoryA(folder.c_str());
    const std::string before = CurrentFolder();

    Win32Clock clock;
    ErrorLogFile log(SystemFileSystem(), clock, "Tag Cleaner", {folder, "tagclean"});
    log.LogError("Call SaveRegValue", "message", 0, "");

    EXPECT_EQ(CurrentFolder(), before);
    EXPECT_NE(ReadAll(path).find("[ message ]\r\n"), std::string::npos);
    ::DeleteFileA(path.c_str());
    ::RemoveDirectoryA(folder.c_str());
}

}  // namespace
}  // namespace tagclean::setup
