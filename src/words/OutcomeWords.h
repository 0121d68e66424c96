#pragma once

#include <string>

#include "engine/PageOutcome.h"

namespace tagclean {

// The words that both front ends say of a page's outcome, so that the
// window and the console tell a page alike. None holds a line break: where a
// text breaks its lines is each front end's own.

// The lead of a run's result: "Completed parsing of file:" or "Failed parsing
// of file:".
const char* ParseResultLead(bool cleaned);

inline constexpr const char* kFileNotFound = "File not found.";

// Why a page was left alone, without its path: "File not found.", "The file
// is read-only. Tag Cleaner left it unchanged.", ...
std::string RefusalText(const Refused& refused);

// Why a page is not cleaned, on one line and without its path: its
// refusal's text, or its failure's (FailureText) with each line break of the
// system's description made a blank. Empty for a page cleaned.
std::string ReasonOf(const PageOutcome& outcome);

}  // namespace tagclean
