#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "data/catalogues/UpgradeType.h"
#include "data/settings/OnlineSettingsData.h"
#include "data/settings/OnlineSettingsManager.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/platform/Configuration.h"
#include "engine/platform/web/Web.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Widgets.h"
#include "net/backend/ServiceAddresses.h"
#include "net/backend/TarvoWebClient.h"
#include "net/device/DeviceUtility.h"
#include "presentation/character/CharacterModel.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "support/FreshProcess.h"
#include "support/OnScreen.h"
#include "support/Screens.h"
#include "ui/GameInterface.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/characters/RatingPopup.h"
#include "ui/popups/characters/TutorialPopups.h"
#include "ui/popups/characters/UpdateAppPopup.h"

namespace zemlin {
namespace {

/// A settings service that announces a version far newer than any build.
class NewerVersionService : public Object {
public:
    explicit NewerVersionService(TestScene& scene) {
        Configuration::Set(ServiceAddresses::SETTINGS.name, "https://settings.example/");
        TarvoWebClient::InitAutomatically("test_app");
        Web::Serve(AbsoluteUri("https://settings.example/").host, {this, &NewerVersionService::Answer});
        OnlineSettingsManager::Initialize();
        (void)scene.RunUntil(
            [] { return OnlineSettingsManager::data()->latestVersion.has_value(); });  // Asserted by the test.
    }

private:
    WebReply Answer(const WebRequest& /*request*/) {
        WebReply reply{.code = 200, .body = ToBytes(R"({"result":{"latestVersion":"999.0"}})")};
        reply.headers.Set("Content-Type", "application/json");
        return reply;
    }
};

// The front screen asks each time it settles; the player hears of a new version once until the game is next paused.
TEST(UpdateAppPopup, IsOfferedOnceUntilTheGameIsPaused) {
    InFreshProcess([] {
        ShippedPopups ui;
        NewerVersionService service(ui.scene);
        ASSERT_EQ(OnlineSettingsManager::data()->latestVersion, "999.0");

        UpdateAppPopup::ShowIfNeeded();
        EXPECT_FALSE(ui.Shows(UIScreens::UPDATE_APP_POPUP)) << "before the tutorial is done";
        OnboardingSave::SetIsTutorialCompleted(true);

        UpdateAppPopup::ShowIfNeeded();
        ASSERT_TRUE(ui.Shows(UIScreens::UPDATE_APP_POPUP));
        const Ref<UpdateAppPopup> popup =
            ui.controller->GetScreenFromCache(UIScreens::UPDATE_APP_POPUP)->Get<UpdateAppPopup>();
        popup->CloseClicked();
        EXPECT_FALSE(ui.Shows(UIScreens::UPDATE_APP_POPUP));

        UpdateAppPopup::ShowIfNeeded();
        EXPECT_FALSE(ui.Shows(UIScreens::UPDATE_APP_POPUP)) << "twice in a session";
        UpdateAppPopup::AllowAgainThisSession();
        UpdateAppPopup::ShowIfNeeded();
        EXPECT_TRUE(ui.Shows(UIScreens::UPDATE_APP_POPUP));
    });
}

// The character stands under the menu models' own anchor for popups, and goes with the popup.
TEST(CharacterPopup, StandsItsCharacterOnTheMenuModelsPopupAnchor) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<UIModelController> models = ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
        ASSERT_TRUE(models && models->TutorialPopupAnchor);
        const Ref<TutorialMissionPopup> popup = ui.Push<TutorialMissionPopup>(UIScreens::TUTORIAL_MISSION);
        ASSERT_TRUE(popup && popup->characterModel());
        bool underAnchor = false;
        for (Ref<Transform> node = popup->characterModel()->Node().Parent(); node; node = node->Parent()) {
            underAnchor = underAnchor || node.Get() == &models->TutorialPopupAnchor->Node();
        }
        EXPECT_TRUE(underAnchor);
        EXPECT_TRUE(models->TutorialPopupAnchor->IsActive());

        popup->CloseClicked();
        EXPECT_FALSE(models->TutorialPopupAnchor->IsActive());
    });
}

// The idles start once on the first showing: the clip that the character starts with plays on from its start, not
// cut off a frame later for another.
TEST(CharacterPopup, StartsItsCharactersIdlesOnceWhenFirstShown) {
    InFreshProcess([] {
        ShippedPopups ui;
        ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
        const Ref<TutorialMissionPopup> popup = ui.Push<TutorialMissionPopup>(UIScreens::TUTORIAL_MISSION);
        ASSERT_TRUE(popup && popup->characterModel());
        EXPECT_FALSE(popup->characterHidden());
        const Ref<ClipPlayer> animation = popup->characterModel()->CharacterAnimation();
        ASSERT_TRUE(animation);
        Ref<ClipState> first;
        for (const Ref<ClipState>& state : animation->States()) {
            first = state->Enabled() ? state : first;
        }
        ASSERT_TRUE(first);
        const std::string name = first->Name();
        constexpr int FRAMES = 3;
        ui.scene.Step(FRAMES);
        EXPECT_TRUE(first->Enabled()) << name;
        EXPECT_NEAR(first->Time(), FRAMES * Time::Delta(), 1e-4) << name;
    });
}

