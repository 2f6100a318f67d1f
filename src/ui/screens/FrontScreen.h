#pragma once

// The main menu, where every run begins and where the player comes back from the game-over screen. Each showing
// queues, in a fixed order, the popups that start-up or a return asks for (age and consent, a cloud-save conflict,
// the new version's welcome, the end of the tutorial's missions, the cloud-save introduction and reminder), and then
// lets the side buttons slide in one after another. The tour button's slide-in unlocks the others; when it ends, the
// return popups and the first interstitial are decided.

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "ui/screens/RunStartScreen.h"

namespace engine {
class Collider;
class Label;
class Widget;
}  // namespace engine

namespace zemlin {

class Layout;
class QuickVideoButtonHelper;
enum class RefreshType : int;
struct AdCacheSlotInfo;
struct AdLocationInfo;
class IManager;
struct TournamentChangedEventArgs;

class FrontScreen : public RunStartScreen {
public:
    static void Describe(TypeBuilder<FrontScreen>& type);

    ENGINE_NESTED_ENUM(AnimatingButton, MyTourButton, BottomMenuButtons, EventButton, QuickVideoButton, OfferwallButton,
                       PromotionButton, TokenMysteryBoxButton);

    static constexpr int MY_TOUR_WIDE_RIGHT_OFFSET = -106;
    static constexpr char INTERSTITIAL_FRONTSCREEN_SHOW_ONCACHE_TIMEFRAME[] =
        "interstitial_frontscreen_show_oncache_timeframe";
    static constexpr float DEFAULT_INTERSTITIAL_SHOW_ONCACHE_TIMEFRAME = 1.5f;  ///< Seconds after showing.
    static constexpr float TOP_SLIDEIN_BUTTON_START_OFFSET = 70;                ///< Units above its place.
    static constexpr float BOTTOM_SLIDEIN_BUTTON_START_OFFSET = -110;
    static constexpr float LEFT_SLIDEIN_BUTTON_START_OFFSET = -60;
    static constexpr float RIGHT_SLIDEIN_BUTTON_START_OFFSET = 60;
    static constexpr float SLIDEIN_DURATION = 0.5f;           ///< Seconds of scaled time.
    static constexpr float FIRST_EVALUATION_DELAY = 0.5f;     ///< Seconds after the very first showing.
    static constexpr float START_BUTTON_ENABLE_DELAY = 1.0f;  ///< Seconds, before the tutorial is done.
    static constexpr float VIDEO_FLASH_DELAY = 0.6f;          ///< Seconds after the quick video button arrives.
    static constexpr float VIDEO_FLASH_GROW = 0.2f;           ///< Seconds of unscaled time.
    static constexpr float VIDEO_FLASH_SHRINK = 0.3f;
    static constexpr float VIDEO_FLASH_SCALE = 1.2f;

    void Init() override;
    void Show() override;
    void Hide() override;
    std::string GetFlurryName() const override { return "FrontUI"; }
    bool ShouldShowTopBar() const override;
    /// Asks whether to quit; it never goes back.
    void BackButtonPressed() override;

    void EventsButtonClicked();
    void OfferWallButtonClicked();
    /// From the cloud save's resume, after it looked for a conflict.
    void HandleConflictsAfterAppResume();

    /// "2.4" of "2.4.1"; a text with fewer than two parts stays as it is.
    static std::string FormatVersionNumber(const std::string& version);
    /// Whether an update changed the major or minor number since the last start; it stores the versions.
    static bool ShouldDisplayChangeLog();
    bool CanShowInterstitial() const;

    // The side buttons.
    void AnimateButtons();
    void RetriggerSlideinAnimations();
    void InterruptCurrentButtonAnimations();
    void StartAnimation(AnimatingButton button);
    void CompleteAnimation(AnimatingButton button);
    void ResetAnimation(AnimatingButton button);
    bool HasCompletedAnimation(AnimatingButton button) const;
    bool IsAnimating(AnimatingButton button) const;
    void SkipAnimationTween(AnimatingButton button);

    // For tests.
    bool animationsAllowed() const { return _animationsAllowed; }
    bool buttonsHaveTweened() const { return _buttonsHaveTweened; }
    Ref<Collider> startButtonCollider() const { return _startButtonCollider; }

private:
    void WhenDestroyed() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;
    void LateInFrame() override;

