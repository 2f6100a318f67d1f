#pragma once

// The small cell of the store's special deals, also used by the popups and screens that offer a deal in the store's
// look. Its owner fills a payload and calls `Setup`; to change the look it changes the payload and calls `Setup` again.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/time/Duration.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "ui/rendertextures/RenderTextureSetupBase.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

namespace zemlin {

class AlignTimer;
class DefaultRenderTextureSetup;
class FitSpriteToWidget;
class Layout;
class StoreContainerSmall;
class UIButtonOverlayOff;

/// What a small store cell shows and does. Texts are already in the player's language.
struct StoreContainerSmallPayload {
    Color frameTopColor = Color::CLEAR;
    Color frameBottomColor = Color::CLEAR;
    Color fillTopColor = Color::CLEAR;
    Color fillBottomColor = Color::CLEAR;
    std::string iconName;
    std::string valueText;
    Color valueColor = Color::CLEAR;
    Color valueEffectColor = Color::CLEAR;
    Color lineThroughColor = Color::CLEAR;
    Color lineThroughShadowColor = Color::CLEAR;
    Color oldValueColor = Color::CLEAR;
    Color oldValueEffectColor = Color::CLEAR;
    Color bannerTopColor = Color::CLEAR;
    Color bannerBottomColor = Color::CLEAR;
    std::string priceText;
    std::string oldValueText;
    std::string priceTypeIconName;  ///< Empty hides the currency icon.
    bool showMostPopular = false;
    bool showSale = false;  ///< The old value, struck through.
    bool clickable = true;  ///< False: the button's not-available look, which takes no presses.
    bool showAdIcon = false;
    bool showEventSubIcon = false;
    bool showcheckedSubIcon = false;
    bool showTimerIcon = false;
    bool showStars = false;
    std::vector<Vec3> starGlintPositions;  ///< Local to the icon.
    Callback<> onButtonClicked;
    Callback<> onInfoButtonClicked;                           ///< None hides the info icon.
    Callback<StoreContainerSmall&> onContainerShouldRefresh;  ///< Every frame, while set.
};

/// A small cell of the store: a framed tile with an icon, what it gives and a button with what it costs.
class StoreContainerSmall : public Component {
public:
    static void Describe(TypeBuilder<StoreContainerSmall>& type);

    void Setup(const StoreContainerSmallPayload& payload);
    const StoreContainerSmallPayload& payload() const { return _payload; }
    bool hasPayload() const { return _hasPayload; }

    void SetButtonTimeLeft(Duration timeLeft);
    void UpdateButtonColor();
    /// The price label in white with a shadow.
    void SetupBasic();
    void OnButtonClicked();
    void OnInfoButtonClicked();
    void ActivateStars();

    const std::vector<Ref<SceneObject>>& starGlints() const { return _starGlints; }
    bool starsShown() const;

private:
    void EachFrame() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ShowStars();
    void PlaceGlints();
    void ShowOldValue();
    void ShowMostPopular();
    Routine AnimateGlints();

    Ref<Sprite> _frame;
    Ref<Sprite> _fill;
    Ref<Sprite> _icon;
    Ref<FitSpriteToWidget> _iconFitter;
    Ref<SceneObject> _checkedSubIcon;
    Ref<SceneObject> _eventSubIcon;
    Ref<Label> _valueLabel;
    Ref<Layout> _valueLayout;
    Ref<Layout> _buttonLayout;
    Ref<AlignTimer> _timer;
    Ref<SceneObject> _clock;
    Ref<Label> _priceLabel;
    Ref<Sprite> _priceTypeIcon;
    Ref<FitSpriteToWidget> _priceTypeIconFitter;
    Ref<SceneObject> _adIcon;
    Ref<UIButtonOverlayOff> _button;
    Ref<Label> _mostPopularLabel;
    Ref<Sprite> _mostPopularBackground;
    Ref<SceneObject> _mostPopularSection;
    Ref<Layout> _mostPopularLayout;
    Ref<SceneObject> _starGlintPrefab;
    float _starAnimationPause = 3;  ///< Seconds between two glints. Under about 1 the stars flicker.
    Ref<SceneObject> _oldValueSection;
    Ref<Label> _oldValueLabel;
    Ref<Sprite> _lineThrough;
    Ref<Sprite> _lineThroughShadow;
    Ref<SceneObject> _infoIcon;
    RenderTextureObject _starRenderObject;
    Ref<TextureWidget> _starTexture;

    StoreContainerSmallPayload _payload;
    bool _hasPayload = false;
    Shared<DefaultRenderTextureSetup> _backgroundStars;
    std::vector<Ref<SceneObject>> _starGlints;
    RoutineHandle _starAnimation;
};

}  // namespace zemlin
