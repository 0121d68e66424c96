#include "engine/OnePass.h"

#include <string_view>

#include "engine/BufferedWriter.h"
#include "engine/LineReader.h"
#include "engine/TagRewriter.h"

namespace tagclean {
namespace {

// The rewritten bytes into the write buffer. The first failed write is kept;
// what comes after it is dropped, and the line's end reports it.
class WriterOutput final : public TextOutput {
  public:
    explicit WriterOutput(BufferedWriter& writer) : writer_(writer) {}

    void Append(std::string_view bytes) override {
        if (!failed_ && !writer_.Write(bytes, error_)) failed_ = true;
    }

    bool Failed(SystemError& error) const {
        if (failed_) error = error_;
        return failed_;
    }

  private:
    BufferedWriter& writer_;
    bool failed_ = false;
    SystemError error_;
};

}  // namespace

bool RewriteInOnePass(InputFile& input, std::uint64_t inputSize, OutputFile& output,
                      EngineState& state, ProgressObserver& progress, SystemError& error,
                      StrippedValueSink* stripped) {
    LineReader reader(input, inputSize);
    BufferedWriter writer(output);
    WriterOutput out(writer);
    std::string_view line;
    LineReader::Result read;
    std::uint64_t lineNumber = 0;
    std::uint64_t toldNext = progress.BytesDone(0, inputSize);
    while ((read = reader.Next(line, error)) == LineReader::Result::Line) {
        if (reader.Consumed() >= toldNext)
            toldNext = progress.BytesDone(reader.Consumed(), inputSize);
        ++lineNumber;
        RewriteLine(state, line, stripped, lineNumber, out);
        out.Append("\r\n");
        if (out.Failed(error)) return false;
    }
    return read == LineReader::Result::End && writer.Finish(error);
}

}  // namespace tagclean
