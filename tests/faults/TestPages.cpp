/*
 * Builds test pages from a row counter alone, runs one through the engine in a scratch folder for
 * the expected bytes, and names which whole state some found bytes match.
 */
#include "faults/TestPages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/CleaningRun.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

namespace tagclean::testing {

std::string MakePage(std::size_t size) {
    std::string page = "<HTML><BODY>\n";
    // The size is checked before each row, so the last row may overshoot it; a size of 13 or less
    // gives no rows.
    for (std::size_t row = 0; page.size() < size; ++row) {
        const std::string n = std::to_string(row);
        page += "<P>Row " + n + " of the gallery, with some words around the pictures.</P>\n";
        page += "<IMG SRC=\"images/row" + n + "/a.gif\" ALT=\"a\"> <img src=pics\\" + n +
                "\\b.png width=3>\n";
        if (row % 7 == 0) page += "<IMG ALT=\"split\"\nSRC='C:\\site\\x" + n + ".jpg'>\n";
    }
    return page + "</BODY></HTML>\n";
}

std::string CleanedByEngine(const std::string& bytes) {
    TempFolder scratch;
    const std::string path = scratch.File("page.htm");
    WriteNewFile(path, bytes);
    RecordingProgress progress;
    EngineState state;
    EXPECT_TRUE(IsCleaned(CleanFile(path, CleaningContext{state, progress, SystemFileSystem()})));
    return ReadBytes(path);
}

void WriteNewFile(const std::string& path, const std::string& bytes) {
    // Removing a path that does not exist is no error, so a first write works too.
    std::filesystem::remove(path);
    WriteBytes(path, bytes);
}

std::string WhichState(const std::string& bytes, const std::string& old,
                       const std::string& cleaned) {
    // Where cleaning changes nothing both comparisons hold, and "old" wins.
    if (bytes == old) return "old";
    if (bytes == cleaned) return "cleaned";
    return "torn (" + std::to_string(bytes.size()) + " bytes)";
}

}  // namespace tagclean::testing
