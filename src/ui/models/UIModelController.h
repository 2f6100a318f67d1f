#pragma once

#include "data/catalogues/BoardId.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SceneObject;
}

namespace zemlin {

/// The characters and boards that the menus show in 3D.
// TODO(ui): show the models
class UIModelController {
public:
    /// The places that show a 3D character. Stored and keyed by these numbers.
    enum class ModelScreen : int {
        Character = 0,
        GameOver = 1,
        TutorialPopup = 2,
        Popup = 3,
        Boards = 4,
        CelebrationCharacterUnlock = 5,
        CelebrationBoardUnlock = 6,
        CelebrationHighScore = 7,
        DuelResultPopup = 8,
        CelebrationTopRun = 9,
        LimitedCharacterPopup = 10,
        LimitedBoardPopup = 11,
        BoardPromotionPopup = 12,
        CloudSaveReminderPopup = 14,
        CharacterPromotionPopup = 15,
        ShopScreenPromotion = 16,
        BirthdayBoardPopup = 17,
    };

    static inline constinit Event<> OnChangedCurrentlyShownHoverboard;

    /// The template of the menus' character model, which render textures of characters copy too.
    static Ref<SceneObject> ModelPrefab();

    /// Makes the board the one that the player rides.
    static void SelectCurrentlyShownBoard(BoardId board);

    /// The game-over screen's character, in the saved character and outfit.
    static void ActivateGameOverModel();
    static void DeactivateModelScreen(ModelScreen screen);
};

}  // namespace zemlin