// A popup whose character is put away only with the popup shows it again the next time.
TEST(CharacterPopup, ShowsItsCharacterAgainAfterItWasClosed) {
    InFreshProcess([] {
        ShippedPopups ui;
        ui.scene.Spawn<UIModelController>("Prefabs/Menu/MenuElements3D");
        ui.Push<RatingPopup>(UIScreens::RATING_POPUP)->CancelClicked();
        ui.scene.Step();
        const Ref<RatingPopup> again = ui.Push<RatingPopup>(UIScreens::RATING_POPUP);
        ui.scene.Step();
        ASSERT_TRUE(again && again->characterModel());
        EXPECT_TRUE(again->characterModel()->Owner().IsActive());
    });
}

// The popups with a character put their OK button in the middle under the lines and the character, as every other
// popup does.
TEST(CharacterPopup, CentresItsOkButton) {
    InFreshProcess([] {
        ShippedPopups ui;
        for (const std::string popup :
             {UIScreens::WELCOME_POPUP, UIScreens::TUTORIAL_MISSION, UIScreens::TUTORIAL_HOVERBOARDS,
              UIScreens::TUTORIAL_FACEBOOK_POPUP, UIScreens::TUTORIAL_END_GAME_MISSIONS,
              UIScreens::TUTORIAL_COLLECT_FROM_FRIENDS}) {
            const Ref<SceneObject> object = ui.scene.Spawn<SceneObject>("Prefabs/Popups/" + popup);
            ASSERT_TRUE(object) << popup;
            Widgets::UpdateAnchors(object->Node());
            const Transform& body = *object->Node().Find("BGFill");
            const Bounds ok = Widgets::Measure(*object->Node().Find("BGFill/Ok"), body);
            const Rect fill = body.Owner().Get<Sprite>()->LocalRect();
            EXPECT_NEAR(ok.centre.x, fill.Centre().x, 0.5f) << popup;
        }
    });
}

// The first-time popups' characters stand beside their speech bubbles, pointer and all, and inside the popup's body,
// through their idles, on every screen: the menus' camera draws them over the popup, so an overlap hides the title.
TEST(CharacterPopup, TheTutorialCharactersKeepClearOfTheBubbleAndInsideTheBody) {
    for (const auto& [width, height] : PHONE_SCREENS) {
        for (const std::string name :
             {UIScreens::TUTORIAL_MISSION, UIScreens::TUTORIAL_HOVERBOARDS, UIScreens::TUTORIAL_FACEBOOK_POPUP,
              UIScreens::TUTORIAL_END_GAME_MISSIONS, UIScreens::TUTORIAL_COLLECT_FROM_FRIENDS}) {
            InFreshProcess([&] {
                Display::SetSize(width, height);
                ShippedPopups ui;
                UIScreenController& screens = *ui.controller;
                ASSERT_TRUE(StandMenuModelsIn(screens));
                ui.scene.Step();
                const Ref<CharacterPopup> popup = ui.Push<CharacterPopup>(name);
                ASSERT_TRUE(popup && popup->characterModel()) << name;
                ui.scene.Step(2);
                const Transform& root = popup->Node();
                const auto drawn = [&](const std::string& path) {
                    return OnScreen(Widgets::Measure(*root.Find(path), root).Transformed(root.LocalToWorld()),
                                    *screens.Camera2DNormal);
                };
                const Rect bubble = drawn("BGFill/Callout");
                // The body's own edges, without its outline and close button.
                const Rect body = OnScreen(*root.Find("BGFill")->Owner().Get<Sprite>(), *screens.Camera2DNormal);
                const std::string where = name + " at " + std::to_string(width) + "x" + std::to_string(height);
                // A margin of two units around the bubble, so that the two never touch.
                const float margin = 2 / screens.root->UnitsPerPixel();
                const Rect clear = Rect::Between(bubble.Min() - Vec2(margin), bubble.Max() + Vec2(margin));
                int vertices = 0;
                int inBubble = 0;
                float right = -std::numeric_limits<float>::max();
                float low = std::numeric_limits<float>::max();
                for (int frames = 0; frames < 600; frames += 10) {
                    for (const Vec2& pixel : DrawnOnScreen(popup->characterModel()->Owner(), *screens.Camera3D)) {
                        ++vertices;
                        inBubble += clear.Contains(pixel) ? 1 : 0;
                        right = std::max(right, pixel.x);
                        low = std::min(low, pixel.y);
                    }
                    ui.scene.Step(10);
                }
                ASSERT_GT(vertices, 0) << where;
                EXPECT_EQ(inBubble, 0) << where << ": the character covers the bubble, which ends at " << bubble.Max().x
                                       << "," << bubble.y;
                EXPECT_LE(right, body.Max().x) << where;
                EXPECT_GE(low, body.y) << where;
            });
        }
    }
}

