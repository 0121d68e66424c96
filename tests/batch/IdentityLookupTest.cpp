/*
 * Checks that a lookup gives a file's identity, or nothing for a missing file, and asks the file
 * system about a folder just once. The lookup works on a file system that counts those questions
 * before passing them on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "batch/IdentityLookup.h"
#include "support/FaultyFileSystem.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

// Counts the folders asked about.
class CountingFolders final : public testing::FaultyFileSystem {
  public:
    bool FolderExists(const std::string& path) override {
        ++asked[path];
        return FaultyFileSystem::FolderExists(path);
    }
    std::map<std::string, int> asked;
};

TEST(IdentityLookup, AsksAboutEachFolderOnceAndFindsNoFileInAMissingOne) {
    testing::TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "pics");
    testing::WriteBytes(folder.File("pics/a.gif"), "GIF");
    const std::string pics = folder.File("pics") + "/";
    const std::string gone = folder.File("gone") + "/";
    CountingFolders files;
    IdentityLookup lookup(files);

    FileIdentity expected;
    SystemError error;
    // Asked of the file system directly, so that the expected identity doesn't come from the
    // lookup under test.
    ASSERT_TRUE(files.Identity(pics + "a.gif", expected, error));
    EXPECT_EQ(lookup(pics + "a.gif"), expected);
    EXPECT_EQ(lookup(pics + "b.gif"), std::nullopt);
    EXPECT_EQ(lookup(gone + "a.gif"), std::nullopt);
    EXPECT_EQ(lookup(gone + "b.gif"), std::nullopt);
    // Two lookups in each folder leave a count of 1, so the answer for a missing folder is
    // remembered too.
    EXPECT_EQ(files.asked, (std::map<std::string, int>{{pics, 1}, {gone, 1}}));
}

}  // namespace
}  // namespace tagclean
