// Every name and every path length through the file layer, on a real disk: a
// page named in another script or with an emoji, and one whose path is longer
// than the 260 characters of Windows' usual form, is made, listed, read,
// linked, replaced and found where it lies, each under the name it was given.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/FileNameKey.h"
#include "platform/FileSystem.h"
#include "platform/PathNames.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::TempFolder;

struct NameCase {
    const char* name;
    const char* folder;  // made below the test's folder
    const char* page;
    std::size_t longerThan;  // the page's path, in bytes
};

// Folders of 50 characters, nested until the page lies past 300.
constexpr const char* kDeep = "a folder whose name is fifty characters long 0001";

const NameCase kNames[] = {
    {"Accented", "café", "résumé.htm", 0},
    {"Greek", "Ελλάδα", "σελίδα.htm", 0},
    {"Japanese", "日本語", "ページ.htm", 0},
    {"Emoji", "😀", "🎉.html", 0},
    {"DeeperThanWindowsUsualForm", kDeep, "page.htm", 330},
};

class NamesAndLengths : public ::testing::TestWithParam<NameCase> {
  protected:
    // Makes the case's folder, nested where it must lie deep; its path.
    std::string MakeFolder() {
        const NameCase& c = GetParam();
        std::string folder = temp_.Path().string();
        do {
            folder = JoinPath(folder, c.folder);
            SystemError error;
            EXPECT_TRUE(files_.CreateFolder(folder, error)) << folder << ": " << error.Description;
        } while (folder.size() + 1 + std::string_view(c.page).size() <= c.longerThan);
        return folder;
    }

    void Write(const std::string& path, const std::string& like, const std::string& bytes) {
        SystemError error;
        const std::unique_ptr<OutputFile> file = files_.CreateNew(path, like, error);
        ASSERT_TRUE(file) << path << ": " << error.Description;
        ASSERT_TRUE(file->Write(bytes.data(), bytes.size(), error)) << error.Description;
        ASSERT_TRUE(file->Close(error)) << error.Description;
    }

    std::string Read(const std::string& path) {
        SystemError error;
        const std::unique_ptr<InputFile> file = files_.OpenForReading(path, error);
        EXPECT_TRUE(file) << path << ": " << error.Description;
        if (!file) return {};
        std::string bytes(64, '\0');
        std::size_t count = 0;
        EXPECT_TRUE(file->Read(bytes.data(), bytes.size(), count, error)) << error.Description;
        bytes.resize(count);
        return bytes;
    }

    TempFolder temp_;
    FileSystem& files_ = SystemFileSystem();
};

TEST_P(NamesAndLengths, AreMadeListedAndReadUnderTheirOwnName) {
    const NameCase& c = GetParam();
    const std::string folder = MakeFolder();
    const std::string page = JoinPath(folder, c.page);
    ASSERT_GT(page.size(), c.longerThan);
    Write(page, "", "<img src=\"c:/x.gif\">");

    EXPECT_EQ(Read(page), "<img src=\"c:/x.gif\">");
    EXPECT_TRUE(files_.FolderExists(folder));
    EXPECT_TRUE(files_.FileExists(page));
    EXPECT_FALSE(files_.IsSymbolicLink(page));
    std::vector<FolderEntry> entries;
    SystemError error;
    ASSERT_TRUE(files_.ListFolder(folder, entries, error)) << error.Description;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, c.page);
    EXPECT_EQ(entries[0].Kind, EntryKind::File);
    EXPECT_EQ(entries[0].Size, 20u);
}

// The engine takes a page for a link when the name it resolves to is not its
// folder's with its own name: one of them in the "\\?\" form alone would do.
TEST_P(NamesAndLengths, LieWhereTheirFolderAndNameSay) {
    const NameCase& c = GetParam();
    const std::string folder = MakeFolder();
    const std::string page = JoinPath(folder, c.page);
    Write(page, "", "x");

    std::string resolvedFolder;
    std::string resolvedPage;
    SystemError error;
    ASSERT_TRUE(files_.ResolveLinks(folder, resolvedFolder, error)) << error.Description;
    ASSERT_TRUE(files_.ResolveLinks(page, resolvedPage, error)) << error.Description;
    EXPECT_EQ(FileNameKey(resolvedPage), FileNameKey(JoinPath(resolvedFolder, c.page)));
    EXPECT_FALSE(resolvedPage.starts_with("\\\\?\\")) << resolvedPage;
    FileIdentity identity;
    FileIdentity resolvedIdentity;
    ASSERT_TRUE(files_.Identity(page, identity, error)) << error.Description;
    ASSERT_TRUE(files_.Identity(resolvedPage, resolvedIdentity, error)) << error.Description;
    EXPECT_EQ(identity, resolvedIdentity);
}

// A backup and a swap, as a cleaning makes them beside the page.
TEST_P(NamesAndLengths, AreBackedUpAndReplacedInPlace) {
    const NameCase& c = GetParam();
    const std::string folder = MakeFolder();
    const std::string page = JoinPath(folder, c.page);
    const std::string backup = page + ".bak";
    const std::string temporary = JoinPath(folder, std::string("~") + c.page + ".tmp");
    Write(page, "", "old");
    SystemError error;

    ASSERT_TRUE(files_.HardLink(page, backup, WhenDurable::Now, error)) << error.Description;
    EXPECT_TRUE(files_.SameFile(page, backup));
    Write(temporary, page, "new");
    ASSERT_TRUE(files_.ReplaceAtomically(temporary, page, WhenDurable::Now, error))
        << error.Description;
    EXPECT_EQ(Read(page), "new");
    EXPECT_EQ(Read(backup), "old");
    EXPECT_FALSE(files_.FileExists(temporary));

    const std::string moved = backup + ".old";
    ASSERT_TRUE(files_.RenameNoReplace(backup, moved, WhenDurable::Now, error))
        << error.Description;
    EXPECT_FALSE(files_.RenameNoReplace(moved, page, WhenDurable::Now, error));
    ASSERT_TRUE(files_.Delete(moved, error)) << error.Description;
    EXPECT_FALSE(files_.FileExists(moved));
    EXPECT_EQ(Read(page), "new");
}

INSTANTIATE_TEST_SUITE_P(Table, NamesAndLengths, ::testing::ValuesIn(kNames), testing::CaseName());

}  // namespace
}  // namespace tagclean
