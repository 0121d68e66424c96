// The preview's diff is meant for patch: applied to copies of the pages, it
// must give the cleaned content with every line keeping its own line end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/UnifiedDiff.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Lines as the engine takes them: a line ends at CR LF, LF or a lone CR.
std::vector<PageLine> SplitLines(const std::string& bytes) {
    std::vector<PageLine> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        const bool crLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        lines.push_back({bytes.substr(start, i - start), crLf ? "\r\n" : bytes.substr(i, 1)});
        if (crLf) ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back({bytes.substr(start), ""});
    return lines;
}

// A stand-in for the cleaning: the folder "pics/" goes wherever it stands.
std::string Stripped(std::string text) {
    for (std::size_t at = text.find("pics/"); at != std::string::npos; at = text.find("pics/")) {
        text.erase(at, 5);
    }
    return text;
}

struct PatchCase {
    const char* name;
    std::string page;
};

// Pages long enough for several hunks, with the line ends users' pages have.
std::string Page(const char* end, bool endAtLast) {
    std::string page;
    for (int i = 0; i < 40; ++i) {
        page += i % 9 == 4 ? "<IMG SRC=\"pics/p" + std::to_string(i) + ".gif\">"
                           : "text " + std::to_string(i);
        if (i < 39 || endAtLast) page += end;
    }
    return page;
}

const PatchCase kPatchCases[] = {
    {"CrLfPage", Page("\r\n", true)},
    {"LfPage", Page("\n", true)},
    {"LastLineWithoutEnd", Page("\n", false) + "<IMG SRC=\"pics/last.gif\">"},
    {"MixedEnds", "a\r\n<IMG SRC=\"pics/a.gif\">\nb\n<IMG SRC=\"pics/b.gif\">\r\nc\r\n"},
    {"FirstLineChanged", "<IMG SRC=\"pics/a.gif\">\r\n" + Page("\r\n", true)},
};

class DiffPatchTable : public ::testing::TestWithParam<PatchCase> {};

TEST_P(DiffPatchTable, PatchGivesTheCleanedContent) {
    const std::string& page = GetParam().page;
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "site" / "my pages");
    // Two pages in one diff, so that patch passes over the summary between them.
    const std::vector<std::string> names = {"site/my pages/p.htm", "site/q.htm"};
    std::string diff;
    std::string expected;
    for (const std::string& name : names) {
        WriteBytes(folder.File(name), page);
        const std::vector<PageLine> oldLines = SplitLines(page);
        std::vector<std::string> newLines;
        expected.clear();
        for (const PageLine& line : oldLines) {
            newLines.push_back(Stripped(line.text));
            expected += newLines.back() + line.end;
        }
        diff += UnifiedDiff(name, oldLines, newLines).Text();
    }
    WriteBytes(folder.File("changes.diff"), diff);

    const std::string command = "cd '" + folder.Path().string() +
                                "' && patch -p0 --batch --silent --no-backup-if-mismatch "
                                "<changes.diff >patch.out 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadBytes(folder.File("patch.out")) << diff;
    for (const std::string& name : names) {
        EXPECT_EQ(ReadBytes(folder.File(name)), expected) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, DiffPatchTable, ::testing::ValuesIn(kPatchCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
