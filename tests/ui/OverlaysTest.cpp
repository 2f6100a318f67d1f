/*
 * Checks the screen controller's overlays and its queue of slide-in banners, and two helpers that
 * need no interface frame: the sound chosen for a banner and the popup names used in reports.
 * GameInterface supplies the controller together with a scene, and running that scene is what
 * moves the overlays' timers. The timed tests therefore look once just before a limit and once
 * just after it. A camera calculation is checked against a value worked by hand.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "ads/AdCacheSlots.h"
#include "data/options/AgeRestriction.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "save/refresh/AppRefreshHandler.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "ui/GameInterface.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/slideins/SlideIn.h"
#include "ui/slideins/SlideInData.h"

namespace zemlin {
namespace {

using namespace std::chrono_literals;

TEST(Overlays, TheCloudOverlayWearsTheTextItIsShownWith) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->ShowCloudSaveOverlay("Syncing your progress...");
        EXPECT_TRUE(ui.controller->IsAnyOverlayActive());
        const Ref<Label> label = ui.controller->cloudSaveOverlay->GetInChildren<Label>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Text(), "Syncing your progress...");
    });
}

// The second call comes 0.3 seconds after the first. At 0.75 seconds in all, 0.45 have passed
// since the last call and the overlay must stand; at 0.85 it is 0.55 and the overlay must be gone.
// A timer still counting from the first call would have ended at 0.5.
TEST(Overlays, TheTransitionOverlayStaysHalfASecondAfterTheLastCall) {
    InFreshProcess([] {
        GameInterface ui;
        ui.controller->ShowTransitionAdsOverlay();
        ui.scene.Run(0.3s);
        ui.controller->ShowTransitionAdsOverlay();
        ui.scene.Run(0.45s);
        EXPECT_TRUE(ui.controller->IsAnyOverlayActive());
        ui.scene.Run(0.1s);
        EXPECT_FALSE(ui.controller->IsAnyOverlayActive());
    });
}

TEST(Overlays, TheAdsOverlayGoesAFewTenthsOfARealSecondAfterItsHideAlsoWhileTheGameStandsStill) {
    InFreshProcess([] {
        GameInterface ui;
        // With the time scale at zero, game time stands still while the scene runs. An overlay
        // that waited in game time would never leave, so its delay has to count real time: it is
        // still there after 0.25 seconds and gone after 0.35.
        Time::SetScale(0);
        ui.controller->ShowAdsOverlay();
        ui.controller->HideAdsOverlay();
        ui.scene.Run(0.25s);
        EXPECT_TRUE(ui.controller->IsAdsOverlayVisible());
        ui.scene.Run(0.1s);
        EXPECT_FALSE(ui.controller->IsAdsOverlayVisible());
    });
}

TEST(Overlays, TheVideoOverlayCanBeClosedByHandOnlyAfterFourSeconds) {
    InFreshProcess([] {
        GameInterface ui;
        // Recording starts before the first hide, so that a refused attempt which reported a
        // closing would be noticed.
        const auto closed = ui.scene.Record(ui.controller->OnOverlayManuallyClosed);
        ui.controller->ShowVideoAdsOverlay({"Pool1Videos"});
        ui.scene.Run(3.9s);
        ui.controller->HideVideoAdsOverlay(false);
        EXPECT_TRUE(ui.controller->IsVideoAdsOverlayVisible());
        EXPECT_EQ(closed.Count(), 0);

        // This makes 4.1 seconds since the overlay appeared. The attempt refused at 3.9 must not
        // have started the wait again.
        ui.scene.Run(0.2s);
        ui.controller->HideVideoAdsOverlay(false);
        EXPECT_FALSE(ui.controller->IsVideoAdsOverlayVisible());
        EXPECT_EQ(closed.Count(), 1);

        ui.controller->ShowVideoAdsOverlay({"Pool1Videos"});
        // A forced hide works at once on an overlay that has just appeared, without the four
        // seconds, and leaves the count of manual closings at 1.
        ui.controller->HideVideoAdsOverlay(true);
        EXPECT_FALSE(ui.controller->IsVideoAdsOverlayVisible());
        EXPECT_EQ(closed.Count(), 1) << "A forced hide is no player's doing.";
    });
}

TEST(SlideIns, AKindWithoutItsBannerNeverHoldsUpTheOthers) {
    InFreshProcess([] {
        GameInterface ui;
        for (const auto type : {SlideInData::SlideInType::Mission, SlideInData::SlideInType::Text}) {
            SlideIn slideIn;
            slideIn.type = type;
            ui.controller->QueueSlideIn(slideIn);
        }
        ui.scene.Step();
        EXPECT_EQ(ui.controller->waitingSlideIns(), 0);
    });
}

// Nothing is reported over the age gate; after it, only one social log-in report may wait, so that a player who taps
// the button again does not read it twice.
TEST(SlideIns, TheQueueTakesNothingOverTheAgeGateAndOneWaitingLogInReport) {
    InFreshProcess([] {
        GameInterface ui;
        // No frame is stepped after this, so the hold lasts to the end of the test and what is
        // accepted stays in the queue to be counted.
        AppRefreshHandler::willRefresh.Raise(RefreshType::UI);  // Holds every banner back until the next frame.
        const auto queue = [&](SlideInData::SlideInType type) {
            SlideIn slideIn;
            slideIn.type = type;
            ui.controller->QueueSlideIn(slideIn);
        };
        ASSERT_TRUE(AgeRestriction::waitForAgeRestriction());
        queue(SlideInData::SlideInType::Mission);
        EXPECT_EQ(ui.controller->waitingSlideIns(), 0);

        // Both the birthday and the consent are registered before the queue is tried again; the
        // gate's refusal above left nothing behind that would turn up in the next count.
        AgeRestriction::RegisterUserBirthday(DateTime(1990, 3, 1));
        AgeRestriction::RegisterConsent(true);
        for (const auto type : {SlideInData::SlideInType::Facebook, SlideInData::SlideInType::Facebook,
                                SlideInData::SlideInType::Mission, SlideInData::SlideInType::Mission}) {
            queue(type);
        }
        // Two log-in reports count as one and two mission reports as two, which makes 3. The limit
        // belongs to the log-in kind and is no general rule against duplicates.
        EXPECT_EQ(ui.controller->waitingSlideIns(), 3);
    });
}

// The log-in state decides the sound for the Facebook kind alone. The other rows pass
// ConnectFailed as a filler, and Mission or Awards must still get the fanfare with it.
TEST(SlideIns, ReportsSoundPlainlyAndSuccessesWithAFanfare) {
    using enum SlideInData::SlideInType;
    const Ref<SlideInData> data = SlideInData::Create<SlideInData>();
    const auto sound = [&](SlideInData::SlideInType type, FacebookSlideInState state) {
        SlideIn slideIn;
        slideIn.type = type;
        slideIn.facebookState = state;
        // The address is returned so that clips are compared by identity. It stays usable because
        // the data object outlives every row.
        return &data->GetSlideInSound(slideIn);
    };
    const AudioClipInfo* plain = sound(Text, FacebookSlideInState::ConnectFailed);
    const AudioClipInfo* fanfare = sound(Mission, FacebookSlideInState::ConnectFailed);
    // If both references were the same clip, each row below would pass whatever was chosen, so the
    // test stops here.
    ASSERT_NE(plain, fanfare);
    const struct {
        SlideInData::SlideInType type;
        FacebookSlideInState state;
        const AudioClipInfo* expected;
    } cases[] = {
        {Facebook, FacebookSlideInState::ConnectFailed, plain},
        {Facebook, FacebookSlideInState::ConnectSucceeded, fanfare},
        {Facebook, FacebookSlideInState::LoggedOut, fanfare},
        {CloudSave, FacebookSlideInState::ConnectFailed, plain},
        {ErrorMessage, FacebookSlideInState::ConnectFailed, plain},
        {LettersCompleteCoins, FacebookSlideInState::ConnectFailed, fanfare},
        {Awards, FacebookSlideInState::ConnectFailed, fanfare},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(sound(row.type, row.state), row.expected) << EnumName(row.type);
    }
}

TEST(CameraHelpers, GiveTheFieldOfViewThatShowsTheDesignedWidth) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<Camera> camera = scene.Add<Camera>();
        camera->SetOrthographic(false);
        // Half of 640 at a distance of 450 gives an angle of 35.42 degrees, and half of that is
        // 17.71. Its tangent, 0.3193, divided by 0.5625 is 0.5677, the tangent of 29.58 degrees;
        // twice that is the expected 59.16.
        UIScreenController::CalculateCameraFieldOfView(camera, 640, 450);
        // On a 9:16 screen: 2 atan(tan(atan(320 / 450) / 2) / 0.5625), worked by hand.
        EXPECT_NEAR(camera->FieldOfView(), 59.16f, 0.05f);
    });
}

TEST(UIScreens, NameThePopupsThatReportTheirButtons) {
    EXPECT_EQ(UIScreens::GetFlurryPopUpWithOkAndCloseName("TopRunPopup"), "POPUP Screen TopRunPopup");
    // The popup's name is found inside a longer one, and the reported name need not repeat it. A
    // popup that is not on the list gives an empty name.
    EXPECT_EQ(UIScreens::GetFlurryPopUpWithOkAndCloseName("A TutorialFacebookPopup copy"),
              "POPUP Screen GuidelineFacebook");
    EXPECT_EQ(UIScreens::GetFlurryPopUpWithOkAndCloseName("SettingsPopup"), "");
}

}  // namespace
}  // namespace zemlin
