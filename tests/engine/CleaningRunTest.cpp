#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/CleaningRun.h"
#include "engine/FileSwap.h"
#include "support/CaseName.h"
#include "support/FaultyFileSystem.h"
#include "support/LinksAsFiles.h"
#include "support/NoHardLinks.h"
#include "support/OutcomePrint.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::Exists;
using testing::FaultyFileSystem;
using testing::ReadBytes;
using testing::RecordingProgress;
using testing::TempFolder;
using testing::WriteBytes;

TEST(TemporaryPath, LiesBesideTheSource) {
    const struct {
        const char* source;
        const char* temporary;
    } cases[] = {
        {"C:\\site\\index.htm", "C:\\site\\index.tmp"},
        {"/srv/page.HTML", "/srv/page.tmp"},
        {"/srv/site.html.d/page.htm", "/srv/site.html.d/page.tmp"},
        {"C:/site.htm/notes.txt", "C:/site.htm/ParsedFile.tmp"},
        {"x\\y.htm", "x\\y.tmp"},
        {"notes.txt", "ParsedFile.tmp"},
        {"a.htm.htm", "a.tmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(TemporaryPathFor(c.source), c.temporary) << c.source;
}

class CleanFileTest : public ::testing::Test {
  protected:
    TempFolder folder;
    RecordingProgress progress;
    EngineState state;
    PageOutcome outcome = Cleaned{};
    std::string source = folder.File("page.htm");
    std::string backup = folder.File("page.htm.bak");
    std::string temporary = folder.File("page.tmp");

    bool Clean(FileSystem& files = SystemFileSystem()) {
        outcome = CleanFile(source, CleaningContext{state, progress, files});
        return IsCleaned(outcome);
    }
    const SystemError* Failure() const { return std::get_if<SystemError>(&outcome); }
};

const std::string kPage =
    "<HTML>\n<IMG SRC=\"images/a.gif\"> <img src='/abs/b.png'>\n"
    "<IMG ALT=x\nSRC=C:\\pics\\c.jpg>\n<IMG SRC=\"d.gif\">";
const std::string kCleaned =
    "<HTML>\r\n<IMG SRC=\"a.gif\"> <img src='b.png'>\r\n"
    "<IMG ALT=x\r\nSRC=c.jpg>\r\n<IMG SRC=\"d.gif\">\r\n";

TEST_F(CleanFileTest, CleansInPlaceAndKeepsTheFirstBackup) {
    WriteBytes(source, kPage);
    ASSERT_TRUE(Clean());
    EXPECT_EQ(ReadBytes(source), kCleaned);
    EXPECT_EQ(ReadBytes(backup), kPage);
    EXPECT_FALSE(Exists(temporary));

    ASSERT_TRUE(Clean());
    EXPECT_EQ(ReadBytes(source), kCleaned);
    EXPECT_EQ(ReadBytes(backup), kPage);
}

TEST_F(CleanFileTest, EmptySourceAndEmptiedLines) {
    WriteBytes(source, "");
    ASSERT_TRUE(Clean());
    EXPECT_EQ(ReadBytes(source), "");
    EXPECT_EQ(progress.done, std::vector<std::uint64_t>{0});

    WriteBytes(source, "a<IMG SRC=1>\r\n<IMG\r\nX>b");
    state.ActiveTag1 = "<IMG";
    state.ActiveTag2 = ">";
    state.RemoveTags = true;
    ASSERT_TRUE(Clean());
    EXPECT_EQ(ReadBytes(source), "a\r\n\r\nb\r\n");
}

// The first bytes are read once, to look for a UTF-16 mark, and then given
// to the run again: none may be lost or given twice, however short the page.
TEST_F(CleanFileTest, TheBytesLookedAtFirstAreCleanedOnce) {
    const struct {
        std::string page;
        std::string cleaned;
    } cases[] = {
        {"a", "a\r\n"},         {"\r", "\r\n"},         {"\xFF", "\xFF\r\n"}, {"ab", "ab\r\n"},
        {"\xFE\n", "\xFE\r\n"}, {"a\rb", "a\r\nb\r\n"}, {kPage, kCleaned},
    };
    for (const auto& c : cases) {
        WriteBytes(source, c.page);
        ASSERT_TRUE(Clean()) << c.page;
        EXPECT_EQ(ReadBytes(source), c.cleaned) << c.page;
    }
}

TEST_F(CleanFileTest, ProgressIsTheBytesOfTheSourceRead) {
    WriteBytes(source, "ab\rcd\nef\r\n");  // 3, 3 and 4 bytes of 10
    ASSERT_TRUE(Clean());
    EXPECT_EQ(progress.done, (std::vector<std::uint64_t>{0, 3, 6, 10}));
}

TEST_F(CleanFileTest, CleansWithTheTagsItIsGiven) {
    WriteBytes(source, "<A HREF=\"x/y.htm\">t</A>");
    state.ActiveTag1 = "<A";
    state.ActiveTag2 = "HREF=";
    ASSERT_TRUE(Clean());
    EXPECT_EQ(ReadBytes(source), "<A HREF=\"y.htm\">t</A>\r\n");
}

TEST_F(CleanFileTest, UnfinishedTagDoesNotReachTheNextFile) {
    WriteBytes(source, "<IMG");
    ASSERT_TRUE(Clean());
    WriteBytes(source, "<SCRIPT SRC=\"js/x.js\">");
    ASSERT_TRUE(Clean());
    EXPECT_EQ(ReadBytes(source), "<SCRIPT SRC=\"js/x.js\">\r\n");
}

// A source that is refused, or that cannot even be looked at, is left as it
// is, and so is whatever lies at the temporary name: nothing has been
// written yet that would need it cleared.
struct RefusalCase {
    const char* name;
    std::optional<std::string> bytes;  // none: there is no source
    bool readOnly;
    int failAt;  // the file call that fails, 0 for none
    PageOutcome outcome;
};

const std::string kUtf16LittleEndian("\xFF\xFE<\0I\0\n\0", 8);
const std::string kUtf16BigEndian("\xFE\xFF\0<\0I\0\n", 8);

class RefusedRun : public CleanFileTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedRun, TouchesNothing) {
    const RefusalCase& c = GetParam();
    WriteBytes(temporary, "a stale file of the user's");
    if (c.bytes) WriteBytes(source, *c.bytes);
    if (c.readOnly) {
        std::filesystem::permissions(
            source, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    }
    FaultyFileSystem files(c.failAt);
    EXPECT_FALSE(Clean(files));
    EXPECT_EQ(Exists(source) ? std::optional(ReadBytes(source)) : std::nullopt, c.bytes);
    EXPECT_FALSE(Exists(backup));
    EXPECT_EQ(ReadBytes(temporary), "a stale file of the user's");
    EXPECT_EQ(outcome, c.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, RefusedRun,
    ::testing::Values(
        RefusalCase{"Missing", std::nullopt, false, 0, Refused(Refusal::NotFound)},
        RefusalCase{"Unresolvable", kPage, false, 1,
                    SystemError{9999, "Injected failure of ResolveLinks"}},
        RefusalCase{"ReadOnly", kPage, true, 0, Refused(Refusal::ReadOnly)},
        RefusalCase{"Utf16LittleEndian", kUtf16LittleEndian, false, 0, Refused(Refusal::Utf16)},
        RefusalCase{"Utf16BigEndian", kUtf16BigEndian, false, 0, Refused(Refusal::Utf16)},
        RefusalCase{"Unreadable", kPage, false, 2,
                    SystemError{9999, "Injected failure of OpenForReading"}}),
    testing::CaseName());

// A file at the temporary name that the run did not make (a user's own
// page.tmp, or what an interrupted run left) is never deleted nor written:
// the run takes the first free name beside it.
TEST_F(CleanFileTest, AFileAtTheTemporaryNameStaysAndAFreeNameIsTaken) {
    const std::string usersFile = "the user's own notes, longer than the page when cleaned";
    const std::string firstFree = folder.File("page.1.tmp");
    WriteBytes(source, kPage);
    WriteBytes(temporary, usersFile);
    WriteBytes(firstFree, usersFile);
    ASSERT_TRUE(Clean());
    EXPECT_EQ(ReadBytes(source), kCleaned);
    EXPECT_EQ(ReadBytes(temporary), usersFile);
    EXPECT_EQ(ReadBytes(firstFree), usersFile);
    EXPECT_FALSE(Exists(folder.File("page.2.tmp")));
}

TEST_F(CleanFileTest, AFailedRunLeavesAFileAtTheTemporaryNameAlone) {
    WriteBytes(source, kPage);
    WriteBytes(temporary, "the user's own notes");
    FaultyFileSystem files(0);
    ASSERT_TRUE(Clean(files));
    const int calls = files.Calls();
    // Every call of a run that can fail fails in turn; none touches the file.
    for (int failAt = 1; failAt <= calls; ++failAt) {
        WriteBytes(source, kPage);
        std::filesystem::remove(backup);
        FaultyFileSystem failing(failAt);
        Clean(failing);
        EXPECT_EQ(ReadBytes(temporary), "the user's own notes") << "call " << failAt;
        EXPECT_FALSE(Exists(folder.File("page.1.tmp"))) << "call " << failAt;
    }
}

TEST_F(CleanFileTest, BackupNameTakenByAFolderFailsWithSourceWhole) {
    WriteBytes(source, kPage);
    std::filesystem::create_directory(backup);
    EXPECT_FALSE(Clean());
    EXPECT_EQ(ReadBytes(source), kPage);
    EXPECT_FALSE(Exists(temporary));
    EXPECT_NE(Failure(), nullptr);
}

TEST_F(CleanFileTest, CleanedFileKeepsTheSourcesAccessRights) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX access rights";
#endif
    using std::filesystem::perms;
    for (const perms rights : {perms::owner_read | perms::owner_write,
                               perms::owner_all | perms::group_read | perms::others_exec}) {
        WriteBytes(source, kPage);
        std::filesystem::permissions(source, rights);
        ASSERT_TRUE(Clean());
        EXPECT_EQ(std::filesystem::status(source).permissions(), rights);
    }
}

// The link stays a link, the file it leads to is cleaned, and the backup
// beside that file is a file of its own: later edits of the page leave it.
TEST_F(CleanFileTest, SourceThatIsALinkIsCleanedWhereItLeads) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    std::filesystem::create_directory(folder.File("real"));
    const std::string target = folder.File("real/target.htm");
    WriteBytes(target, kPage);
    std::filesystem::create_symlink("real/target.htm", source);
    ASSERT_TRUE(Clean());
    EXPECT_EQ(std::filesystem::read_symlink(source), "real/target.htm");
    EXPECT_EQ(ReadBytes(target), kCleaned);
    WriteBytes(target, "edited later");
    EXPECT_EQ(ReadBytes(target + ".bak"), kPage);
    EXPECT_FALSE(Exists(backup));
    EXPECT_FALSE(Exists(folder.File("real/target.tmp")));
}

TEST_F(CleanFileTest, SourceThatIsALinkToNothingIsRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    std::filesystem::create_symlink("gone.htm", source);
    EXPECT_FALSE(Clean());
    EXPECT_EQ(std::filesystem::read_symlink(source), "gone.htm");
    EXPECT_FALSE(Exists(folder.File("gone.htm")));
    EXPECT_EQ(outcome, PageOutcome(Refused(Refusal::LinkToNothing)));
}

// A page whose own name is the temporary name of its folder must not be
// cleared away as a stale temporary file. Windows also finds it by another case.
TEST_F(CleanFileTest, PageNamedLikeTheTemporaryFileIsCleaned) {
    for (const char* name : {"ParsedFile.tmp", "parsedfile.TMP"}) {
        SCOPED_TRACE(name);
        source = folder.File(name);
        WriteBytes(source, kPage);
        ASSERT_TRUE(Clean());
        EXPECT_EQ(ReadBytes(source), kCleaned);
        EXPECT_EQ(ReadBytes(source + ".bak"), kPage);
        EXPECT_FALSE(Exists(source + ".tmp"));
        std::filesystem::remove(source);
        std::filesystem::remove(source + ".bak");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(CleanFileTest, MissingSourceIsRefusedAsNotFound) {
    EXPECT_FALSE(Clean());
    EXPECT_EQ(outcome, PageOutcome(Refused(Refusal::NotFound)));
    EXPECT_FALSE(Exists(backup));
}

// A linked backup is the page itself until the swap: it is made only once
// the cleaned file is on the disk, and at once followed by the swap.
TEST_F(CleanFileTest, TheBackupIsNamedJustBeforeTheSwap) {
    WriteBytes(source, kPage);
    FaultyFileSystem files;
    ASSERT_TRUE(Clean(files));
    // Asking where the page lies, as Windows does before linking, changes nothing.
    std::vector<std::string> calls = files.Log();
    std::erase(calls, "ResolveLinks");
    ASSERT_GT(calls.size(), 4u);
    const std::vector<std::string> last(calls.end() - 4, calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"Flush", "Close", "HardLink", "ReplaceAtomically"}));
}

// A swap whose rename is made but whose flush fails: the run fails, yet the
// page is the cleaned one, so the backup it made stays as the only original.
TEST_F(CleanFileTest, ASwapMadeButNotFlushedKeepsItsBackup) {
    class SwapNotFlushed final : public FaultyFileSystem {
      public:
        bool ReplaceAtomically(const std::string& from, const std::string& to, WhenDurable durable,
                               SystemError& error) override {
            FaultyFileSystem::ReplaceAtomically(from, to, durable, error);
            error = {5, "Input/output error"};
            return false;
        }
    };
    WriteBytes(source, kPage);
    SwapNotFlushed files;
    EXPECT_FALSE(Clean(files));
    EXPECT_EQ(ReadBytes(source), kCleaned);
    EXPECT_EQ(ReadBytes(backup), kPage);
    EXPECT_FALSE(Exists(temporary));
    EXPECT_EQ(outcome, PageOutcome(SystemError{5, "Input/output error"}));
}

TEST_F(CleanFileTest, VolumeWithoutHardLinksGetsACopiedBackup) {
    testing::NoHardLinks files;
    WriteBytes(source, kPage);
    ASSERT_TRUE(Clean(files));
    EXPECT_EQ(ReadBytes(source), kCleaned);
    EXPECT_EQ(ReadBytes(backup), kPage);
}

// A backup is a hard link of its page only where the page's name is no
// link, however the link shows (Wine shows one to a file as the file): a
// link of a link's name would be a second name of the file it leads to.
TEST(EnsureBackup, IsALinkOfAPageButACopyThroughALink) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX symbolic links";
#endif
    FaultyFileSystem showsLinks;
    testing::LinksAsFiles hidesLinks;
    for (FileSystem* files :
         {static_cast<FileSystem*>(&showsLinks), static_cast<FileSystem*>(&hidesLinks)}) {
        TempFolder folder;
        const std::string page = folder.File("page.htm");
        const std::string link = folder.File("link.htm");
        WriteBytes(page, kPage);
        std::filesystem::create_symlink("page.htm", link);
        for (const std::string& named : {page, link}) {
            SCOPED_TRACE(named + (files == &hidesLinks ? " passing for a file" : ""));
            bool made = false;
            SystemError error;
            ASSERT_TRUE(EnsureBackup(*files, named, named + ".bak", folder.File("staging.tmp"),
                                     LiesAt(*files, named, named), WhenDurable::Now, made, error))
                << error.Description;
            EXPECT_TRUE(made);
            EXPECT_EQ(ReadBytes(named + ".bak"), kPage);
        }
        EXPECT_TRUE(std::filesystem::equivalent(page, page + ".bak"));
        EXPECT_EQ(std::filesystem::hard_link_count(page), 2u);
        EXPECT_EQ(std::filesystem::hard_link_count(link + ".bak"), 1u);
        EXPECT_FALSE(std::filesystem::is_symlink(link + ".bak"));
    }
}

