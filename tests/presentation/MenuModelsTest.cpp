/*
 * Shows characters and boards through the menu's model controller and checks which model each
 * screen then has, where it hangs and whether it is shown. Menu spawns the prefab with the anchors
 * and takes the controller from it; the tests then call the controller, or a popup that uses it,
 * and look at the anchors and the active models. The saved character is shared state that several
 * screens read when they are activated, so a test sets it before the call that should see it.
 */
#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/character/CharacterModel.h"
#include "save/facades/PlayerSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/TestScene.h"
#include "ui/models/UIModelController.h"
#include "ui/popups/characters/CharacterPopup.h"

namespace zemlin {
namespace {

using Screen = UIModelController::ModelScreen;

/// The game's model anchors and camera, with a save.
struct Menu {
    // The device, the save and the hooks are ready before the prefab is spawned, and the
    // controller is asked for last, once its object exists.
    Menu() {
        DeviceStandIn::Install();
        SaveManager::Init();
        Globals::InstallHooks();
        root = scene.Spawn<SceneObject>("Prefabs/Menu/MenuElements3D");
        models = UIModelController::Instance();
    }

    // Counts direct children whether active or not, so a hidden model still counts.
    int ModelsUnder(const Ref<SceneObject>& anchor) const { return static_cast<int>(anchor->Node().Children().size()); }

