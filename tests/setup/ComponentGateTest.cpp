/*
 * Plays the start-up check for FLATBTN.OCX against fakes of the files, registry, system and
 * control loader. A manifest beside the program ends the check at once, then a registry marker
 * that reads as true does; otherwise an administrator is required, the control is loaded and
 * registered, and a result of 0 writes the marker. The tests tell where the check stopped by which
 * fakes recorded no calls. The fakes belong to the fixture, so a second start within one test
 * meets what the first one left behind.
 */
#include <gtest/gtest.h>

#include "setup/ComponentGate.h"
#include "setup/ErrorLogFile.h"
#include "setup/FakeControlLoader.h"
#include "setup/FakeSystem.h"
#include "setup/InMemoryRegistry.h"
#include "setup/MemoryFileSystem.h"
#include "support/CaseName.h"
#include "support/FakeSystemErrors.h"
#include "support/Recorders.h"

namespace tagclean::setup {
namespace {

using tagclean::testing::FakeSystemErrors;
using tagclean::testing::FixedClock;
using tagclean::testing::RecordingMessages;
using testing::DwordBytes;
using testing::FakeControlLoader;
using testing::FakeSystemInfo;
using testing::InMemoryRegistry;
using testing::MemoryFileSystem;
using testing::TextBytes;
using testing::Version;

const std::string kMarkerKey = "Software\\VB and VBA Program Settings\\Tag Cleaner\\Installed";
// The log's name is the program's base name in capitals, in the program's folder, so it depends on
// the names that Start passes.
const std::string kLog = "C:\\Tools\\TAGCLEAN.log";
// Only the beginning of the message: the tests append the reason. The file name stands in double
// quotes here and in single quotes in the next text, and both are compared exactly.
const std::string kRegistrationFailed = "Cannot register server component \"FLATBTN.OCX\"\r\r";
const std::string kAdminRequired =
    "Cannot register server component 'FLATBTN.OCX'\r\rYou need 'Administrator' privileges to "
    "do it.";

// A machine with the program in C:\Tools, on Windows 7, used by an
// administrator; no manifest, no marker.
class GateTest : public ::testing::Test {
  protected:
    GateTest() {
        files.AddFolder("C:\\Tools");
        // An NT version, so that the account counts; outside NT a plain user would pass as well.
        system.version = Version(kVerPlatformWin32Nt, 6, 1, 7601);
        // No test here sets a user name, so this entry must match the name the fake gives by
        // default.
        system.accounts["root"] = {kNerrSuccess, kUserPrivAdmin};
    }

    // One start of the program: step 4 as start-up runs it.
    bool Start() {
        return PassComponentGate({files, registry, clock, system, errors, loader, messages},
                                 {"C:\\Tools", "tagclean"}, "Tag Cleaner");
    }

    // Replaces the administrator's entry, so it has to come before the start it is meant for.
    void MakeUser() { system.accounts["root"] = {kNerrSuccess, kUserPrivUser}; }
    void PutMarker(RegKind kind, RegBytes data) {
        registry.PutValue(kHkeyLocalMachine, kMarkerKey, "FLATBTN.OCX", kind, std::move(data));
    }
    // Reads the fake directly and not through the gate, so that kind and bytes can be checked as
    // stored.
    std::optional<InMemoryRegistry::Value> Marker() const {
        return registry.Find(kHkeyLocalMachine, kMarkerKey, "FLATBTN.OCX");
    }
    void ExpectOneMessage(const std::string& text, MessageIcon icon) {
        // Stops before shown[0] is read from an empty list. It leaves only this helper, so the
        // calling test goes on with its next line. Messages add up over a test, so this fits only
        // where a single one was shown.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, text);
        EXPECT_EQ(messages.shown[0].icon, icon);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(messages.shown[0].caption, "Tag Cleaner");
    }

