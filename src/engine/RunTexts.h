#pragma once

#include <string>
#include <string_view>

#include "platform/SystemError.h"

namespace tagclean {

// The texts of a cleaning run, kept together so that every front end says
// the same thing in the same words.

// The lead of a run's result line: "Completed parsing of file:" or
// "Failed parsing of file:".
const char* ParseResultLead(bool ok);

// The reason of a page that is not there.
inline constexpr const char* kFileNotFound = "File not found.";

// Why a source is left alone before anything is written.
std::string ReadOnlyRefusal(std::string_view source);
std::string Utf16Refusal(std::string_view source);
// A symbolic link that leads to no file.
std::string LinkToNothingRefusal(std::string_view source);
// A page of a batch that names the file an earlier page, `first`, names.
std::string NamedTwiceRefusal(std::string_view source, std::string_view first);

// "Error " + the failure's number + ": " + its description.
std::string FailureMessage(const SystemError& error);

}  // namespace tagclean
