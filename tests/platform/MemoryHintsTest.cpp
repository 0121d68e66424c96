/*
 * Checks on real memory which pages FaultInAtOnce brings in. Each case maps six untouched pages,
 * passes a byte range to the function and then asks the kernel through mincore which pages are
 * resident. KernelPopulates runs first, and the test is skipped where the advice is not supported.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

#include "platform/MemoryHints.h"

namespace tagclean {
namespace {

// Fresh anonymous pages, none resident yet, unmapped at the end.
class FreshPages {
  public:
    explicit FreshPages(std::size_t count)
        : size_(count * PageSize()),
          bytes_(static_cast<char*>(::mmap(nullptr, size_, PROT_READ | PROT_WRITE,
                                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {}
    ~FreshPages() {
        if (bytes_ != MAP_FAILED) ::munmap(bytes_, size_);
    }
    // A copy would unmap the same pages a second time.
    FreshPages(const FreshPages&) = delete;
    FreshPages& operator=(const FreshPages&) = delete;

    static std::size_t PageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }
    bool Mapped() const { return bytes_ != MAP_FAILED; }
    char* Bytes() const { return bytes_; }

    // Which pages are resident, one bool a page.
    std::vector<bool> Resident() const {
        std::vector<unsigned char> pages(size_ / PageSize());
        // An empty result matches no case's six expected values, so a failed query fails the test.
        if (::mincore(bytes_, size_, pages.data()) != 0) return {};
        std::vector<bool> resident;
        // Only the lowest bit of mincore's byte tells residency; the others are reserved.
        for (const unsigned char page : pages) resident.push_back((page & 1) != 0);
        return resident;
    }

  private:
    // Declared before bytes_ because members are initialized in this order and the mmap call reads
    // size_.
    std::size_t size_;
    char* bytes_;
};

// The macro only shows that the build's headers know the advice; the running kernel may still
// refuse it, so one page is tried.
bool KernelPopulates() {
#ifdef MADV_POPULATE_WRITE
    FreshPages probe(1);
    return probe.Mapped() &&
           ::madvise(probe.Bytes(), FreshPages::PageSize(), MADV_POPULATE_WRITE) == 0;
#else
    return false;
#endif
}

// Only the pages wholly inside the range are made resident: a block that
// shares its first or last page with other memory must not fault that in.
TEST(FaultInAtOnce, MakesResidentTheWholePagesInsideTheRangeAndNoOther) {
    if (!KernelPopulates()) GTEST_SKIP() << "this kernel cannot populate pages on advice";
    const std::size_t page = FreshPages::PageSize();
    struct Case {
        const char* name;
        std::size_t offset;
        std::size_t size;
        std::vector<bool> resident;  // of six pages
    };
    // PartOfAPageAtEachEnd runs from 0.5 to 3.5 pages: the start rounds up to 1 and the end down
    // to 3, which leaves pages 1 and 2. AcrossOnePageBoundary runs from 0.5 to 1.5, where both
    // round to 1 and nothing is left.
    const Case cases[] = {
        {"WholePages", page, 2 * page, {false, true, true, false, false, false}},
        {"PartOfAPageAtEachEnd", page / 2, 3 * page, {false, true, true, false, false, false}},
        {"WithinOnePage", page + 1, page - 2, {false, false, false, false, false, false}},
        {"AcrossOnePageBoundary", page / 2, page, {false, false, false, false, false, false}},
        {"Nothing", page, 0, {false, false, false, false, false, false}},
        {"AllOfIt", 0, 6 * page, {true, true, true, true, true, true}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Mapped anew for each case, since pages made resident by an earlier one would stay so.
        FreshPages pages(6);
        ASSERT_TRUE(pages.Mapped());
        FaultInAtOnce(pages.Bytes() + test.offset, test.size);
        EXPECT_EQ(pages.Resident(), test.resident);
    }
}

}  // namespace
}  // namespace tagclean