// The friends popup's promise never to post stands right under its button, wherever the button stands.
TEST(TutorialFacebookPopup, PutsItsPromiseUnderItsButton) {
    InFreshProcess([] {
        ShippedPopups ui;
        const Ref<SceneObject> object =
            ui.scene.Spawn<SceneObject>("Prefabs/Popups/" + std::string(UIScreens::TUTORIAL_FACEBOOK_POPUP));
        ASSERT_TRUE(object);
        Widgets::UpdateAnchors(object->Node());
        const Transform& body = *object->Node().Find("BGFill");
        const Bounds ok = Widgets::Measure(*object->Node().Find("BGFill/Ok"), body);
        const Bounds promise = Widgets::Measure(*object->Node().Find("BGFill/Disclaimer"), body);
        EXPECT_NEAR(promise.centre.x, ok.centre.x, 0.5f);
        EXPECT_LT(promise.Max().y, ok.Min().y);
        // The printed line keeps off the body's bottom edge, so that it does not read as pressed onto the frame.
        const Ref<Label> label = object->Node().Find("BGFill/Disclaimer")->Owner().Get<Label>();
        label->SetText(Strings::Get("POPUP_TUTORIAL_FACEBOOK_DISCLAIMER"));
        constexpr float CLEAR = 8;  // Units, about the room that the line has under the button.
        EXPECT_GE(promise.centre.y - label->PrintedSize().y / 2.0f - body.Owner().Get<Widget>()->LocalRect().y, CLEAR);
    });
}

// The texts for a player who has never ridden a board, and three boards and the consumables whenever it closes.
TEST(TutorialHoverboardPopup, GivesThreeBoardsAndOpensTheConsumablesOnEveryClose) {
    InFreshProcess([] {
        ShippedPopups ui;
        const int before = InventorySave::GetAmount(UpgradeType::hoverboard);
        const Ref<TutorialHoverboardPopup> popup = ui.Push<TutorialHoverboardPopup>(UIScreens::TUTORIAL_HOVERBOARDS);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->hoverboardScreenType(), "GuidelineHoverboardNeverUsed");
        EXPECT_EQ(ui.Text(UIScreens::TUTORIAL_HOVERBOARDS, "Callout/Label"), "Hop on!");

        popup->CloseClicked();
        EXPECT_FALSE(ui.Shows(UIScreens::TUTORIAL_HOVERBOARDS));
        EXPECT_EQ(InventorySave::GetAmount(UpgradeType::hoverboard), before + 3);

        ui.Push<TutorialHoverboardPopup>(UIScreens::TUTORIAL_HOVERBOARDS)->OkClicked();
        EXPECT_EQ(InventorySave::GetAmount(UpgradeType::hoverboard), before + 6);
    });
}

// Declining still records this version as rated, so the request waits for the next version; only the box says never.
TEST(RatingPopup, RecordsTheVersionOnEveryAnswerAndNeverOnlyWhenAsked) {
    InFreshProcess([] {
        ShippedPopups ui;
        UserSave::SetLastVersionRated("");
        ui.Push<RatingPopup>(UIScreens::RATING_POPUP)->CancelClicked();
        EXPECT_FALSE(ui.Shows(UIScreens::RATING_POPUP));
        EXPECT_EQ(UserSave::lastVersionRated(), DeviceUtility::GetBundleVersion());
        EXPECT_FALSE(PreferencesSave::neverAskForRating());

        // Behind another popup, a cancel changes nothing.
        UserSave::SetLastVersionRated("");
        ui.controller->QueuePopup(UIScreens::RATING_POPUP);
        ui.controller->PushPopup(UIScreens::SETTINGS_POPUP);
        ui.controller->GetScreenFromCache(UIScreens::RATING_POPUP)->Get<RatingPopup>()->CancelClicked();
        EXPECT_TRUE(ui.controller->IsPopupInQueue(UIScreens::RATING_POPUP));
        EXPECT_EQ(UserSave::lastVersionRated(), "");
    });
}

}  // namespace
}  // namespace zemlin
