#include "engine/SourceCheck.h"

#include <string_view>

#include "engine/RunTexts.h"

namespace tagclean {
namespace {

bool StartsWithUtf16Mark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

}  // namespace

bool CheckCleanable(const std::string& source, FileSystem& files, std::string& refusal,
                    SystemError& error) {
    if (files.IsReadOnly(source)) {
        refusal = ReadOnlyRefusal(source);
        return true;
    }
    auto input = files.OpenForReading(source, error);
    if (!input) return false;
    char start[2] = {};
    std::size_t count = 0;
    if (!input->Read(start, sizeof start, count, error)) return false;
    if (StartsWithUtf16Mark(std::string_view(start, count))) {
        refusal = Utf16Refusal(source);
    }
    return true;
}

}  // namespace tagclean
