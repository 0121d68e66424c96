/*
 * Checks which gestures lead to an About window, and that each of the two that do passes on the
 * right picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "ui/AboutRequest.h"

namespace tagclean {
namespace {

TEST(AboutRequestFor, TheRightClicksAskForAModalWindowWithOrWithoutTheWindowIcon) {
    constexpr PictureHandle kIcon = 0x51;
    const std::optional<AboutRequest> background =
        AboutRequestFor(GestureAction::ShowAboutWithOwner, kIcon);
    // Stops the test here when there is no request, since the lines below dereference it.
    ASSERT_TRUE(background);
    EXPECT_EQ(background->Comment, "");
    EXPECT_EQ(background->PictureResource, 0);
    EXPECT_FALSE(background->Modeless);
    EXPECT_EQ(background->Picture, kIcon);

    const std::optional<AboutRequest> noteStrip =
        AboutRequestFor(GestureAction::ShowAboutAlone, kIcon);
    ASSERT_TRUE(noteStrip);
    EXPECT_EQ(noteStrip->Picture, 0u);
    // With neither a picture handle nor a resource in the request, the choice falls to the default
    // picture.
    EXPECT_EQ(ChoosePicture(*noteStrip).Source, PictureSource::Default);
    EXPECT_FALSE(noteStrip->Modeless);

    for (const GestureAction other :
         {GestureAction::None, GestureAction::DragWindow, GestureAction::Minimise}) {
        EXPECT_FALSE(AboutRequestFor(other, kIcon));
    }
}

}  // namespace
}  // namespace tagclean
