/*
 * Builds the registry values of the control as a plain list, then writes them one by one through
 * ClassesRoot. Both the undo of a failed write and the normal removal go through UnregisterServer,
 * which deletes the two root keys whole.
 */
#include "flatbtn/ServerRegistration.h"

namespace tagclean::flatbtn {
namespace {

std::string ClassKey() { return "CLSID\\" + std::string(kClassId); }

}  // namespace

std::vector<ClassesRootValue> ClassRegistration(std::string_view serverPath) {
    const std::string progId(kProgId);
    const std::string classKey = ClassKey();
    return {
        {progId, "", "Flat button"},
        {progId + "\\CLSID", "", std::string(kClassId)},
        {classKey, "", "Flat button"},
        {classKey + "\\InprocServer32", "", std::string(serverPath)},
        {classKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {classKey + "\\ProgID", "", progId},
    };
}

std::vector<std::string> ClassRegistrationKeys() { return {std::string(kProgId), ClassKey()}; }

std::int32_t RegisterServer(ClassesRoot& root, std::string_view serverPath) {
    if (serverPath.empty()) return kSelfRegClassError;
    for (const ClassesRootValue& value : ClassRegistration(serverPath)) {
        if (!root.SetText(value)) {
            // Safe after any failed write, even the first, since RemoveTree also answers true for
            // a key that was not there.
            UnregisterServer(root);
            return kSelfRegClassError;
        }
    }
    return kSelfRegOk;
}

std::int32_t UnregisterServer(ClassesRoot& root) {
    bool allGone = true;
    for (const std::string& key : ClassRegistrationKeys()) {
        // RemoveTree stands left of the && so that it still runs once an earlier key has failed.
        allGone = root.RemoveTree(key) && allGone;
    }
    return allGone ? kSelfRegOk : kSelfRegClassError;
}

}  // namespace tagclean::flatbtn
