/*
 * Registers the control's library under HKEY_CLASSES_ROOT, reads the keys back and removes them
 * again. The steps depend on their order: unregister for a known start, register twice, then
 * unregister twice to show that both calls can be repeated. The two helpers read the registry
 * directly, so the checks do not rely on the library's own answers.
 */
#include <gtest/gtest.h>

#include <string>

#include "FlatButtonLibrary.h"
#include "flatbtn/ServerRegistration.h"
#include "platform/win32/Handles.h"
#include "platform/win32/ModulePath.h"

namespace tagclean::flatbtn::testing {
namespace {

// False means that the key could not be opened for reading, whatever the reason.
bool KeyExists(const std::string& key) {
    HKEY opened = nullptr;
    const LSTATUS status = ::RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened);
    // Takes the handle before the status is looked at, so an opened key is closed on return.
    const UniqueRegistryKey owned(opened);
    return status == ERROR_SUCCESS;
}

// The key's default text value; empty when there is none.
std::string DefaultValue(const std::string& key) {
    char data[1024] = {};
    DWORD size = sizeof(data);
    // RegGetValue refuses other types than REG_SZ here and makes sure of the terminator. A value
    // too long for the buffer fails too and reads as empty.
    if (::RegGetValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, data,
                       &size) != ERROR_SUCCESS) {
        return {};
    }
    return data;
}

// One test, one process: ctest runs tests side by side, and the registry
// keys are shared by all of them.
TEST(RegisterServer, RecordsAndRemovesTheProgIdAndTheDllsFullPath) {
    FlatButtonLibrary library;
    ASSERT_TRUE(library) << library.Error();
    ASSERT_NE(library.registerServer, nullptr);
    ASSERT_NE(library.unregisterServer, nullptr);
    const std::string classKey = "CLSID\\" + std::string(kClassId);
    const std::string path = ModulePath(library.Module());
    ASSERT_FALSE(path.empty());

    ASSERT_EQ(library.unregisterServer(), S_OK) << "a clean start";
    EXPECT_FALSE(KeyExists("FlatButton.ucFlatButton"));

    ASSERT_EQ(library.registerServer(), S_OK);
    EXPECT_EQ(DefaultValue("FlatButton.ucFlatButton\\CLSID"), kClassId);
    EXPECT_EQ(DefaultValue(classKey + "\\InprocServer32"), path);
    EXPECT_EQ(DefaultValue(classKey + "\\ProgID"), "FlatButton.ucFlatButton");

    EXPECT_EQ(library.registerServer(), S_OK) << "registering again";
    EXPECT_EQ(DefaultValue(classKey + "\\InprocServer32"), path);

    EXPECT_EQ(library.unregisterServer(), S_OK);
    EXPECT_FALSE(KeyExists("FlatButton.ucFlatButton"));
    EXPECT_FALSE(KeyExists(classKey));
    EXPECT_TRUE(KeyExists("CLSID")) << "only our own class goes";
    EXPECT_EQ(library.unregisterServer(), S_OK) << "nothing left to remove";
}

}  // namespace
}  // namespace tagclean::flatbtn::testing
