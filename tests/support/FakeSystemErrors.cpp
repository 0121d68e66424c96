/*
 * Answers from a table of texts; a text is copied when it fits with its terminating zero, and
 * otherwise the result is 0.
 */
#include "support/FakeSystemErrors.h"

#include <cstring>

namespace tagclean::testing {

std::uint32_t FakeSystemErrors::MessageText(std::uint32_t code, char* buffer, std::uint32_t size) {
    asked.push_back(code);
    const auto text = texts.find(code);
    if (text == texts.end() || text->second.size() >= size) return 0;
    std::memcpy(buffer, text->second.c_str(), text->second.size() + 1);
    return static_cast<std::uint32_t>(text->second.size());
}

}  // namespace tagclean::testing