    MemoryFileSystem files;
    InMemoryRegistry registry;
    FixedClock clock;
    FakeSystemInfo system;
    FakeSystemErrors errors;
    FakeControlLoader loader;
    RecordingMessages messages;
};

TEST_F(GateTest, AManifestBesideTheProgramIsEnough) {
    files.AddFile("C:\\Tools\\tagclean.exe.manifest");
    // Without privileges the start can pass only because of the manifest. The empty registry calls
    // below show that the marker was not even looked up.
    MakeUser();
    EXPECT_TRUE(Start());
    EXPECT_TRUE(registry.Calls().empty());
    EXPECT_TRUE(system.calls.empty());
    EXPECT_TRUE(loader.loads.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GateTest, AnAdministratorRegistersTheControlFromTheProgramsFolder) {
    EXPECT_TRUE(Start());
    EXPECT_EQ(loader.loads, std::vector<std::string>{"C:\\Tools\\FLATBTN.OCX"});
    EXPECT_EQ(loader.registerCalls, 1);
    // The count rises when a library is loaded and falls when it is destroyed: 0 after one load
    // means it was unloaded before the start returned.
    EXPECT_EQ(loader.loaded, 0);
    const auto marker = Marker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->kind, kRegSz);
    // Stored as text and not as a number; "1" is among the texts that GateMarkers reads as
    // installed.
    EXPECT_EQ(marker->data, TextBytes("1"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(registry.OpenKeys(), 0u);
}

TEST_F(GateTest, TheNextStartTrustsTheMarker) {
    ASSERT_TRUE(Start());
    // From here on a start that went past the marker would be refused.
    MakeUser();
    // Drops the calls of the first start, which would spoil the check for none below. The count of
    // registrations is kept, so it must stay at 1.
    system.calls.clear();
    EXPECT_TRUE(Start());
    EXPECT_EQ(loader.registerCalls, 1);
    EXPECT_TRUE(system.calls.empty());
}

TEST_F(GateTest, AUserWithoutPrivilegeIsToldOnceAndNothingIsRegistered) {
    MakeUser();
    EXPECT_FALSE(Start());
    ExpectOneMessage(kAdminRequired, MessageIcon::Error);
    EXPECT_TRUE(loader.loads.empty());
    // A marker left here would let the next start pass with the control never registered.
    EXPECT_FALSE(Marker());
    EXPECT_EQ(system.BuffersHeld(), 0u);
}

TEST_F(GateTest, OnWindows98EveryoneRegisters) {
    system.version = Version(kVerPlatformWin32Windows, 4, 10, 1998);
    MakeUser();
    EXPECT_TRUE(Start());
    EXPECT_EQ(loader.registerCalls, 1);
    EXPECT_TRUE(Marker());
}

TEST_F(GateTest, AFileThatCannotBeLoadedIsNamedWithTheSystemsReason) {
    loader.loadError = SystemError{126, "The specified module could not be found."};
    EXPECT_FALSE(Start());
    ExpectOneMessage(kRegistrationFailed + "The specified module could not be found.",
                     MessageIcon::Error);
    EXPECT_FALSE(Marker());
}

TEST_F(GateTest, AFileWithoutTheEntryPointIsNamedWithTheSystemsReason) {
    loader.missingEntry = SystemError{127, "The specified procedure could not be found."};
    EXPECT_FALSE(Start());
    ExpectOneMessage(kRegistrationFailed + "The specified procedure could not be found.",
                     MessageIcon::Error);
    // The library was already loaded when its entry point turned out to be missing, so this
    // failure has to unload it too.
    EXPECT_EQ(loader.loaded, 0);
}

TEST_F(GateTest, AReasonWithoutTextGivesTheErrorNumber) {
    // The number shows only when the text is empty: 193 gives "Error 193", while 126 and 127 in
    // the tests above appear by their text alone.
    loader.loadError = SystemError{193, ""};
    EXPECT_FALSE(Start());
    ExpectOneMessage(kRegistrationFailed + "Error 193", MessageIcon::Error);
}

TEST_F(GateTest, ARefusedMarkerStillStartsAndIsLoggedAndRegistersAgainNextTime) {
    // Only the creation of keys below Software is refused. The control is registered by then, so
    // the failed marker, error 5, goes to the log and does not stop the program.
    registry.Deny(kHkeyLocalMachine, "Software", kKeyCreateSubKey);
    EXPECT_TRUE(Start());
    EXPECT_TRUE(messages.shown.empty());
    // Compared before the second start, which fails to write the marker again and would add to the
    // log.
    EXPECT_EQ(files.Content(kLog),
              "Tag Cleaner;; 07/03/2026 09:05:02;; (Call SaveRegValue);; [ Trying to create the "
              "Registry key ''Software\\VB and VBA Program Settings\\Tag Cleaner\\Installed'' "
              "failure.;; Err=5 ]\r\n");

    EXPECT_TRUE(Start());
    EXPECT_EQ(loader.registerCalls, 2);
}

// Passing and leaving a marker are separate answers: a result of 1 lets the program start but
// writes no marker, so the next start would register again.
struct ResultCase {
    std::string name;
    std::int32_t result;
    bool passes;
    bool marker;
    std::string reason;  // of the registration message; "" for none
};

void PrintTo(const ResultCase& row, std::ostream* out) { *out << row.name; }

// GateTest already brings the GoogleTest base class, so the parameter comes from the interface
// alone; TestWithParam would add that base a second time.
class GateResults : public GateTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(GateResults, DecideTheStart) {
    const ResultCase& row = GetParam();
    loader.result = row.result;
    // The line end belongs to the system's text and must be gone from the message, which the table
    // expects to end at "denied."
    errors.texts[0x80070005u] = "Access is denied.\r\n";

    EXPECT_EQ(Start(), row.passes);
    EXPECT_EQ(Marker().has_value(), row.marker);
    if (row.reason.empty()) {
        EXPECT_TRUE(messages.shown.empty());
    } else {
        ExpectOneMessage(kRegistrationFailed + row.reason, MessageIcon::Error);
    }
}

// The sign decides: 0x80070005 as a signed 32-bit number is -2147024891 and fails, 0 and 1 pass.
// Two codes have a fixed sentence of their own without the number. Other failures show it in eight
// hex digits, followed by the system's text if there is one.
INSTANTIATE_TEST_SUITE_P(
    Codes, GateResults,
    ::testing::Values(
        ResultCase{"ok", 0, true, true, ""}, ResultCase{"otherSuccess", 1, true, false, ""},
        ResultCase{"typeLibraries", static_cast<std::int32_t>(0x80040200u), false, false,
                   "The server was unable to complete the registration of all the type "
                   "libraries used by its classes."},
        ResultCase{"objectClasses", static_cast<std::int32_t>(0x80040201u), false, false,
                   "The server was unable to complete the registration of all the object "
                   "classes."},
        ResultCase{"otherFailureWithText", static_cast<std::int32_t>(0x80070005u), false, false,
                   "Error 0x80070005: Access is denied."},
        ResultCase{"otherFailureWithoutText", static_cast<std::int32_t>(0x8000FFFFu), false, false,
                   "Error 0x8000FFFF"}),
    tagclean::testing::CaseName{});

struct MarkerCase {
    std::string name;
    RegKind kind;
    RegBytes data;
    bool installed;
};

void PrintTo(const MarkerCase& row, std::ostream* out) { *out << row.name; }

class GateMarkers : public GateTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(GateMarkers, ReadAsBoolean) {
    // Makes the marker the only way to pass. One that reads as false leads on to the privilege
    // check and so to its refusal.
    MakeUser();
    PutMarker(GetParam().kind, GetParam().data);
    EXPECT_EQ(Start(), GetParam().installed);
    if (GetParam().installed) {
        // Nothing else is done: no privilege check, no registration, no message.
        EXPECT_TRUE(system.calls.empty());
        EXPECT_TRUE(loader.loads.empty());
        EXPECT_TRUE(messages.shown.empty());
    } else {
        ExpectOneMessage(kAdminRequired, MessageIcon::Error);
    }
}

// A number value counts as well as text. "installed" is neither a known word nor a number, so it
// reads as false in spite of its meaning.
INSTANTIATE_TEST_SUITE_P(
    Texts, GateMarkers,
    ::testing::Values(MarkerCase{"one", kRegSz, TextBytes("1"), true},
                      MarkerCase{"yes", kRegSz, TextBytes("yes"), true},
                      MarkerCase{"si", kRegSz, TextBytes("s\xC3\xAC"), true},
                      MarkerCase{"onInCapitals", kRegSz, TextBytes("ON"), true},
                      MarkerCase{"otherNumber", kRegSz, TextBytes("-12"), true},
                      MarkerCase{"numberOne", kRegDword, DwordBytes(1), true},
                      MarkerCase{"zero", kRegSz, TextBytes("0"), false},
                      MarkerCase{"no", kRegSz, TextBytes("no"), false},
                      MarkerCase{"empty", kRegSz, TextBytes(""), false},
                      MarkerCase{"notANumber", kRegSz, TextBytes("installed"), false},
                      MarkerCase{"zeroWithPoint", kRegSz, TextBytes("0.0"), false},
                      MarkerCase{"numberZero", kRegDword, DwordBytes(0), false}),
    tagclean::testing::CaseName{});

TEST_F(GateTest, NotQuietTheRegistrationIsAnnounced) {
    ErrorLogFile log(files, clock, "Tag Cleaner", {"C:\\Tools", "tagclean"});
    RegistryStore store(registry, log);
    // The gate is given its folder with the closing backslash here, while Start and the log above
    // pass it without one.
    ComponentGate gate({"C:\\Tools\\", "tagclean"}, "Tag Cleaner", store,
                       {files, system, errors, loader, messages});
    EXPECT_EQ(gate.RegisteredControlName(), "");

    // The argument false asks for the closing message; the registration during a normal start
    // shows none. The control's name is empty before this call and set after it.
    EXPECT_TRUE(gate.FlatBtnRegServer(false));

    EXPECT_EQ(gate.RegisteredControlName(), "FLATBTN.OCX");
    EXPECT_EQ(loader.loads, std::vector<std::string>{"C:\\Tools\\FLATBTN.OCX"});
    ExpectOneMessage("FLATBTN.OCX  registered in your system.", MessageIcon::Information);
}

TEST_F(GateTest, TheManifestIsLookedForBesideTheProgram) {
    ErrorLogFile log(files, clock, "Tag Cleaner", {"C:\\", "TagClean"});
    RegistryStore store(registry, log);
    ComponentGate gate({"C:\\", "TagClean"}, "Tag Cleaner", store,
                       {files, system, errors, loader, messages});
    EXPECT_FALSE(gate.CheckManifest());
    // The same gate is asked again after the file appears, so the answer must come from a new look
    // at the files and not from the first result.
    files.AddFile("C:\\TagClean.exe.manifest");
    EXPECT_TRUE(gate.CheckManifest());
}

}  // namespace
}  // namespace tagclean::setup
