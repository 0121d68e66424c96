// The disk fills up during a run: a small tmpfs of its own is filled to the
// last byte at a chosen moment, so that the kernel's own "no space" hits the
// backup or the cleaned copy.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/CleaningRun.h"
#include "faults/CliProcess.h"
#include "faults/TestPages.h"
#include "platform/posix/UniqueFd.h"
#include "support/CaseName.h"
#include "support/FaultyFileSystem.h"
#include "support/NoHardLinks.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::Exists;
using testing::ReadBytes;
using testing::TempFolder;

// ENOSPC is 28 on Linux. The in-process test expects exactly this one message; the command-line
// test looks for it within stderr.
const std::string kNoSpace = "Error 28: No space left on device";

// A tmpfs of `size` mounted for one test; the test skips when mounting is refused.
class SmallDisk {
  public:
    // A refused mount is only recorded here, because GTEST_SKIP returns from the function it
    // stands in and so has to be used by the test or its SetUp.
    SmallDisk(const std::filesystem::path& at, const std::string& size) : path_(at) {
        std::filesystem::create_directory(path_);
        const std::string options = "size=" + size + ",mode=0755";
        if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            refusal_ = std::string("cannot mount a small tmpfs (") + std::strerror(errno) +
                       "); a full disk needs root or CAP_SYS_ADMIN";
        }
    }
    ~SmallDisk() {
        // An empty refusal means that the mount succeeded. MNT_DETACH takes the disk out of the
        // tree even while a file on it is still open.
        if (refusal_.empty()) ::umount2(path_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& Refusal() const { return refusal_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Writes a filler file until the disk is full.
    void Fill() {
        UniqueFd filler(::open(File("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600));
        ASSERT_TRUE(filler) << std::strerror(errno);
        const std::vector<char> block(4096, 'f');
        // A short write still counts as progress; the loop ends when write returns 0 or an error,
        // which on a full disk is ENOSPC.
        while (::write(filler.get(), block.data(), block.size()) > 0) {
        }
    }
    void Unfill() { std::filesystem::remove(File("filler")); }

  private:
    std::filesystem::path path_;
    std::string refusal_;
};

enum class FillAt { BeforeTheBackup, BeforeTheLines, HalfwayThroughLines, AfterTheLines };

// Fills the disk at one moment of the run: before it, as the reading
// begins, or halfway through the lines; the backup's copy is filled on by
// CopyFillsTheDisk.
class DiskFillingProgress final : public ProgressObserver {
  public:
    DiskFillingProgress(SmallDisk& disk, FillAt when) : disk_(disk), when_(when) {
        if (when_ == FillAt::BeforeTheBackup) Fill();
    }

    std::uint64_t BytesDone(std::uint64_t done, std::uint64_t size) override {
        if (done == 0 && when_ == FillAt::BeforeTheLines) Fill();
        if (2 * done >= size && when_ == FillAt::HalfwayThroughLines) Fill();
        return done + 1;
    }

  private:
    void Fill() {
        // Filling once per host matters because progress is reported repeatedly and each report
        // past the middle would otherwise write to the filler again.
        if (!filled_) disk_.Fill();
        filled_ = true;
    }

    SmallDisk& disk_;
    FillAt when_;
    bool filled_ = false;
};

// A volume without hard links whose disk fills, after the lines, as the
// backup's copy is created: the second file that a run creates.
class CopyFillsTheDisk final : public testing::FaultyFileSystem {
  public:
    explicit CopyFillsTheDisk(SmallDisk& disk) : disk_(disk) {}
    bool HardLink(const std::string&, const std::string&, WhenDurable,
                  SystemError& error) override {
        error = {1, "Operation not permitted"};
        return false;
    }
    std::unique_ptr<OutputFile> CreateNew(const std::string& path, const std::string& like,
                                          SystemError& error) override {
        if (++created_ == 2) disk_.Fill();
        return FaultyFileSystem::CreateNew(path, like, error);
    }

  private:
    SmallDisk& disk_;
    int created_ = 0;
};

// One row: when the disk fills, whether the file system offers hard links, and whether an earlier
// backup already exists, as on a later run.
struct FullDiskCase {
    std::string name;
    FillAt when;
    bool hardLinks;
    bool backupPresent;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

class DiskFull : public ::testing::TestWithParam<FullDiskCase> {
  protected:
    TempFolder folder;
    // Declared after `folder` because it mounts inside it; members are destroyed in reverse order,
    // so the disk is unmounted before the folder goes.
    SmallDisk disk{folder.Path() / "disk", "8m"};
    std::string source = disk.File("page.htm");
    std::string backup = disk.File("page.htm.bak");
    // The page is small beside the 8 MiB disk, so it is the filler that uses up the space and not
    // the page with its copies.
    const std::string old = testing::MakePage(1024 * 1024);
    const std::string earlierBackup = "the page before its first cleaning\n";

    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so nothing is written to the plain
        // directory left by a refused mount.
        if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
    }
};

TEST_P(DiskFull, FailsWithTheSystemsMessageAndLeavesWholeFiles) {
    const FullDiskCase& c = GetParam();
    testing::WriteNewFile(source, old);
    if (c.backupPresent) testing::WriteNewFile(backup, earlierBackup);

    EngineState state;
    std::unique_ptr<FileSystem> files;
    if (c.when == FillAt::AfterTheLines) {
        files = std::make_unique<CopyFillsTheDisk>(disk);
    } else if (c.hardLinks) {
        files = std::make_unique<testing::FaultyFileSystem>();
    } else {
        files = std::make_unique<testing::NoHardLinks>();
    }
    DiskFillingProgress progress(disk, c.when);
    const PageOutcome outcome = CleanFile(source, CleaningContext{state, progress, *files});

    const auto* failure = std::get_if<SystemError>(&outcome);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(FailureText(*failure), kNoSpace);
    EXPECT_TRUE(ReadBytes(source) == old) << "the page changed";
    if (c.backupPresent) {
        EXPECT_EQ(ReadBytes(backup), earlierBackup);
    } else {
        EXPECT_FALSE(Exists(backup)) << "the failed run left the backup it made";
    }
    EXPECT_FALSE(Exists(disk.File("page.tmp")));

    disk.Unfill();
    testing::RecordingProgress rerun;
    ASSERT_TRUE(IsCleaned(CleanFile(source, CleaningContext{state, rerun, *files})));
    EXPECT_TRUE(ReadBytes(backup) == (c.backupPresent ? earlierBackup : old));
}

// A hard-linked backup needs no second copy of the page's data, so AfterTheLines is paired with a
// file system without hard links, where the backup must be copied and can run out of space.
INSTANTIATE_TEST_SUITE_P(
    Runs, DiskFull,
    ::testing::Values(
        FullDiskCase{"BeforeTheBackupFirstRun", FillAt::BeforeTheBackup, true, false},
        FullDiskCase{"BeforeTheBackupLaterRun", FillAt::BeforeTheBackup, true, true},
        // The backup is copied once the cleaned file is written, just before the swap.
        FullDiskCase{"CopyingTheBackup", FillAt::AfterTheLines, false, false},
        FullDiskCase{"BeforeTheLinesFirstRun", FillAt::BeforeTheLines, true, false},
        FullDiskCase{"BeforeTheLinesLaterRun", FillAt::BeforeTheLines, true, true},
        FullDiskCase{"HalfwayThroughLinesFirstRun", FillAt::HalfwayThroughLines, true, false},
        FullDiskCase{"HalfwayThroughLinesLaterRun", FillAt::HalfwayThroughLines, true, true}),
    testing::CaseName{});

// The same through tagclean-cli, on a disk too small for the cleaned copy.
TEST(DiskFullCli, TooSmallForTheCopyReportsAndExitsWithOne) {
    // The page fits once but not twice: 400 KiB plus a cleaned copy of nearly that size comes to
    // about 800 KiB on a disk of 640 KiB. No filler is needed.
    TempFolder folder;
    SmallDisk disk(folder.Path() / "disk", "640k");
    if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
    const std::string source = disk.File("page.htm");
    const std::string old = testing::MakePage(400 * 1024);
    // Both rounds share one disk, so each starts by removing the backup and writing the page anew.
    for (const bool backupPresent : {false, true}) {
        SCOPED_TRACE(backupPresent ? "later run" : "first run");
        // The first run left a backup that shares the old page's blocks.
        std::filesystem::remove(source + ".bak");
        testing::WriteNewFile(source, old);
        if (backupPresent) testing::WriteNewFile(source + ".bak", "earlier");

        const testing::CliRun run = testing::RunCli({source});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.out, "Failed parsing of file: " + source + "\n");
        EXPECT_NE(run.err.find(kNoSpace), std::string::npos) << run.err;
        EXPECT_TRUE(ReadBytes(source) == old) << "the page changed";
        if (backupPresent) {
            EXPECT_EQ(ReadBytes(source + ".bak"), "earlier");
        } else {
            EXPECT_FALSE(Exists(source + ".bak")) << "the failed run left the backup it made";
        }
        EXPECT_FALSE(Exists(disk.File("page.tmp")));
    }
}

}  // namespace
}  // namespace tagclean
