#include "setup/RegistryStore.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "setup/RegValueLayout.h"

namespace tagclean::setup {
namespace {

constexpr RegAccess kWriteAccess = kKeyCreateSubKey | kKeySetValue;
constexpr RegAccess kReadAccess = kKeyQueryValue | kKeyEnumerateSubKeys | kKeyNotify;
// Texts are read in one query into a buffer of this size; a longer one
// does not fit and reads as empty.
constexpr std::uint32_t kTextBuffer = 1024;

constexpr const char* kLogContext = "Call SaveRegValue";

}  // namespace

std::string FullKeyPath(const std::string& keyPath, const std::string& section) {
    return section.empty() ? keyPath : keyPath + "\\" + section;
}

// The reads of one value on one open key. Every query's status goes to
// LastRegResult, and the kind each query reports to the caller's `kind`.
class RegistryStore::ValueReader {
  public:
    ValueReader(RegistryStore& store, RegKey key, const std::string& name, RegKind& kind,
                const RegData& fallback)
        : store_(store), key_(key), name_(name), kind_(kind), fallback_(fallback) {}

    RegData Read(RegKind kind) {
        switch (kind) {
            case kRegSz:
                return ReadText([](std::string text) -> RegData { return text; });
            case kRegExpandSz:
                return ReadText([this](const std::string& text) { return Expand(text); });
            case kRegBinary:
                return ReadSized([](std::span<const std::uint8_t> data) -> RegData {
                    return RegBytes(data.begin(), data.end());
                });
            case kRegMultiSz:
                return ReadSized([](std::span<const std::uint8_t> data) { return TextsOf(data); });
            case kRegDword:
                return ReadNumber();
            case kRegNone:
                return ReadNothing();
            default:
                return {};
        }
    }

    // True when the last query succeeded and found the value stored as
    // another kind than `kind`.
    bool FoundAnotherKind(RegKind kind) const {
        return store_.lastResult_ == kErrorSuccess && reportedKind_ != kind;
    }

  private:
    struct Answer {
        RegStatus Status = kErrorSuccess;
        std::uint32_t Size = 0;
    };

    Answer Query(std::uint8_t* buffer, std::uint32_t capacity) {
        RegKind stored = kRegNone;
        Answer answer{kErrorSuccess, capacity};
        answer.Status = store_.registry_.QueryValue(key_, name_, stored, buffer, answer.Size);
        store_.lastResult_ = answer.Status;
        if (answer.Status == kErrorSuccess || answer.Status == kErrorMoreData) {
            reportedKind_ = stored;
            kind_ = stored;
        }
        return answer;
    }

    // What a failed query gives: the default for a missing value, else empty.
    RegData Failure(RegStatus status) const {
        return status == kErrorFileNotFound ? fallback_ : RegData{};
    }

    // One query into a fixed buffer; `finish` turns the text into the result.
    template <class Finish>
    RegData ReadText(Finish finish) {
        std::vector<std::uint8_t> buffer(kTextBuffer, 0);
        const Answer answer = Query(buffer.data(), kTextBuffer);
        if (answer.Status != kErrorSuccess) return Failure(answer.Status);
        if (answer.Size <= 1) return fallback_;
        return finish(TextOf(std::span(buffer).first(std::min(answer.Size, kTextBuffer))));
    }

    // A first query for the length, then one into a buffer of that length.
    template <class Finish>
    RegData ReadSized(Finish finish) {
        const Answer length = Query(nullptr, 0);
        if (length.Status != kErrorSuccess && length.Status != kErrorMoreData) {
            return Failure(length.Status);
        }
        if (length.Size <= 1) return fallback_;
        std::vector<std::uint8_t> buffer(length.Size, 0);
        const Answer answer = Query(buffer.data(), length.Size);
        if (answer.Status != kErrorSuccess) return Failure(answer.Status);
        return finish(std::span(buffer).first(std::min(answer.Size, length.Size)));
    }

