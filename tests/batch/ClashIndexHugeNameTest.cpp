#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "batch/ClashIndex.h"
#include "support/EveryFolderThere.h"

namespace tagclean {
namespace {

// Address space that may not be read: any byte read of it ends the test.
class UnreadableRange {
  public:
    explicit UnreadableRange(std::size_t size)
        : size_(size),
          bytes_(::mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1,
                        0)) {}
    ~UnreadableRange() {
        if (Mapped()) ::munmap(bytes_, size_);
    }
    UnreadableRange(const UnreadableRange&) = delete;
    UnreadableRange& operator=(const UnreadableRange&) = delete;

    bool Mapped() const { return bytes_ != MAP_FAILED; }
    std::string_view View() const { return {static_cast<const char*>(bytes_), size_}; }

  private:
    std::size_t size_;
    void* bytes_;
};

std::optional<FileIdentity> NoFile(const std::string&) { return std::nullopt; }

// A bare name longer than an entry can measure would be cut to its low 32
// bits and the entries after it read from the middle of its bytes: it is
// left out, unread, and the names beside it are found as before.
TEST(ClashIndex, LeavesOutANameTooLongForAnyFileUnread) {
    const UnreadableRange huge((std::size_t{1} << 32) + 16);
    if (!huge.Mapped()) GTEST_SKIP() << "no room for 4 GiB of address space";
    ClashIndex index;
    const std::uint32_t folder = index.FolderOfPage("site/a.htm");
    index.Add(folder, "x/a.gif", "a.gif", {0, 1});
    index.Add(folder, huge.View(), huge.View().substr(2), {0, 2});
    index.Add(folder, "y/a.gif", "a.gif", {0, 3});
    const NameClashes clashes = std::move(index).FindClashes(testing::EveryFolderThere(NoFile));
    ASSERT_EQ(clashes.size(), 1u);
    EXPECT_EQ(clashes[0].BareName(), "a.gif");
    EXPECT_EQ(clashes[0].Files.size(), 2u);
}

}  // namespace
}  // namespace tagclean
