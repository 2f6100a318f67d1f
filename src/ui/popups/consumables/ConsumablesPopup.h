#pragma once

// Sells one consumable: a hoverboard, a head start or a score booster, for coins or, while a video is loaded and the
// video cooldown allows, a few for watching one. In a run it sells what the run offered when the player had none:
// it pauses the run, hides the in-run screen and, when it closes, goes back to the run and reports what was bought.
// In the menus it always sells hoverboards.

#include <optional>

#include "data/consumables/SellableConsumable.h"
#include "engine/math/HermiteCurve.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class HorizontalLayout;
class SellConsumablesHelper;

class ConsumablesPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<ConsumablesPopup>& type);

    ENGINE_NESTED_ENUM(VideoButtonTrackingState, NotSet = 0, NoFill = 1, Fill = 2, Cooldown = 3);

    /// Where each model sits on the guide widget: offset, turn in degrees, scale.
    struct ModelPlacement {
        Vec3 position;
        Vec3 rotation;
        Vec3 scale;
    };
    static constexpr ModelPlacement HOVERBOARD_PLACEMENT{{0, 2, 0}, {-35, -44, 26}, {10.5f, 10.5f, 10.5f}};
    static constexpr ModelPlacement HEADSTART_PLACEMENT{{0, -2, 0}, {0, -10, -51}, {8.5f, 8.5f, 8.5f}};
    static constexpr ModelPlacement SCOREBOOSTER_PLACEMENT{{0, 3, 0}, {11, 8, -72}, {8, 8, 8}};

    float screenOffset() const override { return ShouldShowTopBar() ? DEFAULT_OFFSET_POPUP : 0; }
    void Init() override;
    void Show() override;
    void Hide() override;
    void LoseFocus() override;
    void GainFocus() override;
    bool ShouldShowTopBar() const override { return !isInRun(); }

    void OnCoinsButtonClicked();
    void OnVideoButtonClicked();
    void BackgroundClicked();
    void SetSizeToNoCoinBox();
    void SetSizeToAddedCoinBox();

    /// A run is on, and the in-run screen is on top.
    bool isInRun() const;
    bool isVideoPlaying() const { return _isVideoPlaying; }
    void SetIsVideoPlaying(bool playing) { _isVideoPlaying = playing; }
    VideoButtonTrackingState videoButtonTrackingState() const { return _videoButtonTrackingState; }

private:
    void WhenDestroyed() override;

    void Setup(const std::optional<SellableConsumable>& consumable);
    void SetSize(bool withCoinBox);
    void CreateModels();
    void PlaceModels();
    void ShowModel(UpgradeType upgradeType);
    void HideModels();
    void UpdateVideoButtonState();
    bool ShouldShowVideoButton();
    void OnPurchaseSucceeded();
    void OnPurchaseFailed();
    void OnFinishedWatchingVideo();
    void TrackConsumablePurchase(bool videoPlayed);
    Routine PerformAnimation(float delay);
    void RestoreGlow();
    void SetInputButtonClicked() const;

    void OnOverlayManuallyClosed();
    void OnApplicationResumed();
    void OnPowerupsChanged(UpgradeType upgradeType, int amount);
    void Subscribe();
    void Unsubscribe();

    Ref<Widget> _bgFill;
    Ref<Label> _consumableTitle;
    Ref<Label> _consumableCount;
    Ref<Label> _consumablePrice;
    Ref<Label> _consumableDescription;
    Ref<Sprite> _glowSprite;
    Ref<Widget> _contentPanel;  ///< Its top moves down to make room for the coin box.
    Ref<Widget> _modelGuideWidget;
    Ref<Sprite> _effectBG;
    Ref<SceneObject> _hoverboardPrefab;
    Ref<SceneObject> _headstartPrefab;
    Ref<SceneObject> _scoreboosterPrefab;
    HermiteCurve _animCurve;      ///< The purchase pulse, 0 to 1 over 0 to 1.
    float _animationTime = 0.4f;  ///< Seconds of the pulse, in real time.
    float _modelAnimScaling = 1.2f;
    float _glowAnimScaling = 1.3f;
    Ref<HorizontalLayout> _buttonLayout;
    Ref<SceneObject> _watchVideoButton;
    Ref<SceneObject> _videoButtonOverlay;
    Ref<SceneObject> _videoButtonNormalState;
    Ref<Label> _videoButtonFreeLabel;
    Ref<Widget> _videoTvIconContainer;
    Ref<SceneObject> _videoTvIconPrefab;
    Ref<SceneObject> _videoTvIcon;
    Ref<SceneObject> _hoverboardUIModel;
    Ref<SceneObject> _headstartUIModel;
    Ref<SceneObject> _scoreboosterUIModel;
    Ref<SceneObject> _coinboxFundsDisabled;

    Shared<SellConsumablesHelper> _consumablesHelper;
    float _originalGlowAlpha = 1;
    Vec3 _originalGlowScale{1, 1, 1};
    VideoButtonTrackingState _videoButtonTrackingState = VideoButtonTrackingState::NotSet;
    bool _isVideoPlaying = false;
    bool _subscribed = false;
};

}  // namespace zemlin
