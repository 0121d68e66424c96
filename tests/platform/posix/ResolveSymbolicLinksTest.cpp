// Where a name leads through POSIX symbolic links: every link on the way is
// resolved, in the last step or a folder's, relative or absolute, one after
// another; a link that leads nowhere fails with the system's reason.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/FileSystem.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

struct LinkCase {
    const char* name;
    std::function<void(const TempFolder&)> arrange;
    const char* named;  // inside the folder
    int error;          // the system's, or 0 where it leads to the file
};

void Link(const TempFolder& folder, const char* name, const fs::path& target) {
    fs::create_symlink(target, folder.File(name));
}

const LinkCase kLinkCases[] = {
    {"PlainFile", [](const TempFolder&) {}, "real/t.htm", 0},
    {"RelativeLink", [](const TempFolder& f) { Link(f, "l.htm", "real/t.htm"); }, "l.htm", 0},
    {"AbsoluteLink", [](const TempFolder& f) { Link(f, "l.htm", f.File("real/t.htm")); }, "l.htm",
     0},
    {"ChainOfLinks",
     [](const TempFolder& f) {
         Link(f, "l.htm", "m.htm");
         Link(f, "m.htm", "real/t.htm");
     },
     "l.htm", 0},
    {"LinkedFolder", [](const TempFolder& f) { Link(f, "d", "real"); }, "d/t.htm", 0},
    // ".." after a link leaves the folder the link leads to, not the link's own.
    {"UpFromALinkedFolder",
     [](const TempFolder& f) {
         fs::create_directories(f.File("deep/er"));
         Link(f, "d", "deep/er");
         fs::create_directory(f.File("deep/real"));
         fs::rename(f.File("real/t.htm"), f.File("deep/real/t.htm"));
         fs::remove(f.File("real"));
         Link(f, "real", "deep/real");
     },
     "d/../real/t.htm", 0},
    {"DanglingLink", [](const TempFolder& f) { Link(f, "l.htm", "real/gone.htm"); }, "l.htm",
     ENOENT},
    {"LoopOfLinks",
     [](const TempFolder& f) {
         Link(f, "l.htm", "m.htm");
         Link(f, "m.htm", "l.htm");
     },
     "l.htm", ELOOP},
    {"BackslashIsALetter", [](const TempFolder&) {}, "real\\t.htm", ENOENT},
};

class ResolveSymbolicLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ResolveSymbolicLinks, LeadsToTheFileItself) {
    const LinkCase& c = GetParam();
    TempFolder folder;
    fs::create_directory(folder.File("real"));
    testing::WriteBytes(folder.File("real/t.htm"), "x");
    c.arrange(folder);

    std::string resolved;
    SystemError error;
    const bool ok = SystemFileSystem().ResolveLinks(folder.File(c.named), resolved, error);

    if (c.error != 0) {
        EXPECT_FALSE(ok) << resolved;
        EXPECT_EQ(error.Code, c.error) << error.Description;
        return;
    }
    ASSERT_TRUE(ok) << error.Description;
    // The same file, by an absolute path of which no step is a link.
    EXPECT_TRUE(fs::equivalent(resolved, folder.File(c.named))) << resolved;
    EXPECT_TRUE(fs::path(resolved).is_absolute()) << resolved;
    fs::path step;
    for (const fs::path& part : fs::path(resolved)) {
        step /= part;
        EXPECT_FALSE(fs::is_symlink(step)) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ResolveSymbolicLinks, ::testing::ValuesIn(kLinkCases),
                         testing::CaseName());

}  // namespace
}  // namespace tagclean
