#pragma once

#include <string>
#include <utility>
#include <variant>

#include "platform/SystemError.h"

namespace tagclean {

// The page was cleaned and is in place on the disk; in a dry run, it was read
// whole.
struct Cleaned {
    bool operator==(const Cleaned&) const = default;
};

// Why a page was left alone before anything of it was written.
enum class Refusal {
    NotFound,       // nothing lies at its name
    ReadOnly,       // the file is marked read-only
    Utf16,          // its text is UTF-16, and a run handles single-byte text only
    LinkToNothing,  // a symbolic link that leads to no file
    NamedTwice,     // the file that an earlier page of the batch names
};

struct Refused {
    explicit Refused(Refusal reason, std::string earlierPage = {})
        : Why(reason), FirstNaming(std::move(earlierPage)) {}
    bool operator==(const Refused&) const = default;

    Refusal Why;
    // Of a page named twice: the earlier page, as the batch names it.
    std::string FirstNaming;
};

// What became of one page: cleaned, refused for a named reason, or failed
// for the system's error. The engine and the batch answer it and build no
// words of it: each front end says it in its own.
using PageOutcome = std::variant<Cleaned, Refused, SystemError>;

inline bool IsCleaned(const PageOutcome& outcome) {
    return std::holds_alternative<Cleaned>(outcome);
}

}  // namespace tagclean