    // First, so that it outlives the references below.
    TestScene scene;
    Ref<SceneObject> root;
    Ref<UIModelController> models;
};

TEST(MenuModels, ShowingTheSameCharacterAgainKeepsTheModelAndADeactivatedScreenShowsItAgain) {
    Menu menu;
    ASSERT_TRUE(menu.models);
    menu.models->ShowMenuModel(CharacterId::tricky, 0, Screen::Character);
    ASSERT_TRUE(menu.models->IsModelShown(Screen::Character));
    const Ref<CharacterModel> first = menu.models->GetActiveCharacterModel(Screen::Character);

    menu.models->ShowMenuModel(CharacterId::tricky, 0, Screen::Character);
    EXPECT_EQ(menu.models->GetActiveCharacterModel(Screen::Character), first);
    // One child, not two: the repeated call reuses the model rather than adding another beside it.
    EXPECT_EQ(menu.ModelsUnder(menu.models->CharacterAnchor), 1);

    menu.models->DeactivateModelScreen(Screen::Character);
    EXPECT_FALSE(menu.models->IsModelShown(Screen::Character));
    menu.models->ShowMenuModel(CharacterId::tricky, 0, Screen::Character);
    EXPECT_TRUE(menu.models->IsModelShown(Screen::Character));
    // Deactivating hid the model without giving it up, so showing the same character again brings
    // back the same object.
    EXPECT_EQ(menu.models->GetActiveCharacterModel(Screen::Character), first);
    EXPECT_EQ(menu.models->currentlyShownModel(), CharacterId::tricky);
}

TEST(MenuModels, ACharacterPopupAfterAnotherHasClosedStillShowsItsCharacter) {
    Menu menu;
    ASSERT_TRUE(menu.models);
    const Ref<SceneObject> anchor = menu.models->TutorialPopupAnchor;
    const Ref<CharacterPopup> first = menu.scene.Add<CharacterPopup>();
    first->SetCharacter(CharacterId::king, 20);
    ASSERT_TRUE(anchor->IsActive());
    first->HideCharacter();
    // Hiding the first popup's character switches off the anchor that both popups share, so the
    // second has to switch it on again or its model would stay unseen.
    ASSERT_FALSE(anchor->IsActive());

    const Ref<CharacterPopup> second = menu.scene.Add<CharacterPopup>();
    second->SetCharacter(CharacterId::tricky, 20);
    EXPECT_TRUE(anchor->IsActive());
    EXPECT_EQ(menu.ModelsUnder(anchor), 2);
}

TEST(MenuModels, TheGameOverModelWearsTheSavedCharacterWhereItsRowPlacesIt) {
    Menu menu;
    PlayerSave::SetCurrentCharacterId(CharacterId::tricky);
    menu.models->ActivateGameOverModel();
    ASSERT_TRUE(menu.models->IsModelShown(Screen::GameOver));
    EXPECT_EQ(menu.models->GetActiveCharacterId(Screen::GameOver), CharacterId::tricky);
    const Transform& model = menu.models->GetActiveCharacterModel(Screen::GameOver)->Node();
    EXPECT_EQ(model.Parent().Get(), &menu.models->GameOverAnchor->Node());
    EXPECT_FLOAT_EQ(model.LocalScale().x, 18);  // The row's scale; the anchor does the device's fit.
    EXPECT_EQ(model.LocalPosition(), Vec3(0, 0, 0));
}

TEST(MenuModels, ABoardUnlockShowsTheBoardsScreensCharacterElseTheSavedOne) {
    // The saved character changes from tricky to slick between the two activations. If the boards'
    // screen opened first, it holds tricky and the unlock follows it; if not, the unlock falls
    // back on the save and shows slick.
    for (const bool boardsScreenFirst : {true, false}) {
        Menu menu;
        PlayerSave::SetCurrentCharacterId(CharacterId::tricky);
        if (boardsScreenFirst) {
            menu.models->ActivateHoverboardModel(Screen::Boards);
        }
        PlayerSave::SetCurrentCharacterId(CharacterId::slick);
        menu.models->ActivateCelebrationBoardWithStripes(BoardId::theoriginal, Screen::CelebrationBoardUnlock);
        EXPECT_EQ(menu.models->GetActiveCharacterId(Screen::CelebrationBoardUnlock),
                  boardsScreenFirst ? CharacterId::tricky : CharacterId::slick);
        menu.models->DeactivateCelebrationPopupModels();
        EXPECT_FALSE(menu.models->IsModelShown(Screen::CelebrationBoardUnlock));
    }
}

// The menus' camera looks level along +z without perspective, so a board tipped back or held level shows only its rim
// or its underside: through each pose of an unlocked board's celebration its deck faces the camera.
TEST(MenuModels, AnUnlockedBoardShowsItsDeckInEveryPoseOfItsCelebration) {
    Menu menu;
    menu.models->ActivateCelebrationBoardWithStripes(BoardId::theoriginal, Screen::CelebrationBoardUnlock);
    const Ref<CharacterModel> model = menu.models->GetActiveCharacterModel(Screen::CelebrationBoardUnlock);
    ASSERT_TRUE(model && model->GetHoverboardSceneObject());
    const Vec3 towardsTheCamera(0, 0, -1);
    // Sampling mid-pose keeps clear of the changes between poses: the checks fall at 1.25, 3.75
    // and 6.25 s.
    menu.scene.Run(std::chrono::milliseconds(1250));  // Halfway through the first of the 2.5-second poses.
    for (int pose = 1; pose <= 3; ++pose) {
        const Vec3 deck = model->GetHoverboardSceneObject()->Node().Up();
        // Both vectors have length 1, so 0.3 allows the deck to lean up to about 72 degrees away
        // from the camera; edge-on would give 0 and the underside a negative value.
        EXPECT_GT(glm::dot(deck, towardsTheCamera), 0.3f) << "pose " << pose;
        menu.scene.Run(std::chrono::milliseconds(2500));
    }
    menu.models->DeactivateCelebrationPopupModels();
}

TEST(MenuModels, AScreenWithoutARowFailsBeforeAnyModelIsKept) {
    Menu menu;
    EXPECT_THROW(menu.models->ShowCharacterInCelebration(CharacterId::slick, 0, Screen::DuelResultPopup, true),
                 std::out_of_range);
    // Asking for the screen's model throws as well, which shows that the failed call left nothing
    // behind.
    EXPECT_THROW(menu.models->GetActiveCharacterModel(Screen::DuelResultPopup), std::out_of_range);
}

}  // namespace
}  // namespace zemlin