// Every file operation of a run fails in turn: whatever fails, the source
// path holds the old page or the cleaned one, the backup the original, and
// nothing is left over.
TEST_F(CleanFileTest, EachFailingCallLeavesTheUsersDataWhole) {
    for (const bool backupPresent : {false, true}) {
        WriteBytes(source, kPage);
        std::filesystem::remove(backup);
        if (backupPresent) WriteBytes(backup, "original");
        FaultyFileSystem counter;
        ASSERT_TRUE(Clean(counter));
        const int calls = counter.Calls();
        ASSERT_GT(calls, 10);

        for (int failAt = 1; failAt <= calls; ++failAt) {
            SCOPED_TRACE("backup present " + std::to_string(backupPresent) + ", call " +
                         std::to_string(failAt) + " of " + std::to_string(calls));
            WriteBytes(source, kPage);
            std::filesystem::remove(backup);
            if (backupPresent) WriteBytes(backup, "original");
            FaultyFileSystem faults(failAt);
            const bool ok = Clean(faults);
            const std::string now = ReadBytes(source);
            EXPECT_TRUE(now == kPage || now == kCleaned);
            EXPECT_EQ(ok, now == kCleaned);
            if (!ok) {
                ASSERT_NE(Failure(), nullptr);
                EXPECT_EQ(Failure()->Code, 9999);
                EXPECT_TRUE(Failure()->Description.starts_with("Injected failure of "))
                    << Failure()->Description;
            }
            if (Exists(backup)) {
                EXPECT_EQ(ReadBytes(backup), backupPresent ? "original" : kPage);
                EXPECT_FALSE(SystemFileSystem().SameFile(backup, source))
                    << "the backup is a second name of the page";
            }
            if (now != kPage) {
                EXPECT_TRUE(Exists(backup));
            }
            EXPECT_FALSE(Exists(temporary));
        }
    }
}

}  // namespace
}  // namespace tagclean
