#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace tagclean::testing {

// Files in memory for the engine's streams.

// An output file in memory that keeps what was written and whether all of
// it was flushed, or written out for a later flush.
class MemoryOutput final : public OutputFile {
  public:
    std::string bytes;
    bool flushed = false;
    bool writtenOut = false;

    bool Write(const char* data, std::size_t size, SystemError&) override {
        bytes.append(data, size);
        flushed = false;
        writtenOut = false;
        return true;
    }
    bool Flush(SystemError&) override {
        flushed = true;
        return true;
    }
    bool StartWriteOut(SystemError&) override {
        writtenOut = true;
        return true;
    }
    bool Close(SystemError&) override { return true; }
};

// An input file whose every read fails as a disk would.
class FailingInput final : public InputFile {
  public:
    static constexpr long kCode = 5;

    bool Read(char*, std::size_t, std::size_t& count, SystemError& error) override {
        count = 0;
        error = {kCode, "Input/output error"};
        return false;
    }
    bool Size(std::uint64_t&, SystemError& error) override {
        error = {kCode, "Input/output error"};
        return false;
    }
};

}  // namespace tagclean::testing
