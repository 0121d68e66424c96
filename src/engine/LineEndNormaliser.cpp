/*
 * Rewrites a page's bare LF line ends as CR LF by streaming it into a second file that then takes
 * the page's place. A page is first examined for reasons to leave it alone, then backed up, then
 * converted chunk by chunk, and only then swapped. Each step runs only if the one before it
 * succeeded, and the first error is the one shown.
 */
#include "engine/LineEndNormaliser.h"

#include <cstring>
#include <vector>

#include "engine/AppTitle.h"
#include "engine/ExistFile.h"
#include "engine/FileSwap.h"
#include "engine/RunTexts.h"

namespace tagclean {
namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

bool StartsWithUtf16Mark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// Sets `refusal` to why a file is left alone before anything is written, or
// leaves it empty. False when the file could not be examined.
bool CheckCleanable(const std::string& source, FileSystem& files, std::string& refusal,
                    SystemError& error) {
    if (files.IsReadOnly(source)) {
        refusal = ReadOnlyRefusal(source);
        return true;
    }
    // This handle is separate from the one CopyNormalised opens, so the copy starts again at the
    // first byte.
    auto input = files.OpenForReading(source, error);
    if (!input) return false;
    char start[2] = {};
    std::size_t count = 0;
    if (!input->Read(start, sizeof start, count, error)) return false;
    // The view covers only the bytes read, so an empty or one-byte file cannot match a mark.
    if (StartsWithUtf16Mark(std::string_view(start, count))) {
        refusal = Utf16Refusal(source);
    }
    return true;
}

bool CopyNormalised(const std::string& source, OutputFile& output, FileSystem& files,
                    SystemError& error) {
    auto input = files.OpenForReading(source, error);
    if (!input) return false;
    std::vector<char> chunk(kChunkSize);
    std::string converted;
    // Lives across reads, so that a CR LF pair split between two chunks is still seen as one.
    bool previousWasCr = false;
    for (;;) {
        std::size_t count = 0;
        if (!input->Read(chunk.data(), chunk.size(), count, error)) return false;
        if (count == 0) break;
        // Emptied for each chunk, so it holds at most twice a chunk: 64 KiB of bare LFs become 128
        // KiB.
        converted.clear();
        NormaliseChunk(std::string_view(chunk.data(), count), previousWasCr, converted);
        if (!output.Write(converted.data(), converted.size(), error)) return false;
    }
    return output.Flush(error) && output.Close(error);
}

}  // namespace

// Copies the runs between LFs whole. For "a\r" and then "\nb\n", the second chunk's LF is at index
// 0, so the flag decides and adds no CR; the result is "a\r\nb\r\n".
void NormaliseChunk(std::string_view chunk, bool& previousWasCr, std::string& out) {
    std::size_t copied = 0;
    for (std::size_t lf = chunk.find('\n'); lf != std::string_view::npos;
         lf = chunk.find('\n', lf + 1)) {
        out.append(chunk.substr(copied, lf - copied));
        const bool afterCr = lf == 0 ? previousWasCr : chunk[lf - 1] == '\r';
        out.append(afterCr ? "\n" : "\r\n");
        copied = lf + 1;
    }
    out.append(chunk.substr(copied));
    // An empty chunk says nothing about the last byte, so the flag keeps its value.
    if (!chunk.empty()) previousWasCr = chunk.back() == '\r';
}

bool NormaliseLineEnds(const std::string& source, const std::string& temporary, FileSystem& files,
                       Messages& messages) {
    if (!FileExists(files, source)) return false;
    SystemError error;
    std::string refusal;
    bool ok = CheckCleanable(source, files, refusal, error);
    // Tested before `ok`, which is true for a refused file too.
    if (!refusal.empty()) {
        messages.ShowMessage(refusal, MessageIcon::Error, MessageButtons::Ok, kAppTitle);
        return false;
    }
    ok = ok && EnsureBackup(files, source, BackupPathFor(source), temporary, error);
    if (ok) {
        auto output = CreateReplacing(files, temporary, source, error);
        ok = output && CopyNormalised(source, *output, files, error);
    }
    ok = ok && files.ReplaceAtomically(temporary, source, error);
    if (!ok) {
        SystemError ignored;  // The first failure is the one to report.
        files.Delete(temporary, ignored);
        messages.ShowMessage(FailureMessage(error), MessageIcon::Error, MessageButtons::Ok,
                             kAppTitle);
    }
    return ok;
}

}  // namespace tagclean
