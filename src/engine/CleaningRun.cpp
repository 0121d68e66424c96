#include "engine/CleaningRun.h"

#include <algorithm>
#include <cstdint>

#include "engine/AppTitle.h"
#include "engine/BufferedWriter.h"
#include "engine/FileSwap.h"
#include "engine/LineEndNormaliser.h"
#include "engine/LineReader.h"
#include "engine/RunTexts.h"
#include "engine/TagRewriter.h"

namespace tagclean {
namespace {

// The cleaned file is complete on disk at `temporary` when this returns true.
bool RewriteLines(const std::string& source, const std::string& temporary,
                  const CleaningContext& context, SystemError& error) {
    auto input = context.files.OpenForReading(source, error);
    if (!input) return false;
    auto output = CreateReplacing(context.files, temporary, source, error);
    if (!output) return false;
    std::uint64_t sourceSize = 0;
    if (!input->Size(sourceSize, error)) return false;

    EngineState& state = context.state;
    if (state.TagsChanged) {
        TagTexts texts = context.host.GetTagTexts();
        state.ActiveTag1 = std::move(texts.Tag1);
        state.ActiveTag2 = std::move(texts.Tag2);
        state.TagsChanged = false;
    }

    LineReader reader(*input);
    BufferedWriter writer(*output);
    std::string line;
    std::uint64_t byteCount = 0;
    LineReader::Result read;
    while ((read = reader.Next(line, error)) == LineReader::Result::Line) {
        // Each line counts its CR LF, which a lone CR does not hold: hence the cap.
        byteCount += line.size() + 2;
        const double percent =
            static_cast<double>(byteCount) * 100.0 / static_cast<double>(sourceSize);
        context.host.ShowProgress(static_cast<float>(std::min(percent, 100.0)));
        if (!writer.Write(RewriteLine(state, line), error) || !writer.Write("\r\n", error)) {
            return false;
        }
    }
    if (read == LineReader::Result::Failed) return false;
    return writer.FlushToDisk(error) && output->Close(error);
}

}  // namespace

bool CleanFile(const std::string& source, const CleaningContext& context) {
    CleaningHost& host = context.host;
    host.SetCommandsEnabled(false);
    const std::string temporary = TemporaryPathBeside(context.files, source);
    host.SetBusy(true);
    // One file's unfinished tag must never change the next file.
    context.state.Scan = {};
    if (!NormaliseLineEnds(source, temporary, context.files, context.messages)) {
        host.SetCommandsEnabled(true);
        host.SetBusy(false);
        return false;
    }
    host.SetBusy(false);

    SystemError error;
    const bool rewritten = RewriteLines(source, temporary, context, error);
    host.EndProgress();
    // The normaliser made the backup: what is left is one atomic replace.
    if (rewritten && context.files.ReplaceAtomically(temporary, source, error)) {
        host.SetCommandsEnabled(true);
        return true;
    }
    SystemError ignored;  // The first failure is the one to report.
    context.files.Delete(temporary, ignored);
    host.SetCommandsEnabled(true);
    context.messages.ShowMessage(FailureMessage(error), MessageIcon::Error, MessageButtons::Ok,
                                 kAppTitle);
    return false;
}

}  // namespace tagclean
