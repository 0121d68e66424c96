#pragma once

#include <string>
#include <string_view>

namespace tagclean {

// Where rewritten text goes, piece by piece, so that a line is never built
// whole beside the line it comes from: into the file's write buffer for a
// run, into a text for a dry run.
class TextOutput {
  public:
    virtual ~TextOutput() = default;
    virtual void Append(std::string_view bytes) = 0;
};

// Appends to a text the caller owns.
class StringOutput final : public TextOutput {
  public:
    explicit StringOutput(std::string& text) : text_(text) {}
    void Append(std::string_view bytes) override { text_.append(bytes); }

  private:
    std::string& text_;
};

}  // namespace tagclean
