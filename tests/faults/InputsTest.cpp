// Input that no page should hold, through tagclean-cli: each file is cleaned
// (exit status 0, the expected bytes) and never crashes the process.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "faults/CliProcess.h"
#include "faults/TestPages.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::ReadBytes;
using namespace std::string_literals;

// Reserves the full length first, so that appending 100,000 pieces never has to move the text.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. `size` must be
// at least 1, since the first byte is overwritten.
std::string RandomBytes(std::size_t size) {
    std::mt19937 random(20261213);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    bytes[0] = 'B';  // no UTF-16 mark: that is refused, and tested elsewhere
    return bytes;
}

constexpr std::size_t kMany = 100'000;
constexpr std::size_t kHundredMegabytes = 100u << 20;

struct Input {
    std::string name;
    std::vector<std::string> options;
    // A function and not a string, so that an input of 100 MiB is built only when its own case
    // runs and is not held for the whole suite.
    std::function<std::string()> bytes;
    // The cleaned file; empty to take what the engine makes of the bytes in process.
    std::function<std::string()> cleaned;
};

void PrintTo(const Input& input, std::ostream* out) { *out << input.name; }

// In the expected bytes, a path loses everything up to its last slash and each line ends in CR LF,
// even a last line that had no end: `<IMG SRC=a/b.gif>` becomes `<IMG SRC=b.gif>` plus CR LF. An
// empty file stays empty. SRC outside a tag is left alone, while a tag still open at a line end
// carries on into the next line. With --remove, 100,000 images each followed by a space leave
// 100,000 spaces. The `s` suffix keeps the bytes after a NUL, where a plain literal would be cut
// short.
const std::vector<Input>& BadInputs() {
    static const std::vector<Input> inputs = {
        {"EmptyFile", {}, [] { return std::string(); }, [] { return std::string(); }},
        {"NulBytes",
         {},
         [] { return "a\0<IMG SRC=\"x/\0y.gif\">\0\nb\0"s; },
         [] { return "a\0<IMG SRC=\"\0y.gif\">\0\r\nb\0\r\n"s; }},
        {"BinaryBytes", {}, [] { return RandomBytes(1u << 20); }, nullptr},
        {"HundredMegabyteLineWithoutLineEnd",
         {},
         [] { return "<IMG SRC=a/b.gif>" + std::string(kHundredMegabytes, 'x'); },
         [] { return "<IMG SRC=b.gif>" + std::string(kHundredMegabytes, 'x') + "\r\n"; }},
        {"HundredThousandImagesOnOneLine",
         {},
         [] { return Repeat("<IMG SRC=\"dir/sub/i.gif\" ALT=x> ", kMany); },
         [] { return Repeat("<IMG SRC=\"i.gif\" ALT=x> ", kMany) + "\r\n"; }},
        {"HundredThousandImagesWithoutSrcOnOneLine",
         {},
         [] { return Repeat("<IMG ALT=x>", kMany) + "SRC=a/b"; },
         [] { return Repeat("<IMG ALT=x>", kMany) + "SRC=a/b\r\n"; }},
        {"HundredThousandUnclosedImagesOnOneLine",
         {},
         [] { return Repeat("<IMG ", kMany) + "\nSRC=a/b.gif>"; },
         [] { return Repeat("<IMG ", kMany) + "\r\nSRC=b.gif>\r\n"; }},
        {"HundredThousandImagesRemoved",
         {"--remove"},
         [] { return Repeat("<IMG SRC=\"dir/i.gif\"> ", kMany); },
         [] { return std::string(kMany, ' ') + "\r\n"; }},
        {"HundredThousandNestedAnchorsUnwrapped",
         {"--tag1", "<A", "--remove"},
         [] { return Repeat("<A HREF=x>t", kMany) + Repeat("</A>", kMany); },
         [] { return std::string(kMany, 't') + "\r\n"; }},
        {"HundredThousandUnclosedAnchorsOnOneLineStripped",
         {"--tag1", "<A"},
         [] { return Repeat("<A HREF=\"a/b.htm\">t", kMany); },
         [] { return Repeat("<A HREF=\"b.htm\">t", kMany) + "\r\n"; }},
        {"HundredThousandAnchorsOnOneLineStripped",
         {"--tag1", "<A"},
         [] { return Repeat("<A HREF=\"a/b.htm\">t</A>", kMany); },
         [] { return Repeat("<A HREF=\"b.htm\">t</A>", kMany) + "\r\n"; }},
    };
    return inputs;
}

class Inputs : public ::testing::TestWithParam<Input> {};

// Writes the input as a page, cleans it in a separate process, so that a crash cannot take the
// suite down, and then checks the status, the report, the page and the backup.
TEST_P(Inputs, AreCleanedWithoutACrash) {
    const Input& input = GetParam();
    testing::TempFolder folder;
    const std::string source = folder.File("page.htm");
    const std::string bytes = input.bytes();
    testing::WriteNewFile(source, bytes);
    std::vector<std::string> arguments = input.options;
    arguments.push_back(source);

    const testing::CliRun run = testing::RunCli(arguments);

    // Stops here after a crash, since the checks below would then only repeat the same failure.
    ASSERT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "Completed parsing of file: " + source + "\n");
    const std::string cleaned = ReadBytes(source);
    // CleanedByEngine gets the bytes but not the options, so a row may leave `cleaned` empty only
    // if it has no options, as BinaryBytes does.
    const std::string expected = input.cleaned ? input.cleaned() : testing::CleanedByEngine(bytes);
    // Reports only the sizes, because printing both values could put 200 MiB into the log.
    EXPECT_TRUE(cleaned == expected)
        << "cleaned " << cleaned.size() << " bytes, expected " << expected.size();
    EXPECT_TRUE(ReadBytes(source + ".bak") == bytes) << "the backup is not the original";
}

INSTANTIATE_TEST_SUITE_P(Files, Inputs, ::testing::ValuesIn(BadInputs()), testing::CaseName{});

}  // namespace
}  // namespace tagclean
