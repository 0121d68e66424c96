#include "engine/RunTexts.h"

#include "Product.h"

namespace tagclean {

// Returns a string literal, so the caller never frees it.
const char* ParseResultLead(bool ok) {
    return ok ? "Completed parsing of file:" : "Failed parsing of file:";
}

std::string ReadOnlyRefusal(std::string_view source) {
    return std::string(source) + "\r\rThe file is read-only. " + kAppTitle + " left it unchanged.";
}

std::string Utf16Refusal(std::string_view source) {
    return std::string(source) + "\r\rThe file is UTF-16 text. " + kAppTitle +
           " handles single-byte text only and left it unchanged.";
}

std::string LinkToNothingRefusal(std::string_view source) {
    return std::string(source) + "\r\rIt is a symbolic link that leads to no file. " + kAppTitle +
           " left it unchanged.";
}

// `source` is the later name, the one turned down; `first` is the name that came earlier.
std::string NamedTwiceRefusal(std::string_view source, std::string_view first) {
    return std::string(source) + "\r\rIt is the file that " + std::string(first) +
           " names, earlier in the batch. " + kAppTitle + " takes a file once.";
}

// Code 5 with the description "Access is denied." gives "Error 5: Access is denied."
std::string FailureMessage(const SystemError& error) {
    return "Error " + std::to_string(error.code) + ": " + error.description;
}

}  // namespace tagclean
