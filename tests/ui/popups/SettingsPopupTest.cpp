#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "data/options/AgeRestriction.h"
#include "data/options/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Button.h"
#include "run/input/InputManager.h"
#include "run/keeper/HouseKeeper.h"
#include "save/facades/OnboardingSave.h"
#include "social/SocialManager.h"
#include "support/Contrast.h"
#include "support/FreshProcess.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/settings/LanguageSelectionPopup.h"
#include "ui/popups/settings/SettingsButton.h"
#include "ui/popups/settings/SettingsLogInFacebookButton.h"
#include "ui/popups/settings/SettingsPopup.h"

namespace zemlin {
namespace {

/// A grown-up who has allowed the ads, whom the age gate restricts in nothing.
void AnswerTheAgeGate() {
    AgeRestriction::RegisterUserBirthday(DateTime(1990, 5, 1));
    AgeRestriction::RegisterConsent(true);
}

Ref<SceneObject> Row(const ShippedPopups& ui, const std::string& name) {
    const Ref<Transform> found = ui.Cached(UIScreens::SETTINGS_POPUP)->Node().Find("BGFill/Well/List/Column/" + name);
    return found ? Ref<SceneObject>(&found->Owner()) : Ref<SceneObject>();
}

TEST(SettingsPopup, SwitchesTheMusicAndShowsItAtOnce) {
    InFreshProcess([] {
        ShippedPopups ui;
        ui.Push<SettingsPopup>(UIScreens::SETTINGS_POPUP);
        const Ref<SettingsButton> music = Row(ui, "musicButton")->Get<SettingsButton>();
        const bool before = Settings::optionMusic();
        EXPECT_EQ(music->description()->Text(), before ? "On" : "Off");
        EXPECT_EQ(music->offIndicator()->Owner().ActiveSelf(), !before);

        music->OnClick();
        EXPECT_EQ(Settings::optionMusic(), !before);
        EXPECT_EQ(music->description()->Text(), before ? "Off" : "On");
        EXPECT_EQ(music->offIndicator()->Owner().ActiveSelf(), before);
    });
}

/// What the rows switch, as it stands.
struct Options {
    explicit Options(const ShippedPopups& ui)
        : loginOffered(Row(ui, "facebookLoginButton")->ActiveSelf() && !Row(ui, "fbLogOutButton")->ActiveSelf()),
          loggingIn(Row(ui, "facebookLoginButton")->Get<SettingsLogInFacebookButton>()->facebookLoginRunning()) {}

