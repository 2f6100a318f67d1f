/*
 * Checks when the hoverboard hint may play and how its saved step advances, then the sticker count
 * on a fresh install and the birthday board popup without a video. The tests write progress
 * through OnboardingSave or UserSave and read the answer from static queries, so a save must be
 * started before anything else. The hint test that plays also needs a scene, since the step moves
 * only after time has run.
 */
#include <gtest/gtest.h>

#include "data/globals/DebugSwitches.h"
#include "data/texts/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"
#include "support/TestScene.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/menus/boards/HoverboardClickAnimationManager.h"
#include "ui/menus/boards/HoverboardStickerManager.h"
#include "ui/popups/BirthdayBoardPopup.h"

namespace zemlin {
namespace {

using Hint = HoverboardClickAnimationManager;

TEST(HoverboardHint, WaitsForItsSessionAtEachStep) {
    InFreshProcess([] {
        StartSaveWithTexts();
        OnboardingSave::SetCurrentSessionCount(4);
        // The current session is fixed at 4. Step 0 is open in either case, step 1 needs the first
        // run to have been in this same session, and step 2 needs it to have been in an earlier
        // one. Step 3 in the same session and step 7 are both refused.
        const struct {
            int firstRunSession, step;
            bool reached;
        } cases[] = {{4, 0, true},  {3, 0, true}, {4, 1, true},  {3, 1, false},
                     {4, 2, false}, {3, 2, true}, {4, 3, false}, {3, 7, false}};
        for (const auto& [firstRunSession, step, reached] : cases) {
            OnboardingSave::SetFirstNonTutorialRunSession(firstRunSession);
            EXPECT_EQ(Hint::AreTutorialStepRequirementsReached(step), reached) << firstRunSession << " " << step;
        }
    });
}

TEST(HoverboardHint, WithTheDebugSwitchPlaysInEveryRunAndKeepsCounting) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        DebugSwitches::DEBUG_SHOW_HOVERBOARD_CLICK_ANIMATION_EACH_RUN = true;
        OnboardingSave::SetIsTutorialCompleted(true);
        // Starting from the finished value shows that the switch overrides it: the hint still
        // plays, and the step climbs past TUTORIAL_OVER instead of stopping there.
        OnboardingSave::SetCurrentHoverboardTutorialStep(Hint::TUTORIAL_OVER);
        for (int run = 1; run <= 2; ++run) {
            Hint::CheckIfShouldShowClickAnimation();
            // The step is saved between 2.7 and 2.9 seconds after the check. In the second run it
            // therefore still reads TUTORIAL_OVER + 1 here and becomes TUTORIAL_OVER + 2 after the
            // extra 200 ms.
            scene.Run(std::chrono::milliseconds(2700));
            EXPECT_EQ(OnboardingSave::currentHoverboardTutorialStep(), Hint::TUTORIAL_OVER + run - 1) << "not yet";
            scene.Run(std::chrono::milliseconds(200));
            EXPECT_EQ(OnboardingSave::currentHoverboardTutorialStep(), Hint::TUTORIAL_OVER + run);
        }
    });
}

TEST(HoverboardHint, StopsForGoodOnceABoardHasBeenUsed) {
    InFreshProcess([] {
        StartSaveWithTexts();
        EXPECT_TRUE(Hint::HasPossibilityOfShowingClickAnimation());
        EXPECT_TRUE(Hint::CanShowClickingAnimation());
        // A count of one is enough to turn both queries from true to false on the same save.
        OnboardingSave::SetNumberOfHoverboardsUsed(1);
        EXPECT_FALSE(Hint::HasPossibilityOfShowingClickAnimation());
        EXPECT_FALSE(Hint::CanShowClickingAnimation());
        OnboardingSave::SetIsTutorialCompleted(true);
        Hint::ShowClickingAnimation();
        EXPECT_EQ(OnboardingSave::currentHoverboardTutorialStep(), 0) << "a hint that cannot play keeps its step";
    });
}

TEST(HoverboardStickers, CountNothingNewOnAFreshInstall) {
    InFreshProcess([] {
        StartSaveWithTexts();
        UserSave::SetIsFreshInstall(true);
        EXPECT_EQ(HoverboardStickerManager::GetNumberOfNewHoverboardsAndThemes(), 0);
    });
}

TEST(BirthdayBoardPopup, SaysNoConnectionAndIgnoresTapsWhileNoVideoIsReady) {
    InFreshProcess([] {
        StartSaveWithTexts();
        TestScene scene;
        scene.Spawn("Interface");
        scene.Step();
        Navigation::QueuePopup(UIScreens::BIRTHDAY_BOARD_POPUP);
        // The popup is taken from the cache right after queueing, with no step between, so it has
        // to exist and show its texts by then.
        const Ref<SceneObject> object = Navigation::GetScreenFromCache(UIScreens::BIRTHDAY_BOARD_POPUP);
        ASSERT_TRUE(object);
        const Ref<BirthdayBoardPopup> popup = object->Get<BirthdayBoardPopup>();
        EXPECT_FALSE(popup->buttonActive());
        // Labels are reached through object names in the popup's template, so renaming or moving
        // one of those objects breaks the lookup. Expected texts come from Strings as well, which
        // keeps the test independent of the wording.
        const Ref<Label> label = object->Node().Find("BGFill/Get/Face/Row/Label")->Owner().Get<Label>();
        EXPECT_EQ(label->Text(), Strings::Get("FREE_STUFF_NO_CONNECTION"));
        EXPECT_EQ(object->Node().Find("BGFill/Title")->Owner().Get<Label>()->Text(),
                  Strings::Get("HOVERBOARDS_BIRTHDAY_BOARD01"));
        // The tap is followed by a step, so a close or a screen change would have had a frame to
        // take effect before the current popup is read.
        popup->OnClick();
        scene.Step();
        EXPECT_EQ(Navigation::GetCurrentPopupName(), UIScreens::BIRTHDAY_BOARD_POPUP);
    });
}

}  // namespace
}  // namespace zemlin
