#pragma once

// The offer to go on after a crash: a clock that runs out, the key price, a button that revives for keys and one that
// revives for a video. Every rule (the price, whether the video is offered, how long the clock runs, what a watched
// video does) is `SaveMeManager`'s; the popup shows them and reports the answer. Letting the clock run out, the
// cancel button and the back key end the run. A video that fails to show, or whose overlay the player closes, still
// revives.

#include "ads/AdCacheSlots.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Routine.h"
#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace zemlin {

class HorizontalLayout;
class SaveMeAnimateClock;
class VerticalLayout;
struct AdLocationInfo;

class SaveMePopup : public UIPopup {
public:
    static void Describe(TypeBuilder<SaveMePopup>& type);

    /// Height of the background with both buttons, and what each button adds to it.
    static constexpr int BACKGROUND_DEFAULT_HEIGHT = 233;
    static constexpr int VIDEO_BUTTON_HEIGHT = 76;
    static constexpr int KEY_BUTTON_HEIGHT = 62;

    void Init() override;
    void Show() override;
    void Hide() override;
    bool ShouldShowTopBar() const override { return false; }
    void BackButtonPressed() override;

    void OnWatchAdClicked();
    void OnSpendKeysClicked();
    /// Starts the clock again from full.
    void StartCountdown();
    /// Seconds left on the clock; below zero in the last moment before the offer times out.
    float animTimeLeft() const { return _animTimeLeft; }

private:
    Routine StartClockAnimation();
    void UpdateButtonStates();
    void ReviveWithKeys();
    void OnFailedToShowVideo(const AdCacheSlotInfo& cacheSlot, const AdLocationInfo& location);
    void OnOverlayManuallyClosed();
    void OnApplicationResumed();
    void Subscribe();
    void Unsubscribe();

    Ref<SaveMeAnimateClock> _saveMeAnimateClock;
    Ref<Label> _saveMeButtonLabel;
    Ref<Label> _keyCostLabel;
    Ref<HorizontalLayout> _keyHorizontalLayout;
    Ref<Label> _freeLabel;
    Ref<Widget> _bgFill;
    Ref<VerticalLayout> _buttonLayout;
    Ref<SceneObject> _watchAdButton;
    Ref<SceneObject> _keyButton;
    Ref<Widget> _animatedTVIconContainer;
    Ref<SceneObject> _animatedTVIconPrefab;
    RoutineHandle _countdownCoroutine;
    float _timeOutAnimationDuration = 4;  ///< Seconds; read from the revive rules when the popup is made.
    Vec3 _coinboxOffset{25, 4, 0};        ///< Of the coin box from the background.
    Ref<SceneObject> _coinboxInstance;
    float _animTimeLeft = 0;
};

}  // namespace zemlin
