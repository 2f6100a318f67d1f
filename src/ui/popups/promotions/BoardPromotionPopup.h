#pragma once

// The popup of a board promotion: the promoted board under the player's character, drawn by the menus' camera over a
// background in the promotion's colours, the board's name and tag, the time the promotion has left, and the board's
// own select button, which buys or selects it. The promotion is the one current when the popup is first loaded; a
// popup loaded under another kind of promotion stays empty.

#include "engine/math/Vectors.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class BoardPromotion;
class BoardSelectButton;
class Layout;
class TimerHelper;

class BoardPromotionPopup : public UIPopup {
public:
    /// The interface height that the anchor's placement is made for; taller roots shrink and lower the board.
    static constexpr int SCREEN_REFERENCE_HEIGHT = 480;
    static constexpr int BOARD_SELECT_BUTTON_WIDTH = 135;
    static constexpr int BOARD_SELECT_BUTTON_HEIGHT = 50;

    static void Describe(TypeBuilder<BoardPromotionPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void LoseFocus() override;
    void GainFocus() override;

    void OnCloseClicked();

    /// Scales and moves the anchor for a root of that manual height, so that the board keeps its place on screen.
    static void CorrectForScreenHeight(Transform& anchor, int rootHeight);

    Ref<BoardPromotion> boardPromotion() const { return _boardPromotion; }
    Ref<BoardSelectButton> boardSelectButton() const { return _boardSelectButton; }

    /// Where the board anchor stands, in the popup's units, before the screen-height correction.
    Vec3 MODEL_POSITION{-2, -65, 920};

private:
    void WhenDestroyed() override;

    void CreateSelectButton();
    void PlaceBoardAnchor();
    void SetupTopSection();
    void ShowBoard();

    Ref<Label> _popupBoardTitle;
    Ref<Label> _popupBoardSubTitle;
    Ref<TextureWidget> _popupStickerTexture;
    Ref<SceneObject> _timerPrefab;
    Ref<Transform> _timerContainer;
    Ref<Layout> _timerLayout;
    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _flashSprite;
    Ref<Transform> _boardAnchor;
    Ref<SceneObject> _boardSelectButtonPrefab;
    Ref<Transform> _boardSelectButtonParent;

    Ref<TimerHelper> _timer;
    Ref<BoardSelectButton> _boardSelectButton;
    Ref<BoardPromotion> _boardPromotion;
};

}  // namespace zemlin
