#pragma once

#include "data/catalogues/BoardId.h"
#include "data/catalogues/CharacterId.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SceneObject;
}

namespace zemlin {

/// The characters and boards that the menus show in 3D.
// TODO(ui): show the models
class UIModelController : public Component {
public:
    static void Describe(TypeBuilder<UIModelController>& type);

    /// The one in the game scene; none while there is none.
    static Ref<UIModelController> Instance();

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

    // The celebration's models.
    /// Sets the character up on that screen and shows it; uncached, the caller owns what it gets.
    Ref<SceneObject> ShowCharacterInCelebration(CharacterId character, int themeIndex, ModelScreen screen, bool cache);
    void ActivateCelebrationBoardWithStripes(BoardId board, ModelScreen screen);
    void SetDiscoLightBackground();
    void DeactivateCelebrationTunnel();
    void DeactivateCelebrationPopupModels();
    void DeactivateModelScreen(ModelScreen screen);

    /// Where the celebration's reward boxes stand.
    Ref<SceneObject> CelebrationPopupAnchor;
};

}  // namespace zemlin
