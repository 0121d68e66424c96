#include "flatbtn/win32/ClassesRootRegistry.h"

#include "platform/win32/Handles.h"

namespace tagclean::flatbtn {

bool ClassesRootRegistry::SetText(const ClassesRootValue& value) {
    HKEY opened = nullptr;
    if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, value.Key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const UniqueRegistryKey key(opened);
    const char* name = value.Name.empty() ? nullptr : value.Name.c_str();
    const auto* data = reinterpret_cast<const BYTE*>(value.Data.c_str());
    const auto size = static_cast<DWORD>(value.Data.size() + 1);
    return ::RegSetValueExA(key.get(), name, 0, REG_SZ, data, size) == ERROR_SUCCESS;
}

bool ClassesRootRegistry::RemoveTree(const std::string& key) {
    const LSTATUS status = ::RegDeleteTreeA(HKEY_CLASSES_ROOT, key.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace tagclean::flatbtn