    void Subscribe(bool subscribe);
    void ApplySafeArea();
    void AnnounceConflict();
    void QueueAgeAndConflictPopups();
    void QueueWelcomeOrShowInterstitial();
    void BringInButtons();
    void QueueReminderPopups();
    /// A slide-in that tells the player the cloud save's current state.
    static void QueueCloudSaveSlideIn();
    void TryShowInterstitial();
    void QueuePopup(std::string_view name);
    bool CloudSaveIntroductionDue() const;
    bool CloudSaveReminderDue() const;
    void HandlePopups();
    void OnAnimationsComplete();
    /// Runs on the shared runner, so it keeps nothing of the screen, which a refresh may destroy meanwhile.
    static Routine WelcomeCloudSaveWhenAgeGateAnswered();
    Routine EnableStartButtonLater(float seconds);
    Routine AnimateButtonsLater(float seconds);
    void EnableStartButton();
    void OnApplicationResume();

    Ref<SceneObject> ButtonObject(AnimatingButton button) const;
    Vec3 StartOffset(AnimatingButton button) const;
    static bool SlidesVertically(AnimatingButton button);
    Routine SlideButtonIn(AnimatingButton button);
    Routine FlashVideoButton();
    void EndVideoFlash();
    void AlignColumns();
    void AnimateEventButton();
    void AnimateQuickVideoButton();
    void AnimatePromotionButton();
    void AnimateOfferWallButton();
    void AnimateTokenMysteryBoxButton();
    void ShowOrHideSliding(AnimatingButton button, bool shown, bool forgetWhenHidden);

    // What it listens to while shown.
    void OnEventChanged();
    void OnPopupClosed(std::string popup);
    void OnLastPopupClosed();
    void OnMenuScreenShown();
    void OnVideoCached(const AdCacheSlotInfo& slot, bool wasCached);
    void OnVideoFailedToCache(const AdCacheSlotInfo& slot);
    void OnVideoWatched(const AdCacheSlotInfo& slot, const AdLocationInfo& location);
    void OnInterstitialCached(const AdCacheSlotInfo& slot);
    void OnOverlayClosed();
    void OnQuickVideoStarted();
    void OnTournamentChanged(const IManager& sender, const TournamentChangedEventArgs& args);

    // Set in the template.
    std::vector<Ref<SceneObject>> _tweenButtons;
    std::vector<Ref<Widget>> _widgetFrames;
    Ref<Collider> _startButtonCollider;
    Ref<Label> _tapToPlayLabel;
    Ref<Layout> _topLeftLayout;
    Ref<SceneObject> _showEventsPopupButton;
    Ref<Widget> _myTourContainer;
    Ref<SceneObject> _myTourButton;
    Ref<Layout> _topRightLayout;
    Ref<SceneObject> _quickVideoButton;
    Ref<SceneObject> _quickVideoButtonPrefab;
    Ref<SceneObject> _offerWallButton;
    Ref<SceneObject> _tokenMysteryBoxButtonPrefab;
    Ref<SceneObject> _bottomParent;

    // Made at initialisation.
    Ref<QuickVideoButtonHelper> _quickVideoButtonHelper;
    Ref<SceneObject> _promotionButton;
    Ref<SceneObject> _tokenMysteryBoxButton;

    static inline bool _firstTimeShown = true;
    static inline bool _hasFlashedVideoButtonInSessionOnce = false;
    bool _hasShownBefore = false;
    bool _hasShownConflictStateThisSession = false;
    DateTime _frontScreenShowTimeStamp;  ///< Device time.
    float _frontScreenShowRealTime = 0;  ///< Seconds since start-up, for the interstitial's time frame.
    bool _buttonsHaveTweened = false;
    float _safeAreaTopOffset = 0;
    float _safeAreaBottomOffset = 0;
    bool _isApplicationResuming = false;
    bool _welcomePopupQueued = false;

    bool _animationsAllowed = false;
    std::vector<AnimatingButton> _completedButtonAnimations;
    std::vector<AnimatingButton> _isButtonAnimatingNow;
    std::map<AnimatingButton, RoutineHandle> _buttonAnimationCoroutines;
    bool _wasAnimationInterrupted = false;
    bool _videoButtonIsFlashing = false;
    RoutineHandle _videoFlashRoutine;
};

}  // namespace zemlin
