/*
 * Tests how OpenLink turns a shell's integer answer into text and what it hands to the shell.
 * AnsweringShell takes the shell's place: it returns a preset code and keeps the arguments of its
 * latest Open call. A table of codes drives the check of the texts, and a separate test looks at
 * the kept arguments.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "ui/LinkLauncher.h"

namespace tagclean {
namespace {

class AnsweringShell final : public LinkShell {
  public:
    explicit AnsweringShell(std::int32_t code) : code_(code) {}
    // Starts at a value neither test passes, so a missing Open call cannot look like a correct
    // owner.
    WindowHandle owner = 1;
    std::string target;
    std::string folder;

    std::int32_t Open(WindowHandle ownerWindow, const std::string& link,
                      const std::string& workingFolder) override {
        owner = ownerWindow;
        target = link;
        folder = workingFolder;
        return code_;
    }

  private:
    std::int32_t code_;
};

struct CodeCase {
    std::string name;
    std::int32_t code;
    std::string result;
};

class OpenLinkCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(OpenLinkCodes, AnswerEmptyOnSuccessElseAMessage) {
    AnsweringShell shell(GetParam().code);
    EXPECT_EQ(OpenLink(shell, 0, "https://example.org/"), GetParam().result);
}

// The border lies between 32, which still gives a message, and 33, the first answer with an empty
// result. Codes without a text of their own, such as 0, 8, 26 and -1, share the generic message.
const CodeCase kCodes[] = {
    {"OutOfMemory", 0, "Generic access file error."},
    {"FileNotFound", 2, "File not found."},
    {"PathNotFound", 3, "Path not found."},
    {"AccessDenied", 5, "Access denied."},
    {"OutOfMemoryToo", 8, "Generic access file error."},
    {"SharingViolation", 26, "Generic access file error."},
    {"IncompleteAssociation", 27, "Incomplete association type of file."},
    {"NoAssociation", 31, "Missing association type of file."},
    {"LibraryNotFound", 32, "Generic access file error."},
    {"FirstSuccess", 33, ""},
    {"Success", 42, ""},
    {"Negative", -1, "Generic access file error."},
};
INSTANTIATE_TEST_SUITE_P(ShellCodes, OpenLinkCodes, ::testing::ValuesIn(kCodes),
                         testing::CaseName());

TEST(OpenLink, PassesTheTargetAndOwnerUntouchedAndAlwaysTheFixedFolder) {
    AnsweringShell shell(33);
    // The blank and the quotes would change under any escaping, so equality below proves the link
    // arrives as given.
    OpenLink(shell, 0x1234, "mailto:a b@example.org?subject=\"x\"");
    EXPECT_EQ(shell.owner, 0x1234u);
    EXPECT_EQ(shell.target, "mailto:a b@example.org?subject=\"x\"");
    EXPECT_EQ(shell.folder, "C:\\");
}

}  // namespace
}  // namespace tagclean
