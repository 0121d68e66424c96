/*
 * Fetches the last error code and turns codes into text through the SystemErrors interface.
 */
#include "setup/SystemErrors.h"

#include <algorithm>
#include <vector>

namespace tagclean::setup {
namespace {

constexpr std::uint32_t kTextBuffer = 1024;

}  // namespace

std::uint32_t LastSystemError(SystemErrors& errors) { return errors.LastError(); }

std::string SystemErrorText(SystemErrors& errors, std::uint32_t code) {
    if (code == 0) return {};
    std::vector<char> buffer(kTextBuffer, ' ');
    const std::uint32_t written = errors.MessageText(code, buffer.data(), kTextBuffer);
    // Cuts at the reported count, and the min keeps that count within the buffer.
    return std::string(buffer.data(), std::min(written, kTextBuffer));
}

}  // namespace tagclean::setup
