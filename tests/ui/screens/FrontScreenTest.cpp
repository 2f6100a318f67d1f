/*
 * Checks the front screen's version logic and score padding, and what a tap on its guideline
 * button stores and reports. The formatting tests call static functions on tables or literals and
 * need no setup. The others run in a fresh process and build a FreshSave first, because they set
 * state through static save facades that one test would otherwise leave behind for the next. They
 * then put the save into a known state, act, and read the result back through the same facades,
 * the button or the recorded analytics calls.
 */
#include <string>

#include <gtest/gtest.h>

#include "../../analytics/FlurryCalls.h"
#include "analytics/Flurry.h"
#include "data/options/AgeRestriction.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "net/device/DeviceUtility.h"
#include "save/facades/AdsSave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestScene.h"
#include "ui/menus/challenges/ChallengesScreen.h"
#include "ui/screens/FrontScreen.h"
#include "ui/screens/GuidelineButton.h"

namespace zemlin {
namespace {

struct FreshSave {
    FreshSave() {
        Folders::SetData(data.Path());
        DeviceStandIn::Install();
        SaveManager::Init();
    }
    // Although declared below the constructor, the folder exists before the constructor's body
    // runs, so its path is ready for Folders::SetData. It lives as long as the fixture.
    const ScratchFolder data;
};

TEST(FrontScreen, ComparesVersionsByTheirFirstTwoNumbers) {
    const struct {
        const char* version;
        const char* formatted;
    } cases[] = {{"2.4.1", "2.4"}, {"2.4", "2.4"}, {"10.12.3.4", "10.12"}, {"7", "7"}, {"", ""}};
    // The text is compared, not the pointer, since FormatVersionNumber gives a string. A version
    // with a single number, such as "7", comes back whole.
    for (const auto& [version, formatted] : cases) {
        EXPECT_EQ(FrontScreen::FormatVersionNumber(version), formatted) << version;
    }
}

TEST(FrontScreen, WelcomesOnlyAnUpdateOfTheMajorOrMinorNumber) {
    // The stand-in phone reports the game's own version; what was seen before is set by hand.
    InFreshProcess([] {
        FreshSave save;
        const std::string installed = DeviceUtility::GetBundleVersion();
        ASSERT_FALSE(installed.empty());

        // A first start stores the version and welcomes nobody.
        EXPECT_FALSE(FrontScreen::ShouldDisplayChangeLog());
        EXPECT_EQ(UserSave::lastSeenBundleVersion(), installed);
        // Now the stored version equals the installed one, so this call is refused for another
        // reason than the first.
        EXPECT_FALSE(FrontScreen::ShouldDisplayChangeLog());

        // An older major version is an update, once.
        UserSave::SetLastSeenBundleVersion("0.0.9");
        // Set by hand so that the check below proves the call itself cleared the flag.
        UserSave::SetIsFreshInstall(true);
        EXPECT_TRUE(FrontScreen::ShouldDisplayChangeLog());
        EXPECT_FALSE(UserSave::isFreshInstall());
        // The old version has to be kept here before the installed one overwrites it as last seen.
        EXPECT_EQ(UserSave::previouslySeenBundleVersion(), "0.0.9");
        EXPECT_EQ(UserSave::lastSeenBundleVersion(), installed);
        EXPECT_FALSE(FrontScreen::ShouldDisplayChangeLog());

        // A change of the third number goes unnoticed, and the stored version stays.
        const std::string sameMinor = FrontScreen::FormatVersionNumber(installed) + ".987";
        UserSave::SetLastSeenBundleVersion(sameMinor);
        EXPECT_FALSE(FrontScreen::ShouldDisplayChangeLog());
        EXPECT_EQ(UserSave::lastSeenBundleVersion(), sameMinor);
    });
}

// Short scores are filled with zeros on the left; longer ones are never cut.
TEST(FrontHighscoreLabel, ShowsAtLeastFourDigits) {
    EXPECT_EQ(FrontHighscoreLabel::FormatScore(0), "0000");
    EXPECT_EQ(FrontHighscoreLabel::FormatScore(42), "0042");
    EXPECT_EQ(FrontHighscoreLabel::FormatScore(123456), "123456");
}

TEST(GuidelineButton, LeadsToEachFriendsIntroductionInTurnAndShowsItsIcon) {
    InFreshProcess([] {
        FreshSave save;
        TestScene scene;
        // A grown-up on a fresh install, so the tournament's introduction waits; both friends' introductions are due.
        UserSave::SetAgeRestrictionInputVersion(AgeRestriction::AGE_RESTRICTION_VERSION_DEFAULT);
        UserSave::SetAgeRestrictionInputMonth(1);
        UserSave::SetAgeRestrictionInputYear(1990);
        AdsSave::SetBehavioralAdsAllowed(true);
        ASSERT_FALSE(AgeRestriction::isRestricted());
        UserSave::SetIsFreshInstall(true);
        OnboardingSave::SetShouldShowCollectPopup(true);
        OnboardingSave::SetShouldShowFacebookPopup(true);
        // The introductions must be due before this line, as the button picks its icon when it is
        // spawned.
        const Ref<GuidelineButton> button = scene.Spawn<GuidelineButton>("GuidelineButton");
        const Ref<Sprite> info = button->Node().Find("Info")->Owner().Get<Sprite>();
        // Evaluated anew at each call; an active object with a disabled sprite does not count as
        // drawn.
        const auto iconDrawn = [&] { return info->Owner().IsActive() && info->Enabled(); };

        EXPECT_TRUE(button->showIcon());
        EXPECT_TRUE(iconDrawn());
        EXPECT_EQ(button->animationState(), GuidelineButton::AnimationState::Scaling);
        button->OnClick();
        EXPECT_TRUE(OnboardingSave::hasShownCollectPopup());
        // One tap uses up one introduction, the collect one first. The icon then goes, though the
        // other is still due.
        EXPECT_FALSE(OnboardingSave::hasShownFacebookPopup());
        EXPECT_FALSE(button->showIcon());

        // The next enabling brings the icon back for the social network's introduction, drawn and popping in again.
        button->Owner().SetActive(false);
        button->Owner().SetActive(true);
        EXPECT_TRUE(button->showIcon());
        EXPECT_TRUE(iconDrawn());
        EXPECT_EQ(button->animationState(), GuidelineButton::AnimationState::Scaling);
        EXPECT_EQ(Preferences::Integer("FacebookOrCollecthasScaled"), 2);
        button->OnClick();
        EXPECT_TRUE(OnboardingSave::hasShownFacebookPopup());

        // With both introductions shown, a further enabling has nothing left to announce.
        button->Owner().SetActive(false);
        button->Owner().SetActive(true);
        EXPECT_FALSE(button->showIcon());
    });
}

TEST(GuidelineButton, TheMissionsButtonReportsThePageTheChallengesScreenOpensOn) {
    InFreshProcess([] {
        FreshSave save;
        TestScene scene;
        Flurry::StartSession("KEY");
        ChallengesScreen::SetPageIndex(ChallengesScreen::PageIndex::WeeklyHuntPage);
        const Ref<GuidelineButton> button = scene.Spawn<GuidelineButton>("GuidelineButton");
        // The type is set after spawning, so the tap must go by the value it finds at that moment.
        button->guidelineButtonType = GuidelineButton::GuidelineButtonType::Mission1;
        FlurryCalls calls;
        button->OnClick();
        std::vector<Sent> footer;
        // The tap may report other events too, so only those with the footer's name are kept.
        for (const Sent& sent : calls.Take()) {
            if (sent.name == "FrontScreenButtonWithFooterClicked") {
                footer.push_back(sent);
            }
        }
        // Stops the test before footer[0] is read from an empty list, and also catches a double
        // report.
        ASSERT_EQ(footer.size(), 1u);
        EXPECT_EQ(footer[0].parameters, R"({"Screen Name":"WeeklyHuntPage"})");
    });
}

}  // namespace
}  // namespace zemlin
