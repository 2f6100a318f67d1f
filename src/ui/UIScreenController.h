#pragma once

// The one navigation component of the game scene. It loads every screen and popup once by name, from
// "Prefabs/Screens/" and "Prefabs/Popups/", and keeps it; it keeps the stack of screens (the last is on top), the
// queue of popups (the first is the one in front; covered ones stay visible without focus), the queue of slide-in
// banners and the queue of in-run messages; it routes the back key, focus and pause, and rebuilds the interface on an
// application refresh. A screen or popup never makes another: it asks the controller by name.
//
// A name without a template is logged and dropped, so that it never stands in a queue's way. Most code needs only
// ui/Navigation.h, which asks the controller for it.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/UIMessageHelper.h"
#include "ui/UIScreenEvents.h"
#include "ui/slideins/SlideIn.h"

namespace engine {
class Font;
class Label;
class WidgetRoot;
}  // namespace engine

namespace zemlin {

enum class CloudSaveState : int;
enum class CharacterId : int;
enum class BoardId : int;
enum class BoardAbility : int;
enum class RefreshType : int;
struct CelebrationReward;
class UIScreen;
class UISlideIn;
struct AdCacheSlotInfo;
struct AdLocationInfo;

class UIScreenController : public Component, public UIScreenEvents {
public:
    static void Describe(TypeBuilder<UIScreenController>& type);

    static constexpr char SCREEN_RESOURCE_PATH[] = "Prefabs/Screens/";
    static constexpr char POPUP_RESOURCE_PATH[] = "Prefabs/Popups/";
    static constexpr float CLOUD_OVERLAY_TIMEOUT_SECONDS = 20.0f;  ///< Of game time, however it was hidden between.
    static constexpr char DOUBLE_UP_2X_TEXT[] = "2x";
    /// Where a popup's coin box sits, from the popup's top-right corner.
    static constexpr Vec3 popupDefaultPosition{-70, -25, 0};
    /// Where a screen's coin box sits, from the top of the screen; lower by the cut-out where there is one.
    static Vec3 screenDefaultPosition();

    // The events of screens and popups are those of `UIScreenEvents`.

    /// The controller of the loaded scenes; none while there is none.
    static Ref<UIScreenController> Instance();
    static bool IsInstanced() { return static_cast<bool>(Instance()); }

    // Navigation.

    void PushScreen(std::string_view screenName);
    /// For a button: the name comes from its screen-changing component, unless `screenOverride` gives one.
    void PushScreen(Ref<SceneObject> sender, std::string_view screenOverride);
    /// Replaces the top screen.
    void SwitchScreen(std::string_view screenName);
    /// Hides a screen that stays on the stack, as one that a popup stands in for; showing it again goes through
    /// `PushScreen`, which runs its own showing.
    void HideScreen(std::string_view screenName);
    void BackToPreviousScreen();
    void BackToPrevious() { BackToPreviousScreen(); }
    /// When a run has ended for good: closes it and shows the game-over screen, unless that is on top already.
    void GameOverTriggered();
    /// From the game-over screen to the front screen; during a run, to the game-over screen.
    void GoToMainMenuFromGame(Ref<SceneObject> sender = {});
    /// Closes the popups and shows the store screen, by way of the front screen from the game-over screen; nothing
    /// while a run is on. The game sells currency nowhere else, so every control that offers more coins or keys
    /// leads here.
    void ShowStore();
    /// Shows the front screen in the frame after the loading screen has finished.
    void ShowMainMenu();

    /// The last entry of the screen stack; none while it is empty.
    std::optional<std::string> GetTopScreenName() const;
    std::string GetTopScreenFlurryName() const;
    /// None for a screen or popup that was never loaded, or was cleared since.
    Ref<SceneObject> GetScreenFromCache(std::string_view screenName) const;
    int GetAmountOfCachedScreens() const { return static_cast<int>(_cachedScreens.size()); }
    const std::vector<std::string>& screenStack() const { return _screenStack; }
    Ref<SceneObject> topBar();
    Ref<SceneObject> popupLayer() const { return _popupLayer; }
    bool IsApplicationFocused() const { return _isApplicationFocused; }
    bool IsApplicationPaused() const { return _isApplicationPaused; }

    /// For a login that the player started.
    void FacebookLogIn(bool loggedIn);
    /// Whether the game-over screen shows the online leaderboard.
    static bool ShouldShowOnlineScreen();
    void DebugSetApplicationPause(bool paused) { _SetApplicationPause(paused); }
    void DebugSetApplicationFocus(bool focused) { _SetApplicationFocus(focused); }
    /// Queues the reward for connecting to the social network, to be paid outside a run.
    static void QueueFacebookPayoutPopup();

    static void SetViewportRectXForCamera(Ref<Camera> camera, float value);
    static void SetViewportRectYForCamera(Ref<Camera> camera, float value);
    static void SetViewportRectWidthForCamera(Ref<Camera> camera, float value);
    static void SetViewportRectHeightForCamera(Ref<Camera> camera, float value);
    static void SetCameraToOrtographic(Ref<Camera> camera, bool isOrtographic);
    /// The vertical field of view that shows `designedScreenWidth` units across at `distanceToUI`.
    static void CalculateCameraFieldOfView(Ref<Camera> camera, float designedScreenWidth, float distanceToUI);

