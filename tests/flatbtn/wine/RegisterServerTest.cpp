#include <gtest/gtest.h>

#include <string>

#include "FlatButtonLibrary.h"
#include "flatbtn/ServerRegistration.h"
#include "flatbtn/win32/Handles.h"

namespace tagclean::flatbtn::testing {
namespace {

bool KeyExists(const std::string& key) {
    HKEY opened = nullptr;
    const LSTATUS status = ::RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened);
    const UniqueRegistryKey owned(opened);
    return status == ERROR_SUCCESS;
}

// The key's default text value; empty when there is none.
std::string DefaultValue(const std::string& key) {
    char data[1024] = {};
    DWORD size = sizeof(data);
    if (::RegGetValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, data,
                       &size) != ERROR_SUCCESS) {
        return {};
    }
    return data;
}

std::string ModulePath(HMODULE module) {
    char path[MAX_PATH] = {};
    return std::string(path, ::GetModuleFileNameA(module, path, MAX_PATH));
}

class RegisterServer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(library_) << library_.Error();
        ASSERT_NE(library_.registerServer, nullptr);
        ASSERT_NE(library_.unregisterServer, nullptr);
        ASSERT_EQ(library_.unregisterServer(), S_OK);
    }
    void TearDown() override {
        if (library_.unregisterServer != nullptr) library_.unregisterServer();
    }

    FlatButtonLibrary library_;
    const std::string classKey_ = "CLSID\\" + std::string(kClassId);
};

TEST_F(RegisterServer, RecordsTheProgIdAndTheDllsFullPath) {
    EXPECT_FALSE(KeyExists("FlatButton.ucFlatButton"));
    ASSERT_EQ(library_.registerServer(), S_OK);
    EXPECT_EQ(DefaultValue("FlatButton.ucFlatButton\\CLSID"), kClassId);
    const std::string path = ModulePath(library_.Module());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(DefaultValue(classKey_ + "\\InprocServer32"), path);
    EXPECT_EQ(DefaultValue(classKey_ + "\\ProgID"), "FlatButton.ucFlatButton");
}

TEST_F(RegisterServer, RegisteringTwiceIsFine) {
    ASSERT_EQ(library_.registerServer(), S_OK);
    EXPECT_EQ(library_.registerServer(), S_OK);
    EXPECT_EQ(DefaultValue(classKey_ + "\\InprocServer32"), ModulePath(library_.Module()));
}

TEST_F(RegisterServer, UnregisterRemovesBothKeysWhole) {
    ASSERT_EQ(library_.registerServer(), S_OK);
    ASSERT_TRUE(KeyExists(classKey_ + "\\InprocServer32"));
    EXPECT_EQ(library_.unregisterServer(), S_OK);
    EXPECT_FALSE(KeyExists("FlatButton.ucFlatButton"));
    EXPECT_FALSE(KeyExists(classKey_));
    EXPECT_TRUE(KeyExists("CLSID")) << "only our own class goes";
    EXPECT_EQ(library_.unregisterServer(), S_OK) << "nothing left to remove";
}

}  // namespace
}  // namespace tagclean::flatbtn::testing
