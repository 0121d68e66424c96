/*
 * Keeps keys in a flat map from full lower-case path to values and refused rights, and open
 * handles in a second map that leads back to those paths. Resolve turns a root and a path into the
 * map's key for set-up, look-up and opening alike, while calls on an open key go from handle to
 * path to key. Set-up and look-up leave no trace in the call log; the Registry calls log
 * themselves first, then check the handle and the rights before they touch data. A planned failure
 * is used up by the call that returns it.
 */
#include "setup/InMemoryRegistry.h"

#include <algorithm>
#include <cstring>

namespace tagclean::setup::testing {
namespace {

// What a failed query leaves in kind and length here: nothing to rely on.
constexpr RegKind kScrambledKind = 0xBADu;
constexpr std::uint32_t kScrambledSize = 0xBADu;

// Only A to Z change; other bytes stay as they are, whatever the locale.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool IsStringKind(RegKind kind) {
    return kind == kRegSz || kind == kRegExpandSz || kind == kRegMultiSz;
}

// Climbs one level: "hkcu\a" gives "hkcu", and "hkcu" gives the empty text that ends the loops in
// PutKey and CreateKey.
std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

RegBytes TextBytes(const std::string& text) {
    RegBytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// Lowest byte first, as Windows stores a REG_DWORD: -5 becomes FB FF FF FF.
RegBytes DwordBytes(std::int32_t number) {
    const auto bits = static_cast<std::uint32_t>(number);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// An open handle serves as a root too: with one on "hkcu\software", the path "Test" gives
// "hkcu\software\test". An empty path means the root itself.
std::optional<std::string> InMemoryRegistry::Resolve(RegKey root, const std::string& path) const {
    std::string base;
    if (root == kHkeyCurrentUser) {
        base = "hkcu";
    } else if (root == kHkeyLocalMachine) {
        base = "hklm";
    } else if (const auto open = handles_.find(root); open != handles_.end()) {
        base = open->second.path;
    } else {
        return std::nullopt;
    }
    return path.empty() ? base : base + "\\" + Lower(path);
}

void InMemoryRegistry::PutKey(RegKey root, const std::string& path) {
    // Indexing makes a missing key and leaves an existing one with its values and refusals. The
    // root must be predefined or open, because the result of Resolve is used unchecked.
    for (std::string key = *Resolve(root, path); !key.empty(); key = ParentOf(key)) keys_[key];
}

void InMemoryRegistry::PutValue(RegKey root, const std::string& path, const std::string& name,
                                RegKind kind, RegBytes data) {
    PutKey(root, path);
    keys_[*Resolve(root, path)].values[Lower(name)] = {kind, std::move(data)};
}

void InMemoryRegistry::Deny(RegKey root, const std::string& path, RegAccess rights) {
    PutKey(root, path);
    // Rights add up over several calls; nothing here takes a refusal back.
    keys_[*Resolve(root, path)].denied |= rights;
}

void InMemoryRegistry::SetEnvironment(const std::string& name, const std::string& value) {
    environment_[Lower(name)] = value;
}

bool InMemoryRegistry::KeyExists(RegKey root, const std::string& path) const {
    const std::optional<std::string> full = Resolve(root, path);
    return full && keys_.count(*full) != 0;
}

// Returns a copy, so a later write does not change what the test holds.
std::optional<InMemoryRegistry::Value> InMemoryRegistry::Find(RegKey root, const std::string& path,
                                                              const std::string& name) const {
    const std::optional<std::string> full = Resolve(root, path);
    if (!full) return std::nullopt;
    const auto key = keys_.find(*full);
    if (key == keys_.end()) return std::nullopt;
    const auto value = key->second.values.find(Lower(name));
    if (value == key->second.values.end()) return std::nullopt;
    return value->second;
}

RegKey InMemoryRegistry::NewHandle(const std::string& path, RegAccess access) {
    // Numbers are not reused, so a closed handle stays invalid and closing it again is counted.
    // Opening one key twice gives two handles.
    const RegKey handle = nextHandle_++;
    handles_[handle] = {path, access};
    return handle;
}

RegStatus InMemoryRegistry::OpenKey(RegKey root, const std::string& path, RegAccess access,
                                    RegKey& key) {
    calls_.push_back("open " + path);
    const std::optional<std::string> full = Resolve(root, path);
    if (!full) return kErrorInvalidHandle;
    const auto found = keys_.find(*full);
    if (found == keys_.end()) return kErrorFileNotFound;
    // One refused right among those asked for is enough to refuse the whole open.
    if ((found->second.denied & access) != 0) return kErrorAccessDenied;
    // The handle is made before the planned failure is looked at, so the caller gets both. A
    // missing or refused key returns earlier and leaves the planned failure waiting for a later
    // open.
    key = NewHandle(*full, access);
    if (failOpen_) return *std::exchange(failOpen_, std::nullopt);
    return kErrorSuccess;
}

RegStatus InMemoryRegistry::CreateKey(RegKey root, const std::string& path, RegAccess access,
                                      RegKey& key) {
    calls_.push_back("create " + path);
    const std::optional<std::string> full = Resolve(root, path);
    if (!full) return kErrorInvalidHandle;
    // Every missing key along the path needs the right to create below its parent.
    std::vector<std::string> missing;
    // Collects from the deepest key upwards. With only "hkcu" present, "hkcu\a\b" gives
    // "hkcu\a\b", then "hkcu\a", and the loop below runs backwards to make the parent first.
    for (std::string step = *full; !step.empty() && keys_.count(step) == 0; step = ParentOf(step)) {
        missing.push_back(step);
    }
    for (auto step = missing.rbegin(); step != missing.rend(); ++step) {
        // A key made in this loop refuses nothing, so only the nearest existing parent can say no,
        // and it does so before anything is made. A root's parent is the empty path, which is not
        // in the map, so a root is made unopposed.
        const auto parent = keys_.find(ParentOf(*step));
        if (parent != keys_.end() && (parent->second.denied & kKeyCreateSubKey) != 0) {
            return kErrorAccessDenied;
        }
        keys_[*step];
    }
    if ((keys_[*full].denied & access) != 0) return kErrorAccessDenied;
    key = NewHandle(*full, access);
    return kErrorSuccess;
}

const InMemoryRegistry::Key* InMemoryRegistry::KeyOf(RegKey key, RegStatus& status) const {
    const auto handle = handles_.find(key);
    if (handle == handles_.end()) {
        status = kErrorInvalidHandle;
        return nullptr;
    }
    status = kErrorSuccess;
    // The look-up cannot miss: handles are made only for keys in the map, and keys are not removed
    // from it.
    return &keys_.at(handle->second.path);
}

RegStatus InMemoryRegistry::SetValue(RegKey key, const std::string& name, RegKind kind,
                                     const std::uint8_t* data, std::uint32_t size) {
    calls_.push_back("set " + name);
    RegStatus status = kErrorSuccess;
    if (KeyOf(key, status) == nullptr) return status;
    // The rights given at opening decide, so a Deny made afterwards does not affect a handle
    // already open.
    if ((handles_.at(key).access & kKeySetValue) == 0) return kErrorAccessDenied;
    if (failSet_) return *std::exchange(failSet_, std::nullopt);
    keys_[handles_.at(key).path].values[Lower(name)] = {kind, RegBytes(data, data + size)};
    return kErrorSuccess;
}

RegStatus InMemoryRegistry::QueryValue(RegKey key, const std::string& name, RegKind& kind,
                                       std::uint8_t* buffer, std::uint32_t& size) {
    calls_.push_back("query " + name + " " + std::to_string(size) + (buffer ? "" : " no buffer"));
    // Every failure before the value is found goes through here, so kind and size are scrambled
    // together.
    const auto fail = [&](RegStatus status) {
        kind = kScrambledKind;
        size = kScrambledSize;
        return status;
    };
    RegStatus status = kErrorSuccess;
    const Key* found = KeyOf(key, status);
    if (found == nullptr) return fail(status);
    if ((handles_.at(key).access & kKeyQueryValue) == 0) return fail(kErrorAccessDenied);
    if (failQuery_) return fail(*std::exchange(failQuery_, std::nullopt));
    const auto value = found->values.find(Lower(name));
    if (value == found->values.end()) return fail(kErrorFileNotFound);

    const RegBytes& data = value->second.data;
    const auto stored = static_cast<std::uint32_t>(data.size());
    // The room offered must be saved now, because size is about to take the stored length.
    const std::uint32_t capacity = size;
    kind = value->second.kind;
    size = stored;
    // Kind and length are already set here, so a call without a buffer and one with too small a
    // buffer both report them.
    if (buffer == nullptr) return kErrorSuccess;
    if (capacity < stored) return kErrorMoreData;
    std::copy(data.begin(), data.end(), buffer);
    // Windows ends a text stored without its zero when the buffer has room.
    if (IsStringKind(kind) && stored > 0 && data.back() != 0 && capacity > stored) {
        // The added zero is not counted: the single byte "x" read into 1024 bytes sets buffer[1]
        // to zero and still reports 1.
        buffer[stored] = 0;
    }
    return kErrorSuccess;
}

void InMemoryRegistry::CloseKey(RegKey key) {
    calls_.push_back("close");
    if (handles_.erase(key) == 0) ++badCloses_;
}

std::uint32_t InMemoryRegistry::ExpandText(const std::string& source, char* destination,
                                           std::uint32_t capacity) {
    calls_.push_back("expand " + std::to_string(capacity));
    std::string expanded;
    for (std::size_t at = 0; at < source.size();) {
        const std::size_t open = source.find('%', at);
        const std::size_t close =
            open == std::string::npos ? std::string::npos : source.find('%', open + 1);
        // Without a second % there is no reference left, so the rest is copied as written.
        if (close == std::string::npos) {
            expanded += source.substr(at);
            break;
        }
        // With HOME known and NONE not, "%NONE%HOME%" first keeps "%NONE", then reads the shared %
        // as the start of "%HOME%" and replaces that.
        const auto value = environment_.find(Lower(source.substr(open + 1, close - open - 1)));
        expanded += source.substr(at, open - at);
        if (value != environment_.end()) {
            expanded += value->second;
            at = close + 1;
        } else {
            // An unknown name stays as written, and its closing % may open the next.
            expanded += source.substr(open, close - open);
            at = close;
        }
    }
    // The length with its zero is returned whether or not the text fitted, so the caller learns of
    // a short buffer by comparing it with the capacity. A short buffer is left untouched.
    const auto needed = static_cast<std::uint32_t>(expanded.size() + 1);
    if (destination != nullptr && capacity >= needed) {
        std::memcpy(destination, expanded.c_str(), needed);
    }
    return needed;
}

}  // namespace tagclean::setup::testing
