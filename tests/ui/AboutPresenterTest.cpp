/*
 * Drives AboutPresenter against a fake window and a recording shell and compares the order of its
 * view calls. Each test asks for the window, then sends events such as pointer moves, link
 * presses, timer ticks or close requests, and reads the fake's log and the presenter's state.
 * Scripts in the fake run in the middle of a show, so a test can close the window while ShowAbout
 * has not yet returned. Two parameterised suites cover the choice of picture and the hover state
 * of the links.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "ui/AboutPresenter.h"
#include "ui/FakeAboutView.h"

namespace tagclean {
namespace {

using testing::FakeAboutView;
using Log = std::vector<std::string>;

// The shell as a log of the links it was asked to open; it answers `code`.
class RecordingShell final : public LinkShell {
  public:
    // The answer to every open until a test sets another; 31 is the failing one below.
    std::int32_t code = 33;
    std::vector<std::string> opened;  // "owner|target|folder"

    std::int32_t Open(WindowHandle owner, const std::string& target,
                      const std::string& folder) override {
        opened.push_back(std::to_string(owner) + "|" + target + "|" + folder);
        return code;
    }
};

AboutFacts TestFacts() {
    return {"Tag Cleaner",
            {1, 0, 0},
            "2026, 2026",
            {"Ann Maker", "ann@mail.example", "https://ann.example/", "Springfield"}};
}

// The calls of one successful load, in order; tests append what their show adds. They repeat the
// addresses of TestFacts, so the two must change together. When Create fails, only the first entry
// is logged.
const Log kLoad = {
    "create",     "caption About", "mail text ann@mail.example", "web text https://ann.example/",
    "show links", "centre"};

Log Concat(Log first, const Log& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class AboutPresenterTest : public ::testing::Test {
  protected:
    FakeAboutView view;
    RecordingShell shell;
    AboutPresenter presenter{view, shell, TestFacts()};
};

// The script closes the window from inside ShowModal, where a real one would wait for the user.
// The close logs destroy once, and the return from the modal show must not add a second one.
TEST_F(AboutPresenterTest, AModalShowLoadsFillsSoundsAndBlocksUntilTheWindowCloses) {
    view.duringModalShow = [&] {
        EXPECT_TRUE(presenter.Loaded());
        presenter.OnCloseRequest();
    };
    presenter.ShowAbout({});

    EXPECT_EQ(view.log,
              Concat(kLoad, {"events", "text", "default picture", "sound", "modal", "destroy"}));
    EXPECT_FALSE(presenter.Loaded());
    EXPECT_FALSE(presenter.Modeless());
    EXPECT_EQ(presenter.Interval(), 0);
}

TEST_F(AboutPresenterTest, AModelessShowReturnsAtOnceAndPutsTheWindowOnTop) {
    // The fields are comment, bitmap resource, modeless and picture, in that order.
    presenter.ShowAbout({"", 0, true, 0});

    EXPECT_EQ(view.log, Concat(kLoad, {"events", "text", "default picture", "sound", "modeless",
                                       "top-most"}));
    EXPECT_TRUE(presenter.Loaded());
    EXPECT_TRUE(presenter.Modeless());
}

// A modal show blocks, so a timer started after it could not hide the window. The tick comes from
// the script inside the show: it stops the timer first and then destroys the window.
TEST_F(AboutPresenterTest, TheHideTimerStartsBeforeTheShowAndItsFirstTickClosesTheWindow) {
    view.duringModalShow = [&] { presenter.OnHideTimerTick(); };
    presenter.ShowAboutTimed(2.5f, {});

    // The interval outlives the window: the tick stops the timer but does not reset this number.
    EXPECT_EQ(presenter.Interval(), 2500);
    EXPECT_EQ(view.LogFrom("text"), (Log{"text", "default picture", "timer 2500", "sound", "modal",
                                         "stop timer", "destroy"}));
    EXPECT_FALSE(presenter.Loaded());
}

TEST_F(AboutPresenterTest, NoHideTimeRunsNoTimer) {
    // 0.0004 seconds are 0.4 milliseconds and round to 0; a negative time counts as none.
    for (const float seconds : {0.0f, 0.0004f, -3.0f}) {
        presenter.ShowAboutTimed(seconds, {"", 0, true, 0});
        EXPECT_EQ(presenter.Interval(), 0) << seconds;
    }
    for (const std::string& entry : view.log) EXPECT_EQ(entry.find("timer"), std::string::npos);
}

// The first window is still open with its timer set to 5000 milliseconds. Unless the second show
// stops that timer, it would close the window under its new text.
TEST_F(AboutPresenterTest, ALaterShowWithoutHideTimeStopsTheTimerOfAModelessShow) {
    presenter.ShowAboutTimed(5, {"", 0, true, 0});
    presenter.ShowAboutTimed(0, {"", 0, true, 0});
    EXPECT_EQ(view.LogFrom("stop timer"), (Log{"stop timer", "events", "text", "default picture",
                                               "sound", "modeless", "top-most"}));
    EXPECT_TRUE(presenter.Loaded());
}

TEST_F(AboutPresenterTest, SettingTheIntervalChangesARunningTimer) {
    presenter.ShowAboutTimed(5, {"", 0, true, 0});
    // A positive interval restarts the timer without a stop in between; a negative one stops it
    // and is kept as 0.
    presenter.SetInterval(700);
    presenter.SetInterval(-1);
    EXPECT_EQ(presenter.Interval(), 0);
    EXPECT_EQ(view.LogFrom("timer 5000"),
              (Log{"timer 5000", "sound", "modeless", "top-most", "timer 700", "stop timer"}));
}

TEST_F(AboutPresenterTest, AfterACloseTheNextShowLoadsTheWindowAfresh) {
    presenter.ShowAbout({"", 0, true, 0});
    // Hovering before the close matters: a presenter that still remembered the mail link would
    // take the move in the new window for a repeat and leave the link plain.
    presenter.OnPointerOver(PointerPlace::MailLink);
    presenter.OnCloseRequest();
    EXPECT_FALSE(presenter.Loaded());
    view.log.clear();

    presenter.ShowAbout({"", 0, true, 0});
    EXPECT_EQ(view.log, Concat(kLoad, {"events", "text", "default picture", "sound", "modeless",
                                       "top-most"}));
    // The new window's links start plain: the first move over one underlines it.
    presenter.OnPointerOver(PointerPlace::MailLink);
    EXPECT_TRUE(view.underlined[0]);
    EXPECT_EQ(view.pointer[0], LinkPointer::Hand);
}

TEST_F(AboutPresenterTest, CloseRequestsAndTicksOfAClosedWindowDoNothing) {
    presenter.ShowAbout({"", 0, true, 0});
    presenter.OnCloseRequest();
    view.log.clear();
    presenter.OnCloseRequest();
    presenter.OnHideTimerTick();
    presenter.OnPointerOver(PointerPlace::WebLink);
    presenter.OnLinkPressed(AboutLink::Web);
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(AboutPresenterTest, AWindowTheSystemRefusesIsNeitherFilledNorShown) {
    // Asking for a hide time shows that no timer is started for a missing window either.
    view.canCreate = false;
    presenter.ShowAboutTimed(1, {});
    EXPECT_EQ(view.log, Log{"create"});
    EXPECT_FALSE(presenter.Loaded());
}

TEST_F(AboutPresenterTest, AWindowClosedWhilePendingEventsRunIsLoadedAgainBeforeItShows) {
    // The fake runs this once, in the first load. The presenter then loads the window again and
    // goes straight on to the text, without processing events a second time.
    view.duringPendingEvents = [&] { presenter.OnCloseRequest(); };
    presenter.ShowAbout({"", 0, true, 0});
    EXPECT_EQ(view.log,
              Concat(Concat(kLoad, {"events", "destroy"}),
                     Concat(kLoad, {"text", "default picture", "sound", "modeless", "top-most"})));
    EXPECT_TRUE(presenter.Loaded());
}

struct PictureCase {
    std::string name;
    PictureHandle picture;
    std::int32_t resource;
    Log shown;
};

// 28 blanks of 3 cover only 84 of the 150 pixels. 50 blanks would reach the link's end exactly,
// and one more parts it from the text: 51.
TEST_F(AboutPresenterTest, TheMailRunIsSizedFromTheWidthsTheWindowDraws) {
    // A face that draws the 16-character address 150 pixels wide over blanks
    // of 3: 28 blanks would end inside the link.
    view.linkWidth[0] = 150;
    view.blankWidth = 3;
    presenter.ShowAbout({"", 0, true, 0});
    EXPECT_NE(view.aboutText.find("\r" + std::string(51, ' ') + "or check"), std::string::npos);
}

class AboutPicture : public ::testing::TestWithParam<PictureCase> {};

// Nothing but picture calls falls between text and sound, so a needless attempt at a resource
// would show here.
TEST_P(AboutPicture, ShowsTheGivenPictureElseTheResourceElseTheInformationSign) {
    const PictureCase& c = GetParam();
    FakeAboutView view;
    view.bitmaps = {364, 110};
    RecordingShell shell;
    AboutPresenter presenter(view, shell, TestFacts());

    presenter.ShowAbout({"A note", c.resource, true, c.picture});

    EXPECT_EQ(view.Between("text", "sound"), c.shown);
    // The comment goes along whatever the picture.
    EXPECT_NE(view.aboutText.find("\rA note\r"), std::string::npos);
}

// Whether a resource exists is learned only by asking for it, hence two entries for 999; ids of 0
// and below are not asked for.
const PictureCase kPictures[] = {
    {"GivenPicture", 7, 0, {"picture 7"}},
    {"GivenPictureWinsOverAResource", 7, 110, {"picture 7"}},
    {"Resource", 0, 110, {"bitmap 110"}},
    {"MissingResourceFallsBackToTheSign", 0, 999, {"bitmap 999", "default picture"}},
    {"ResourceZeroIsNone", 0, 0, {"default picture"}},
    {"NegativeResourceIsNone", 0, -4, {"default picture"}},
};
INSTANTIATE_TEST_SUITE_P(Pictures, AboutPicture, ::testing::ValuesIn(kPictures),
                         testing::CaseName());

struct HoverCase {
    std::string name;
    // Must not be empty: the test reads the last move.
    std::vector<PointerPlace> moves;
    bool mailUnderlined;
    bool webUnderlined;
    // What the user sees at the last place: over a link its label's pointer,
    // elsewhere the frame's arrow.
    LinkPointer shown;
    LinkPointer mailPointer;
    LinkPointer webPointer;
};

class LinkHover : public ::testing::TestWithParam<HoverCase> {};

TEST_P(LinkHover, UnderlinesTheLinkUnderThePointerAndGivesItTheHand) {
    const HoverCase& c = GetParam();
    FakeAboutView view;
    RecordingShell shell;
    AboutPresenter presenter(view, shell, TestFacts());
    presenter.ShowAbout({"", 0, true, 0});

    for (const PointerPlace place : c.moves) presenter.OnPointerOver(place);

    EXPECT_EQ(view.underlined[0], c.mailUnderlined);
    EXPECT_EQ(view.underlined[1], c.webUnderlined);
    const PointerPlace last = c.moves.back();
    const LinkPointer shown = last == PointerPlace::MailLink  ? view.pointer[0]
                              : last == PointerPlace::WebLink ? view.pointer[1]
                                                              : LinkPointer::Arrow;
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(view.pointer[0], c.mailPointer);
    EXPECT_EQ(view.pointer[1], c.webPointer);
}

using P = PointerPlace;
constexpr LinkPointer kHand = LinkPointer::Hand;
constexpr LinkPointer kArrow = LinkPointer::Arrow;
// Going straight to the other link gives the first label its arrow back, while going to plain text
// only takes the underline away.
const HoverCase kHovers[] = {
    {"Mail", {P::MailLink}, true, false, kHand, kHand, kArrow},
    {"Web", {P::WebLink}, false, true, kHand, kArrow, kHand},
    {"MailThenWeb", {P::MailLink, P::WebLink}, false, true, kHand, kArrow, kHand},
    {"WebThenMail", {P::WebLink, P::MailLink}, true, false, kHand, kHand, kArrow},
    // The labels keep their pointers: each shows only over its own label.
    {"MailThenText", {P::MailLink, P::Text}, false, false, kArrow, kHand, kArrow},
    {"WebThenText", {P::WebLink, P::Text}, false, false, kArrow, kArrow, kHand},
    {"TextOnly", {P::Text}, false, false, kArrow, kArrow, kArrow},
    {"BackOverMailAfterText",
     {P::MailLink, P::Text, P::MailLink},
     true,
     false,
     kHand,
     kHand,
     kArrow},
};
INSTANTIATE_TEST_SUITE_P(Hovers, LinkHover, ::testing::ValuesIn(kHovers), testing::CaseName());

TEST_F(AboutPresenterTest, MovesOverTheSameLinkChangeTheLabelOnlyOnce) {
    presenter.ShowAbout({"", 0, true, 0});
    view.log.clear();
    // The hovered link is remembered, so the four repeats reach no label.
    for (int i = 0; i < 5; ++i) presenter.OnPointerOver(PointerPlace::MailLink);
    EXPECT_EQ(view.log, (Log{"mail hand", "mail underlined"}));
}

TEST_F(AboutPresenterTest, APressOnALinkOpensItsTargetWithoutOwnerInTheFixedFolder) {
    presenter.ShowAbout({"", 0, true, 0});
    presenter.OnLinkPressed(AboutLink::Mail);
    presenter.OnLinkPressed(AboutLink::Web);
    EXPECT_EQ(shell.opened, (Log{"0|mailto:ann@mail.example|C:\\", "0|https://ann.example/|C:\\"}));
}

TEST_F(AboutPresenterTest, ALinkTheShellCannotOpenShowsNothing) {
    presenter.ShowAbout({"", 0, true, 0});
    view.log.clear();
    shell.code = 31;
    presenter.OnLinkPressed(AboutLink::Web);
    EXPECT_EQ(shell.opened.size(), 1u);
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(presenter.Loaded());
}

}  // namespace
}  // namespace tagclean
