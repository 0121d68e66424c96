#include "platform/PathNames.h"

#include <algorithm>
#include <bit>
#include <cctype>

// SSE2: every x86-64 processor has it, the only kind this program is built for.
#include <emmintrin.h>

namespace tagclean {
namespace {

constexpr std::string_view kExeExtension = ".exe";

bool EndsWithExe(std::string_view name) {
    if (name.size() < kExeExtension.size()) return false;
    const std::string_view end = name.substr(name.size() - kExeExtension.size());
    return std::equal(end.begin(), end.end(), kExeExtension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace

std::size_t FileNameStart(std::string_view path) {
    // Sixteen bytes at a time from the end: a run asks this of every value it
    // strips, and a file name is short, so its folder's last separator is
    // nearly always in the first look. (find_last_of would call memchr over
    // its set for every byte.)
    const char* const bytes = path.data();
    std::size_t nameStart = path.size();
    for (; nameStart >= 16; nameStart -= 16) {
        const __m128i block =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + nameStart - 16));
        const auto separators = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('/')),
                                           _mm_cmpeq_epi8(block, _mm_set1_epi8('\\')))));
        if (separators != 0) {
            return nameStart - 16 + static_cast<std::size_t>(std::bit_width(separators));
        }
    }
    while (nameStart > 0 && bytes[nameStart - 1] != '/' && bytes[nameStart - 1] != '\\') {
        --nameStart;
    }
    return nameStart;
}

std::string WithBackslash(std::string_view folder) {
    std::string path(folder);
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

std::string ProgramBaseName(std::string_view path) {
    std::string_view name = path.substr(FileNameStart(path));
    if (EndsWithExe(name)) name.remove_suffix(kExeExtension.size());
    return std::string(name);
}

}  // namespace tagclean