    // The popup queue.

    void QueuePopup(std::string_view popupName);
    void QueuePopup(Ref<SceneObject> sender);
    /// In front of the popup that is shown now, which stays visible underneath.
    void PushPopup(std::string_view popupName);
    void PushPopup(Ref<SceneObject> sender);
    void QueuePopupRightAfterCurrentActivePopup(std::string_view popupName);
    /// Empty for the current popup.
    void RemovePopup(std::string_view popupName);
    void ClosePopup() { RemovePopup(""); }
    void ClosePopup(std::string_view popupName) { RemovePopup(popupName); }
    void CloseAllPopups();
    /// Closes the shown popups up to and including that one, when it is queued.
    void CloseActivePopups(std::string_view popupToStopAt);
    void DebugCloseAllPopups();

    bool isShowingPopup() const { return !_popupQueue.empty(); }
    bool IsPopupQueueEmpty() const { return _popupQueue.empty(); }
    /// The head of the queue; empty while no popup is queued.
    std::string GetCurrentPopupName() const;
    bool IsPopupInQueue(std::string_view popupName) const;
    bool IsPopupInQueue(const std::vector<std::string>& popupNames) const;
    const std::vector<std::string>& popupQueue() const { return _popupQueue; }

    void SaveAndDelayPopups();
    void RequeueDelayedPopups();

    /// Queues the celebration popup, or brings it to the front, while rewards wait to be revealed.
    void PushCelebrationPopup();
    /// While the top screen or popup keeps the celebration popup from showing.
    static bool IsCelebrationPopupBlocked();
    void ShowUnlockAnimationForCharacter(CharacterId ctype, int themeIndex);
    void ShowUnlockAnimationForHoverboard(BoardId boardId, BoardAbility boardPower);
    /// Pays a revealed reward by its type, then takes it off the pending list.
    void PayoutCelebrationReward(Shared<CelebrationReward> reward);
    void PayWeeklyHuntIfNeeded();
    /// The menus' 3D models, shown while no popup covers them.
    void ActivateModelAnchors(bool active);

    bool doSaveAndDelayRemainingPopups = false;
    bool ignoreLastPopupClosed = false;
    /// Set by the celebration after paying a tournament prize, cleared by the tournament screens.
    bool justPaidOutTopRun = false;

    // Slide-ins.

    /// The one way to show a banner.
    void QueueSlideIn(const SlideIn& slideIn);
    void QueueErrorMessageSlidein(const std::string& message);
    /// From a banner that has slid out and waited.
    void ReadyForNextSlide();
    /// The coins that the next banner of a completed daily word shows.
    void SetCoinRewardAmount(int coins);
    int waitingSlideIns() const { return static_cast<int>(_slideInQueue.size()); }

    // Overlays and messages.

    void ShowCloudSaveOverlay(const std::string& overlayText);
    void HideCloudSaveOverlay();
    bool IsCloudSaveOverlayVisible() const;
    void ShowAdsOverlay();
    void HideAdsOverlay();
    bool IsAdsOverlayVisible() const;
    void ShowTransitionAdsOverlay();
    void ShowVideoAdsOverlay(const AdCacheSlotInfo& adCacheSlotInfo);
    void ShowVideoAdsTransitionOverlay(const AdLocationInfo& adLocationInfo);
    void HideVideoAdsOverlay(bool forceHide);
    bool IsVideoAdsOverlayVisible() const;
    void ShowDiskSpaceErrorOverlay();
    bool IsAnyOverlayActive() const;
    /// The player closed the video overlay.
    Event<> OnOverlayManuallyClosed;

    /// A short message over the run, after those that wait.
    void QueueMessage(const std::string& message);
    void ReadyForNextMessage();
    /// A golden text that floats up from a place on the overlay layer and fades.
    void SpawnCollectText(Vec3 startPosition, const std::string& text);

    void EnableGeneralDebugLabelIfNeeded();
    void ToggleDebugLabelIfNeeded();
    void EnableGeneralAdsSystemDisableIndicatorIfNeeded();

    // Set in the scene.

    Ref<Camera> Camera3D;
    Ref<Camera> Camera3DClip;
    Ref<Camera> Camera3DOverlay;
    Ref<Camera> CameraOverlay2dClipping;
    Ref<Camera> CameraOverlay2d;
    Ref<Camera> Camera2DNormal;
    Ref<Camera> mainCamera;  ///< The world's; the engine's main camera when unset.
    Ref<WidgetRoot> root;
    Ref<SceneObject> MenuElements3D;
    bool LoadMenuOnStart = false;
    Ref<UIMessageHelper> messageHelper;
    Ref<Font> FloatingTextFont;
    Ref<SceneObject> generalDebugLabel;

    Ref<SceneObject> cloudSaveOverlay;
    Ref<SceneObject> adsOverlay;
    Ref<SceneObject> transitionAdsOverlay;
    Ref<SceneObject> videoAdsOverlay;
    Ref<SceneObject> videoAdsOverlayCloseButton;
    Ref<Label> videoAdsOverlayLabel;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void LateInFrame() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;

