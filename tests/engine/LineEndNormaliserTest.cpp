/*
 * Checks that a bare LF becomes CR LF, while an LF already behind a CR and a CR on its own stay as
 * they are. The byte tests feed strings in pieces of chosen sizes, since a chunk may end between a
 * CR and its LF. The file tests run the replacement in a temporary folder, then look at the page,
 * its backup, its temporary file and the recorded messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LineEndNormaliser.h"
#include "support/CaseName.h"
#include "support/Piecewise.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

namespace tagclean {
namespace {

using testing::ReadBytes;
using testing::RecordingMessages;
using testing::TempFolder;
using testing::WriteBytes;

// The qualifier is needed: an unqualified call with {piece} would pick this same function and
// recurse without end.
std::string NormaliseInPieces(const std::string& bytes, std::size_t piece) {
    return testing::NormaliseInPieces(bytes, {piece});
}

struct ChunkCase {
    const char* name;
    std::string in;
    std::string out;
};

class NormaliseTable : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(NormaliseTable, InsertsCrBeforeBareLfWhereverChunksEnd) {
    // Pieces of 1 part every CR from its LF; 1024 holds each table input whole.
    for (std::size_t piece : {1u, 2u, 3u, 1024u}) {
        EXPECT_EQ(NormaliseInPieces(GetParam().in, piece), GetParam().out) << "piece " << piece;
    }
}

// A CR pairs only with an LF right after it: in LfCr the LF comes first and gains a CR, the CR
// behind it stays alone, and two bytes become three.
const ChunkCase kChunkCases[] = {
    {"BareLf", "a\nb\n", "a\r\nb\r\n"},
    {"CrLfStays", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"LoneCrStays", "a\rb", "a\rb"},
    {"CrCrLfStays", "\r\r\n", "\r\r\n"},
    {"LfCr", "\n\r", "\r\n\r"},
    {"TwoLf", "\n\n", "\r\n\r\n"},
    {"FirstByteLf", "\nx", "\r\nx"},
    {"NoLf", "abc", "abc"},
    {"Empty", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Bytes, NormaliseTable, ::testing::ValuesIn(kChunkCases),
                         testing::CaseName());

TEST(NormaliseChunkSeams, CrEndingOneChunkPairsWithLfStartingTheNext) {
    // After 1023 bytes of x, the CR or the y is the last byte of a 1024-byte chunk and the LF
    // opens the next.
    const std::string cr(1023, 'x');
    EXPECT_EQ(NormaliseInPieces(cr + "\r\n", 1024), cr + "\r\n");
    EXPECT_EQ(NormaliseInPieces(cr + "y\n", 1024), cr + "y\r\n");
}

class NormaliseFile : public ::testing::Test {
  protected:
    // Declared first, because the three paths below are initialised from it.
    TempFolder folder;
    RecordingMessages messages;
    std::string source = folder.File("page.htm");
    std::string temporary = folder.File("page.tmp");
    std::string backup = folder.File("page.htm.bak");

    bool Normalise() { return NormaliseLineEnds(source, temporary, SystemFileSystem(), messages); }
};

TEST_F(NormaliseFile, FirstRunKeepsTheOriginalAsBackup) {
    WriteBytes(source, "a\nb");
    ASSERT_TRUE(Normalise());
    EXPECT_EQ(ReadBytes(source), "a\r\nb");
    EXPECT_EQ(ReadBytes(backup), "a\nb");
    EXPECT_FALSE(testing::Exists(temporary));
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(NormaliseFile, ExistingBackupIsNeverReplaced) {
    WriteBytes(source, "new\n");
    WriteBytes(backup, "first");
    ASSERT_TRUE(Normalise());
    EXPECT_EQ(ReadBytes(source), "new\r\n");
    EXPECT_EQ(ReadBytes(backup), "first");
}

TEST_F(NormaliseFile, EmptyFileAndStaleTemporary) {
    WriteBytes(source, "");
    // Were these bytes kept, they would turn up in the page after the swap.
    WriteBytes(temporary, "stale bytes");
    ASSERT_TRUE(Normalise());
    EXPECT_EQ(ReadBytes(source), "");
    EXPECT_EQ(ReadBytes(backup), "");
    EXPECT_FALSE(testing::Exists(temporary));
}

TEST_F(NormaliseFile, MissingSourceIsSilent) {
    EXPECT_FALSE(Normalise());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_FALSE(testing::Exists(temporary));
    EXPECT_FALSE(testing::Exists(backup));
}

TEST_F(NormaliseFile, Utf16IsRefusedUntouched) {
    for (const std::string mark : {"\xFF\xFE", "\xFE\xFF"}) {
        // The length of 4 keeps the NUL bytes; a plain literal would end after the a.
        const std::string bytes = mark + std::string("a\0\n\0", 4);
        WriteBytes(source, bytes);
        messages.texts.clear();
        EXPECT_FALSE(Normalise());
        EXPECT_EQ(ReadBytes(source), bytes);
        EXPECT_FALSE(testing::Exists(backup));
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_NE(messages.texts[0].find("UTF-16"), std::string::npos);
    }
}

TEST_F(NormaliseFile, BackupNameTakenByAFolderFailsWithSourceWhole) {
    WriteBytes(source, "a\nb");
    std::filesystem::create_directory(backup);
    EXPECT_FALSE(Normalise());
    EXPECT_EQ(ReadBytes(source), "a\nb");
    EXPECT_FALSE(testing::Exists(temporary));
    ASSERT_EQ(messages.texts.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(messages.texts[0].rfind("Error ", 0), 0u);
}

}  // namespace
}  // namespace tagclean
