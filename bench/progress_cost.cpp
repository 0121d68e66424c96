// Prices the progress reporting of a cleaning run: cleans fresh copies of a
// page in process, in turn with tagclean-cli's progress bar drawn (to
// /dev/null, so that no terminal's own work is counted) and with no progress
// output, and prints the median CPU and wall time of each and the difference.
//
//   tagclean-progress-cost PAGE [RUNS]
//
// Run by bench/bench.py; not a test.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "batch/BatchPass.h"
#include "cli/BatchConsole.h"
#include "cli/ConsoleBatchHost.h"

using namespace tagclean;

namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

struct Costs {
    std::vector<double> cpu;
    std::vector<double> wall;
};

// Cleans a fresh copy of `page` as tagclean-cli would, as a first run, and
// records its cost; the result line goes to `quiet`.
void CleanCopy(const std::string& page, const std::string& copy, std::FILE* progress,
               std::FILE* quiet, Costs& costs) {
    std::filesystem::remove(copy + ".bak");
    std::filesystem::copy_file(page, copy, std::filesystem::copy_options::overwrite_existing);
    const auto size = static_cast<std::uint64_t>(std::filesystem::file_size(copy));
    const std::vector<WalkedFile> pages = {{copy, size, true}};
    BatchConsole console(quiet, stderr, progress, 1, size);
    ConsoleBatchHost host(console, pages, ConsoleTells::Results);
    PassSettings settings;
    settings.Tags.ActiveTag1 = "<IMG";
    settings.Tags.ActiveTag2 = "SRC=";
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double wall = Seconds(CLOCK_MONOTONIC);
    if (RunPass(pages, settings, SystemFileSystem(), host).PagesFailed != 0) {
        std::fprintf(stderr, "cleaning %s failed\n", copy.c_str());
        std::exit(1);
    }
    costs.cpu.push_back(Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu);
    costs.wall.push_back(Seconds(CLOCK_MONOTONIC) - wall);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PAGE [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string page = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 9;
    const std::string copy = page + ".progress-copy.htm";
    const std::unique_ptr<std::FILE, FileCloser> devNull(std::fopen("/dev/null", "w"));
    Costs drawn;
    Costs quiet;
    for (int run = 0; run < runs; ++run) {
        CleanCopy(page, copy, devNull.get(), devNull.get(), drawn);
        CleanCopy(page, copy, nullptr, devNull.get(), quiet);
    }
    std::filesystem::remove(copy);
    std::filesystem::remove(copy + ".bak");
    const auto percent = [](double with, double without) {
        return 100 * (with - without) / without;
    };
    std::printf(
        "in process, %d runs each: CPU %.4f s drawn, %.4f s not (%+.1f%%); "
        "wall %.4f s drawn, %.4f s not (%+.1f%%)\n",
        runs, Median(drawn.cpu), Median(quiet.cpu), percent(Median(drawn.cpu), Median(quiet.cpu)),
        Median(drawn.wall), Median(quiet.wall), percent(Median(drawn.wall), Median(quiet.wall)));
    return 0;
}