    // Screens.
    Ref<UIScreen> _LoadScreenToCache(std::string_view name, Ref<SceneObject> destinationParent);
    Ref<UIScreen> CachedScreen(std::string_view name) const;
    Ref<UIScreen> _ActivateScreen(std::string_view name);
    void _ShowScreen(const std::string& name, UIScreen& screen);
    void ScreenDidChange(const std::string& name);
    void _SetBackground(bool show);
    static Routine DelayHideMainCamera(Ref<UIScreenController> controller);
    void RememberMenuTab(const std::string& topScreen);
    void HandleBackKey();
    void _SetApplicationPause(bool paused);
    void _SetApplicationFocus(bool focused);
    void LogFlurry();
    Routine ShowMainMenuCoroutine();
    void LoadTopBar();
    void ShowTopBar(bool show);
    void SetMenuCamerasEnabled(bool enabled);
    void OnWillNavigateToScreenHandler(const std::string& screenName);
    void TryQueuePayoutPopups();
    void OnWillRefresh(RefreshType flags);
    void OnHasRefreshed(RefreshType flags);
    void ClearPopupsAndScreens();
    void MemoryWarningClearUnusedPopupsAndScreens();
    void RepairUnfinishedMissionSet();
    void SetTouchThresholds();
    Ref<Camera> WorldCamera();

    // Popups.
    void DropPopupsWithoutTemplate();
    void _ActivateNextPopup(const std::string& oldPopupName);
    void _PauseAnimations(Transform& node, bool pause);
    void OnCharacterUnlocked(CharacterId id, bool unlockedByRestore);
    void OnOutfitUnlocked(CharacterId id, int outfitIndex);
    static std::string SenderPopupName(Ref<SceneObject> sender);

    // Slide-ins.
    void ShowSlideIn();
    void PreloadAllSlideIn();
    void ClearSlideIns();
    void PrepareSlideIns();
    Routine PrepareSlideInsNextFrame();
    Ref<UISlideIn> BannerFor(SlideInData::SlideInType type) const;
    void OnMissionComplete(const std::string& message, std::int32_t missionIndex);
    void OnMissionSetComplete();
    void OnPickedUpLetter();
    void OnCloudSaveStateChanged(CloudSaveState state);
    bool BannersAreUnwelcome() const;

    // Overlays and messages.
    void SetupVideoAdsOverlay();
    Routine DelayInputOnOverlay();
    Routine HideAdsOverlayLater();
    Routine HideTransitionOverlayLater();
    void _ShowNextMessage();
    Routine AnimateCollectText(Ref<Label> label);

    Ref<SceneObject> _backgroundLayer;
    Ref<SceneObject> _screenLayer;
    Ref<SceneObject> _popupLayer;
    Ref<SceneObject> _overlayLayer;
    Ref<SceneObject> _slideInLayer;  ///< Where the banners hang; the overlay layer without one.
    Ref<SceneObject> _topBarContainer;
    Ref<SceneObject> _topBarPrefab;
    Ref<SceneObject> _topBar;
    Ref<SceneObject> _adsSystemDisableIndicator;

    std::vector<std::pair<std::string, Ref<UIScreen>>> _cachedScreens;  ///< In order of loading.
    std::vector<std::string> _screenStack;
    std::vector<std::string> _screenNamesWithoutBackground = {"FrontScreen", "IngameUI"};
    std::vector<std::string> _excludedScreensFromClear = {"CloudSaveCelebrationPopup"};
    std::vector<std::string> _excludedScreensFromMemoryCleanup = {"FrontScreen", "NotebookScreen"};
    bool _isApplicationFocused = true;
    bool _isApplicationPaused = false;
    bool _isApplicationResuming = false;
    bool _hasShownFrontScreenBefore = false;
    bool _hasSetTopBarContainer = false;
    bool _enabledMainCameraInThisFrame = false;
    std::uint64_t _mainCameraEnabledFrame = 0;

    std::vector<std::string> _popupQueue;  ///< The first is the popup in front.
    std::vector<std::string> _delayedPopups;
    bool _popupActive = false;

    std::vector<SlideIn> _slideInQueue;
    bool _slideInActive = false;
    bool _allowShowingSlideIns = true;
    bool _slideHasPreloaded = false;
    std::vector<Ref<UISlideIn>> _allSlideIns;
    std::vector<std::pair<SlideInData::SlideInType, Ref<UISlideIn>>> _bannerOfKind;
    std::vector<SlideInData::SlideInType> _uniqueSlideInTypes = {SlideInData::SlideInType::Facebook};

    bool _allowInputOnVideoAdsOverlay = true;
    RoutineHandle _videoAdsOverlayInputCoroutine;
    RoutineHandle _transitionAdsOverlayCoroutine;
    std::uint64_t _cloudOverlayShowings = 0;
    std::string _provider;
    std::string _adCacheSlotInfo;
    std::string _adLocationId;

    std::deque<std::string> _messageQueue;
    bool _messageShowing = false;
};

}  // namespace zemlin
