#pragma once

#include "data/catalogues/BoardId.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The characters and boards that the menus show in 3D.
// TODO(ui): show the models
class UIModelController {
public:
    /// The places that show a 3D character. The numbers are keys of their placements.
    enum class ModelScreen {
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

    /// Makes the board the one that the player rides.
    static void SelectCurrentlyShownBoard(BoardId board);
};

}  // namespace zemlin
