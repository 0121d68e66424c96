#include "engine/OnePass.h"

#include <string>

#include "engine/BufferedWriter.h"
#include "engine/LineReader.h"
#include "engine/TagRewriter.h"

namespace tagclean {
namespace {

float ShareDone(std::uint64_t consumed, std::uint64_t size) {
    // A file that grew while it was read would pass 100, or divide by 0.
    if (consumed >= size) return 100.0f;
    return static_cast<float>(static_cast<double>(consumed) * 100.0 / static_cast<double>(size));
}

}  // namespace

bool RewriteInOnePass(InputFile& input, std::uint64_t inputSize, OutputFile& output,
                      WhenDurable durable, EngineState& state, CleaningHost& host,
                      SystemError& error, StrippedValueSink* stripped) {
    LineReader reader(input);
    BufferedWriter writer(output);
    std::string line;
    LineReader::Result read;
    std::uint64_t lineNumber = 0;
    while ((read = reader.Next(line, error)) == LineReader::Result::Line) {
        host.ShowProgress(ShareDone(reader.Consumed(), inputSize));
        ++lineNumber;
        if (!writer.Write(RewriteLine(state, line, stripped, lineNumber), error) ||
            !writer.Write("\r\n", error)) {
            return false;
        }
    }
    return read == LineReader::Result::End && writer.Finish(durable, error);
}

}  // namespace tagclean
