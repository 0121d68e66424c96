#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace tagclean::testing {

// A nameless temporary file to hand over as a stream, and to read back.
class TempStream {
  public:
    TempStream() : file_(std::tmpfile()) {}

    std::FILE* get() const { return file_.get(); }

    // Everything written so far.
    std::string Contents() const {
        std::fflush(get());
        std::rewind(get());
        std::string text;
        char chunk[4096];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, get())) > 0;) {
            text.append(chunk, got);
        }
        return text;
    }

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace tagclean::testing
