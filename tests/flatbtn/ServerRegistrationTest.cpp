/*
 * Checks how the control enters itself in the registry and leaves it again, with an in-memory map
 * standing in for the real root. `RegisterServer` and `UnregisterServer` work on the `ClassesRoot`
 * interface, so the fake can refuse a chosen write or removal and the tests can count what
 * remains. Registration is all or nothing, while unregistration goes on past a key it cannot
 * remove and reports the failure.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "flatbtn/ServerRegistration.h"

namespace tagclean::flatbtn {
namespace {

// HKEY_CLASSES_ROOT in memory: values by key and name. It can be told to
// refuse the n-th write or the removal of one key.
class FakeClassesRoot : public ClassesRoot {
  public:
    bool SetText(const ClassesRootValue& value) override {
        // Counted before the comparison, so the first write is number 1 and the default of 0
        // refuses none.
        if (++writes_ == failingWrite) return false;
        values[{value.Key, value.Name}] = value.Data;
        return true;
    }
    bool RemoveTree(const std::string& key) override {
        if (key == stuckKey) return false;
        // Takes the key and its subkeys. The added backslash keeps a longer name with the same
        // start: removing `FlatButton.ucFlatButton` leaves `FlatButton.ucFlatButtonX`. A key that
        // is not there counts as removed.
        std::erase_if(values, [&key](const auto& entry) {
            const std::string& name = entry.first.first;
            return name == key || name.starts_with(key + "\\");
        });
        return true;
    }

    std::map<std::pair<std::string, std::string>, std::string> values;
    int failingWrite = 0;
    // Compared with the exact key handed to `RemoveTree`, so a subkey named here would not block
    // the removal of its parent.
    std::string stuckKey;

  private:
    int writes_ = 0;
};

const std::string kPath = R"(C:\Program Files\Tag Cleaner\FLATBTN.OCX)";
const std::string kClassKey = "CLSID\\" + std::string(kClassId);

TEST(RegisterServer, RecordsProgIdClassAndServerPath) {
    FakeClassesRoot root;
    EXPECT_EQ(RegisterServer(root, kPath), kSelfRegOk);
    // Indexing the map adds an empty value where none was written, so a missing entry fails the
    // comparison and does not crash.
    EXPECT_EQ((root.values[{"FlatButton.ucFlatButton\\CLSID", ""}]), kClassId);
    EXPECT_EQ((root.values[{kClassKey + "\\InprocServer32", ""}]), kPath);
    EXPECT_EQ((root.values[{kClassKey + "\\InprocServer32", "ThreadingModel"}]), "Apartment");
    EXPECT_EQ((root.values[{kClassKey + "\\ProgID", ""}]), "FlatButton.ucFlatButton");
}

TEST(RegisterServer, ClassIdIsABracedGuid) {
    ASSERT_EQ(kClassId.size(), 38u);
    EXPECT_EQ(kClassId.front(), '{');
    EXPECT_EQ(kClassId.back(), '}');
    // Positions count the opening brace: 1 + 8 digits puts the first dash at 9, and groups of four
    // put the others at 14, 19 and 24.
    for (std::size_t dash : {9u, 14u, 19u, 24u}) EXPECT_EQ(kClassId[dash], '-');
}

TEST(RegisterServer, ResultCodesAreTheSelfRegistrationOnes) {
    EXPECT_EQ(static_cast<std::uint32_t>(kSelfRegTypeLibError), 0x80040200u);
    EXPECT_EQ(static_cast<std::uint32_t>(kSelfRegClassError), 0x80040201u);
    EXPECT_LT(kSelfRegClassError, 0) << "a failure HRESULT is negative";
}

TEST(RegisterServer, EveryWriteThatFailsLeavesNothingBehind) {
    // The number of writes comes from the registration list itself, so a value added there gets
    // its own failing round.
    const auto writes = static_cast<int>(ClassRegistration(kPath).size());
    for (int failing = 1; failing <= writes; ++failing) {
        FakeClassesRoot root;
        root.values[{"txtfile", ""}] = "Text Document";
        root.failingWrite = failing;
        EXPECT_EQ(RegisterServer(root, kPath), kSelfRegClassError) << "write " << failing;
        // The one value left is the unrelated `txtfile`, which a rollback must not touch.
        EXPECT_EQ(root.values.size(), 1u) << "write " << failing;
    }
}

TEST(RegisterServer, UnknownOwnPathIsAClassFailure) {
    FakeClassesRoot root;
    EXPECT_EQ(RegisterServer(root, ""), kSelfRegClassError);
    EXPECT_TRUE(root.values.empty());
}

TEST(RegisterServer, WritesAKeyBeforeItsSubkeys) {
    std::set<std::string> written;
    for (const ClassesRootValue& value : ClassRegistration(kPath)) {
        const std::size_t slash = value.Key.rfind('\\');
        // Only keys below the class key are checked. For the `InprocServer32` key, cutting at the
        // last backslash gives the class key, which must already be in the set.
        if (slash != std::string::npos && value.Key.starts_with("CLSID\\{") &&
            value.Key != kClassKey) {
            EXPECT_TRUE(written.contains(value.Key.substr(0, slash))) << value.Key;
        }
        written.insert(value.Key);
    }
}

TEST(UnregisterServer, RemovesOurKeysAndNoOther) {
    FakeClassesRoot root;
    root.values[{"CLSID\\{00000000-0000-0000-0000-000000000001}", ""}] = "other";
    root.values[{"FlatButton.ucFlatButtonX", ""}] = "look-alike";
    ASSERT_EQ(RegisterServer(root, kPath), kSelfRegOk);
    EXPECT_EQ(UnregisterServer(root), kSelfRegOk);
    // The two left are the other class and the look-alike name, put in before registering.
    EXPECT_EQ(root.values.size(), 2u);
    EXPECT_EQ(UnregisterServer(root), kSelfRegOk) << "nothing to remove is no failure";
}

TEST(UnregisterServer, StuckKeyIsAClassFailureButTheRestGoes) {
    FakeClassesRoot root;
    ASSERT_EQ(RegisterServer(root, kPath), kSelfRegOk);
    root.stuckKey = "FlatButton.ucFlatButton";
    EXPECT_EQ(UnregisterServer(root), kSelfRegClassError);
    // The program identifier stays because its removal was refused, but the class key must be gone
    // all the same.
    for (const auto& [key, data] : root.values) {
        EXPECT_FALSE(key.first.starts_with("CLSID")) << key.first;
    }
}

}  // namespace
}  // namespace tagclean::flatbtn
