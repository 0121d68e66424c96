#include "engine/SourceCheck.h"

#include <string_view>

#include "engine/RunTexts.h"

namespace tagclean {
namespace {

bool StartsWithUtf16Mark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

}  // namespace

bool CheckCleanable(const PagePath& source, FileSystem& files, std::string& refusal,
                    SystemError& error) {
    if (files.IsReadOnly(source.onDisk)) {
        refusal = ReadOnlyRefusal(source.named);
        return true;
    }
    auto input = files.OpenForReading(source.onDisk, error);
    if (!input) return false;
    char start[2] = {};
    std::size_t count = 0;
    if (!input->Read(start, sizeof start, count, error)) return false;
    if (StartsWithUtf16Mark(std::string_view(start, count))) {
        refusal = Utf16Refusal(source.named);
    }
    return true;
}

}  // namespace tagclean
