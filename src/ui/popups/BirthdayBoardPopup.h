#pragma once

#include "engine/widgets/Label.h"
#include "foundation/UsingEngine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class HorizontalLayout;
class TimerHelper;
class UIButtonOverlayOff;

/// Offers the anniversary board for one rewarded video: the board on its model, a countdown to the end of the offer,
/// and a button that works only while a video is ready.
class BirthdayBoardPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<BirthdayBoardPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;
    void Hide() override;

    void OnClick();
    bool buttonActive() const { return _buttonActive; }

private:
    void SetupColors();
    void SetupText();
    void InitializeTimer();
    void UpdateButton();
    static void OnVideoWatched();

    Ref<Transform> _boardAnchor;
    Ref<Label> _popupTitle;
    Ref<Label> _popupSubTitle;
    Ref<Widget> _popupStickerTexture;
    Ref<SceneObject> _timerPrefab;
    Ref<Transform> _timerContainer;
    Ref<HorizontalLayout> _timerLayout;
    Ref<TimerHelper> _timer;
    Ref<Label> _labelGotoShop;
    Ref<Sprite> _backgroundSprite;
    Ref<Sprite> _flashSprite;
    Ref<HorizontalLayout> _horizontalLayout;
    Ref<UIButtonOverlayOff> _buttonOverlay;
    Ref<SceneObject> _tvIcon;
    Ref<Label> _buttonLabel;
    Ref<SceneObject> _noConnectionIcon;
    bool _buttonActive = false;
};

}  // namespace zemlin