    RegData ReadNumber() {
        std::uint8_t buffer[4] = {};
        const Answer answer = Query(buffer, sizeof buffer);
        if (answer.Status != kErrorSuccess) return Failure(answer.Status);
        if (answer.Size <= 1) return fallback_;
        if (answer.Size != sizeof buffer) return {};
        return NumberOf(buffer);
    }

    // Asks for kind and length only: the number 0 for a value without data
    // or a missing one.
    RegData ReadNothing() {
        const Answer answer = Query(nullptr, 0);
        const bool noData = (answer.Status == kErrorSuccess && answer.Size == 0) ||
                            answer.Status == kErrorFileNotFound;
        return noData ? RegData{std::int32_t{0}} : RegData{};
    }

    RegData Expand(const std::string& text) {
        Registry& registry = store_.registry_;
        const std::uint32_t needed = registry.ExpandText(text, nullptr, 0);
        if (needed == 0) return {};
        std::vector<char> buffer(needed, '\0');
        const std::uint32_t written = registry.ExpandText(text, buffer.data(), needed);
        if (written == 0 || written > needed) return {};
        return std::string(buffer.begin(), std::find(buffer.begin(), buffer.end(), '\0'));
    }

    RegistryStore& store_;
    RegKey key_;
    const std::string& name_;
    RegKind& kind_;
    const RegData& fallback_;
    RegKind reportedKind_ = kRegNone;
};

bool RegistryStore::SaveRegValue(RegKey root, const std::string& keyPath,
                                 const std::string& section, const std::string& valueName,
                                 RegKind kind, const RegData& value) {
    if (root == 0 || keyPath.empty()) return false;
    const std::string path = FullKeyPath(keyPath, section);
    const std::string saveFailure =
        "Trying to save the Registry value ''" + path + "\\" + valueName + "'' failure.";
    const std::optional<RegBytes> data = StoredBytes(kind, value);
    if (!data) {
        // Refused before the registry is asked: the log tells why by the
        // status the system gives data it cannot take.
        lastResult_ = kErrorInvalidData;
        return WriteFailed(saveFailure);
    }

    OpenedKey key(registry_);
    lastResult_ = registry_.OpenKey(root, path, kWriteAccess, key.out());
    if (!key) {
        lastResult_ = registry_.CreateKey(root, path, kWriteAccess, key.out());
    } else if (lastResult_ != kErrorSuccess) {
        return WriteFailed("Trying to open the Registry key ''" + path + "'' failure.");
    }
    if (lastResult_ != kErrorSuccess) {
        return WriteFailed("Trying to create the Registry key ''" + path + "'' failure.");
    }
    lastResult_ = registry_.SetValue(key.get(), valueName, kind, data->data(),
                                     static_cast<std::uint32_t>(data->size()));
    if (lastResult_ != kErrorSuccess) return WriteFailed(saveFailure);
    return true;
}

bool RegistryStore::WriteFailed(const std::string& message) {
    lastError_ = lastResult_;
    log_.LogError(kLogContext, message, lastResult_, "");
    return false;
}

RegData RegistryStore::GetRegValue(RegKey root, const std::string& keyPath,
                                   const std::string& section, const std::string& valueName,
                                   RegKind& kind, const RegData& fallback) {
    if (root == 0 || keyPath.empty()) return {};
    OpenedKey key(registry_);
    lastResult_ = registry_.OpenKey(root, FullKeyPath(keyPath, section), kReadAccess, key.out());
    if (!key || lastResult_ == kErrorFileNotFound) {
        lastError_ = lastResult_;
        return fallback;
    }
    if (lastResult_ != kErrorSuccess) {
        // A key that opened with a failure: the empty text, unlike the empty
        // value that a failed query gives.
        lastError_ = lastResult_;
        return std::string();
    }
    const RegKind requested = kind;
    ValueReader reader(*this, key.get(), valueName, kind, fallback);
    RegData result = reader.Read(requested);
    // A text setting stored as a number, a list or bytes is read once more
    // as what it is; that read never starts a third.
    if (requested == kRegSz && reader.FoundAnotherKind(requested)) result = reader.Read(kind);
    return result;
}

}  // namespace tagclean::setup