    bool music = Settings::optionMusic();
    bool sfx = Settings::optionSfx();
    bool touch = InputManager::Instance()->useNewTouchMode;
    bool challengers = Settings::optionTopRunChallengers();
    bool reminders = Settings::optionReminder();
    bool loginOffered;
    bool loggingIn;
};

/// What a tap on a row brought: the popup in front (a question with what it asks), or else what changed in the
/// settings popup itself.
std::string Brought(const ShippedPopups& ui, const Options& before) {
    const std::string front = Navigation::GetCurrentPopupName();
    if (front == UIScreens::CONFIRMATION_POPUP) {
        return front + " " + EnumName(ConfirmationPopup::variant);
    }
    if (front != UIScreens::SETTINGS_POPUP) {
        return front;
    }
    const Options now(ui);
    std::string changed;
    const auto note = [&](bool differs, const char* what) { changed += differs ? std::string(what) + " " : ""; };
    note(now.music != before.music, "music");
    note(now.sfx != before.sfx, "sfx");
    note(now.touch != before.touch, "touch");
    note(now.challengers != before.challengers, "challengers");
    note(now.reminders != before.reminders, "reminders");
    note(now.loginOffered && !before.loginOffered, "log-in-offered");
    note(now.loggingIn && !before.loggingIn, "logging-in");
    return changed.empty() ? "nothing" : changed.substr(0, changed.size() - 1);
}

// Each row is tapped as its button takes a touch, through what the template binds to it. The log-out row shows only
// to a player who has logged in.
TEST(SettingsPopup, EachRowOpensWhatItNames) {
    const struct {
        const char* row;
        bool loggedIn;
        std::string brings;
    } rows[] = {
        {"musicButton", false, "music"},
        {"sfxButton", false, "sfx"},
        {"touchButton", false, "touch"},
        {"countryButton", false, UIScreens::COUNTRY_POPUP},
        {"languageSelectionButton", false, UIScreens::LANGUAGE_SELECTION_POPUP},
        {"onlineSaveButton", false, UIScreens::CLOUDSAVE_DISABLED_STATUS_POPUP},
        {"fbLogOutButton", true, "log-in-offered"},
        {"facebookLoginButton", false, "logging-in"},
        {"topRunChallengersButton", false, "challengers"},
        {"reminderButton", false, "reminders"},
        {"contactSupportButton", false, std::string(UIScreens::CONFIRMATION_POPUP) + " ContactSupport"},
        {"withdrawConsentButton", false, UIScreens::WITHDRAW_CONSENT_POPUP},
        {"privacyPolicyButton", false, std::string(UIScreens::CONFIRMATION_POPUP) + " OpenPrivacyPolicy"},
    };
    for (const auto& [row, loggedIn, brings] : rows) {
        InFreshProcess([&] {
            ShippedPopups ui;
            AnswerTheAgeGate();
            OnboardingSave::SetIsTutorialCompleted(true);
            if (loggedIn) {
                ASSERT_TRUE(SocialManager::instance()->FacebookLogin());
                ASSERT_TRUE(ui.scene.RunUntil([] { return SocialManager::instance()->facebookIsLoggedIn(); }));
            }
            ui.Push<SettingsPopup>(UIScreens::SETTINGS_POPUP);
            const Ref<SceneObject> tapped = Row(ui, row);
            ASSERT_TRUE(tapped && tapped->Get<Button>()) << row;
            const Options before(ui);
            tapped->Get<Button>()->OnClick();
            ui.scene.Step();
            EXPECT_EQ(Brought(ui, before), brings) << row;
        });
    }
}

// Before the tutorial is done: no reminders, challengers, support or social rows, and a shorter background that
// grows by 60 for each of the language, consent and cloud rows that shows.
TEST(SettingsPopup, ShowsFewerRowsOnAShorterBackgroundBeforeTheTutorialIsDone) {
    const struct {
        bool tutorialCompleted;
        bool rowsShown;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& [tutorialCompleted, rowsShown] : cases) {
        InFreshProcess([&] {
            ShippedPopups ui;
            AnswerTheAgeGate();
            OnboardingSave::SetIsTutorialCompleted(tutorialCompleted);
            const Ref<SettingsPopup> popup = ui.Push<SettingsPopup>(UIScreens::SETTINGS_POPUP);
            for (const char* name : {"topRunChallengersButton", "contactSupportButton", "facebookLoginButton"}) {
                EXPECT_EQ(Row(ui, name)->ActiveSelf(), rowsShown) << name << " " << tutorialCompleted;
            }
            EXPECT_TRUE(Row(ui, "privacyPolicyButton")->ActiveSelf());
            // Without a game scene there is no language row, and the player is not restricted: the consent row and the
            // cloud-save row, which a phone that is no Kindle offers, add to the height.
            const int height =
                ui.Cached(UIScreens::SETTINGS_POPUP)->Node().Find("BGFill")->Owner().Get<Sprite>()->Height();
            EXPECT_EQ(height, tutorialCompleted ? 432 : 310 + 2 * 60) << tutorialCompleted;
            EXPECT_EQ(popup->BackgroundHeight(tutorialCompleted), height);
        });
    }
}

// A log-in that the social network refuses at once used to leave the row "connecting", its touch switched off, until
// the popup was opened again. Nor may it take the answer from a log-in that the game-over lists started and that
// still runs: that is what the social network refuses for.
TEST(SettingsPopup, ARowWithoutADescriptionCentresItsTitle) {
    InFreshProcess([] {
        ShippedPopups ui;
        AnswerTheAgeGate();
        ui.Push<SettingsPopup>(UIScreens::SETTINGS_POPUP);
        // The title's height above the middle of its row, in row heights.
        const auto raised = [&](const char* name) {
            const Ref<SceneObject> row = Row(ui, name);
            const Ref<Label> title = row->Get<SettingsButton>()->title();
            const float rowCentre = AnchoredRect::On(row->Node())->WorldPoint(Pivot::Centre).y;
            const auto corners = AnchoredRect::On(row->Node())->WorldCorners();
            return (AnchoredRect::On(title->Node())->WorldPoint(Pivot::Centre).y - rowCentre) /
                   (corners[1].y - corners[0].y);
        };
        ASSERT_FALSE(Row(ui, "withdrawConsentButton")->Get<SettingsButton>()->description()->Owner().ActiveSelf());
        EXPECT_NEAR(raised("withdrawConsentButton"), 0, 0.05);
        EXPECT_GT(raised("privacyPolicyButton"), 0.1) << "over its description";
    });
}

TEST(SettingsPopup, ARefusedLogInGoesBackToOfferingTheLogInAndLeavesARunningOneItsAnswer) {
    InFreshProcess([] {
        ShippedPopups ui;
        AnswerTheAgeGate();
        OnboardingSave::SetIsTutorialCompleted(true);
        ui.Push<SettingsPopup>(UIScreens::SETTINGS_POPUP);
        const Ref<SceneObject> row = Row(ui, "facebookLoginButton");
        ASSERT_TRUE(row && row->IsActive());
        const Ref<SettingsLogInFacebookButton> login = row->Get<SettingsLogInFacebookButton>();
        std::vector<bool> runningOneHeard;
        HouseKeeper::SetFacebookPayoutAction(Unowned([&](bool loggedIn) { runningOneHeard.push_back(loggedIn); }));
        ASSERT_TRUE(SocialManager::instance()->FacebookLogin()) << "one runs already, so the button's is refused";

        login->OnClick();
        HouseKeeper::TriggerActionForFacebookPayout(true);
        EXPECT_EQ(runningOneHeard, std::vector<bool>{true});
        EXPECT_FALSE(login->isConnecting());
        EXPECT_FALSE(login->facebookLoginRunning());
        EXPECT_TRUE(row->Get<BoxCollider>()->Enabled());
        const Ref<Transform> title = row->Node().Find("Texts/Title");
        EXPECT_EQ(title->Owner().Get<Label>()->Text(), "Facebook");
    });
}

// The Game Center notice's box is see-through; its text must not be, or its blue washes out on the box's blue. Even in
// full colour the blue is close to the box's where that is darkest, at its foot: the letters stand out, from the box
// or from an edge of their own, as small text must.
TEST(ConnectGameCenterPopup, ItsTextReadsInFullColourOnItsBox) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<ConnectGameCenterPopup> popup = ui.Push<ConnectGameCenterPopup>(UIScreens::CONNECT_GAMECENTER_POPUP);
        ASSERT_TRUE(popup);
        const Transform& body = *popup->Node().Find("BGFill");
        Ref<Transform> found = body.Find("Description");
        found = found ? found : body.Find("DescriptionBackground/Description");
        ASSERT_TRUE(found);
        const Ref<Label> text = found->Owner().Get<Label>();
        const Ref<Sprite> box = body.Find("DescriptionBackground")->Owner().Get<Sprite>();
        ASSERT_TRUE(text && box);
        ASSERT_FALSE(text->Text().empty());
        EXPECT_EQ(text->FinalAlpha(), 1.0f);
        const Color paper = body.Owner().Get<Sprite>()->GetColor();
        const Color foot = Over(ColorData::instance()->scooter.WithAlpha(box->GetColor().a), paper);
        const Color letters = Over(text->GetColor().WithAlpha(text->FinalAlpha()), foot);
        const float onEdge = text->Effect() == TextEffect::Outline ? Contrast(letters, text->EffectColor()) : 0;
        EXPECT_GE(std::max(Contrast(letters, foot), onEdge), 4.5);
    });
}

}  // namespace
}  // namespace zemlin
