#pragma once

// The popup of a multi-board promotion: the promotion's title and subtitle, its three boards side by side, each in
// its own picture with its name and price, the time the promotion has left, and a way to the store. The promotion is
// the one current when the popup is first loaded; a popup loaded under another kind stays empty.

#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class Layout;
class MultiBoardPromotion;
class MultiboardPromotionEntryView;
class TimerHelper;

class MultiBoardPromotionPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<MultiBoardPromotionPopup>& type);

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;

    void OnCloseClicked();
    void OnGoToShop();

    Ref<MultiBoardPromotion> promotion() const { return _promotion; }

private:
    Ref<Label> _labelTitle;
    Ref<Label> _labelSubtitle;
    Ref<TextureWidget> _imageSticker;
    Ref<SceneObject> _timerPrefab;
    Ref<Transform> _timerContainer;
    Ref<Layout> _timerLayout;
    Ref<Label> _labelGotoShop;
    Ref<MultiboardPromotionEntryView> _leftEntryView;
    Ref<MultiboardPromotionEntryView> _centerEntryView;
    Ref<MultiboardPromotionEntryView> _rightEntryView;

    Ref<TimerHelper> _timer;
    Ref<MultiBoardPromotion> _promotion;
};

}  // namespace zemlin
