#pragma once

#include "engine/runtime/Shared.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
}

namespace zemlin {

class SelectPopupButton;
class TableLayout;
struct CelebrationReward;

/// "CelebrationTesterPopup": composes one test reward from pickers and has the celebration reveal it, at once or
/// after every run. Boards, board themes, characters and outfits are granted when it shows; everything else is only
/// queued, and the normal flow of rewards pays it.
class CelebrationTesterPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CelebrationTesterPopup>& type);

    /// The one test reward of this run of the game, which the popup edits in place.
    static Shared<CelebrationReward> currentCelebrationReward();
    /// Grants what the test reward names where it is a board or a character, and queues the rest. Game over calls it
    /// too while the tester is switched on.
    static void RewardDebugCelebrationReward();

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void ClosePopup() override;

    void OriginSelected();
    void TypeSelected();
    void PowerupSelected();
    void CharSelected();
    void BoardSelected();
    void OldTrophySelected();
    void AwardSelected();
    void NewAmountSelected();
    void NewRankSelected();
    void NewThemesSelected();

    void ShowDebugCelebration();
    void ToggleDebugCelebration();

private:
    void WhenStarted() override;
    void Relayout();

    Ref<SelectPopupButton> _originPopupButton;
    Ref<SelectPopupButton> _typePopupButton;
    Ref<SelectPopupButton> _powerupPopupButton;
    Ref<SelectPopupButton> _charPopupButton;
    Ref<SelectPopupButton> _boardPopupButton;
    Ref<SelectPopupButton> _trophyPopupButton;
    Ref<SelectPopupButton> _awardPopupButton;
    Ref<SelectPopupButton> _amountPopupButton;
    Ref<SelectPopupButton> _topRunRankPopupButton;
    Ref<SelectPopupButton> _themesPopupButton;
    Ref<Label> _buttonLabel;
    Ref<SceneObject> _typeButton;
    Ref<SceneObject> _amountButton;
    Ref<SceneObject> _charButton;
    Ref<SceneObject> _boardsButton;
    Ref<SceneObject> _powerupButtons;
    Ref<SceneObject> _trrankButton;
    Ref<SceneObject> _awardButton;
    Ref<SceneObject> _trophyButton;
    Ref<SceneObject> _themesButton;
    Ref<TableLayout> _buttonTable;
};

}  // namespace zemlin
