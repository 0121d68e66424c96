// What tagclean-cli remembers grows with the distinct pictures, never with
// how often they are named: a page and the same content five times over
// take the same peak memory, cleaned and in a dry run's diff.
#include <gtest/gtest.h>

#include <string>

#include "faults/CliProcess.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// A gallery with a picture on every line, 4,000 distinct ones in 40 folders,
// each named `repeats` times over, so that the content grows and the
// pictures stay the same.
std::string PictureDensePage(int repeats) {
    std::string page = "<HTML><BODY>\n";
    for (int round = 0; round < repeats; ++round) {
        for (int n = 0; n < 40000; ++n) {
            const int picture = n % 4000;
            page += "<TR><TD><IMG SRC=\"gallery/set" + std::to_string(picture % 40) + "/pic" +
                    std::to_string(picture) + ".jpg\" WIDTH=120 ALT=\"picture " +
                    std::to_string(n) + "\"></TD></TR>\n";
        }
    }
    return page + "</BODY></HTML>\n";
}

struct MemoryCase {
    const char* name;
    std::vector<std::string> options;
};

class PeakMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(PeakMemory, StaysTheSameWhenThePicturesAreNamedFiveTimesAsOften) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: peaks mean nothing here";
#endif
    TempFolder folder;
    long peak[2] = {};
    for (int i : {0, 1}) {
        const std::string page = folder.File(i == 0 ? "once.htm" : "five.htm");
        WriteBytes(page, PictureDensePage(i == 0 ? 1 : 5));
        std::vector<std::string> arguments = GetParam().options;
        arguments.push_back(page);
        peak[i] = testing::PeakKiB(arguments);
    }
    EXPECT_LT(peak[1] - peak[0], 1024) << "peak KiB: " << peak[0] << " then " << peak[1];
}

const MemoryCase kMemoryCases[] = {
    {"Clean", {}},
    {"Diff", {"--diff"}},
};
INSTANTIATE_TEST_SUITE_P(Runs, PeakMemory, ::testing::ValuesIn(kMemoryCases), testing::CaseName());

}  // namespace
}  // namespace tagclean
