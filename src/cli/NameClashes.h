#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/StrippedValueSink.h"
#include "platform/FileSystem.h"

namespace tagclean {

// One stripped value: where it leads (resolved from its page, normalised),
// the bare name it became, and where it was written.
struct StrippedValue {
    std::string path;
    std::string bareName;
    // One string for all the values of a page: a site strips hundreds of
    // thousands of values, all kept until the end of the batch.
    std::shared_ptr<const std::string> page;
    std::uint64_t line = 0;
};

// Records the stripped values of one page. Each page of a batch has its own,
// so that workers never share one.
class ClashRecorder final : public StrippedValueSink {
  public:
    explicit ClashRecorder(std::string page)
        : page_(std::make_shared<const std::string>(std::move(page))) {}

    void OnStripped(std::string_view originalValue, std::string_view bareName,
                    std::uint64_t lineNumber) override;

    // Hands the values recorded over, leaving none.
    std::vector<StrippedValue> TakeValues() { return std::move(values_); }

  private:
    std::shared_ptr<const std::string> page_;
    std::vector<StrippedValue> values_;
};

// Two or more different files that would be left with one bare name; each
// file with every place that names it, in the order they were recorded. The
// places point into the values the clash was found among.
struct NameClash {
    std::string bareName;
    std::vector<std::vector<const StrippedValue*>> files;
};

// The identity of the file a path leads to, where a lexical comparison
// cannot tell two paths of one file apart (letter case on Windows, a linked
// folder); none for a path that leads to no file.
using IdentityOf = std::function<std::optional<FileIdentity>(const std::string&)>;

// The bare names (compared without regard to letter case) that come from two
// or more different files, sorted by name. Two values are one file when their
// paths are equal, or when `identityOf` gives both one identity. Each path is
// looked up once, and only where its name comes from more than one path.
std::vector<NameClash> FindNameClashes(const std::vector<StrippedValue>& values,
                                       const IdentityOf& identityOf);

// The report of one clash for standard error.
std::string NameClashReport(const NameClash& clash);

}  // namespace tagclean
