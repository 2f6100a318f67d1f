#pragma once

// What most of the game asks of the screen controller: to show, queue and close screens, popups and banners, to show
// and hide its overlays, which of them are shown, and where the interface's cameras and layers are. While no
// controller is loaded each call does nothing, and the questions answer as for an empty interface: no name, no
// object, nothing visible. Only the code that builds or lays out the interface needs the controller itself
// (ui/UIScreenController.h); listeners need only ui/UIScreenEvents.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Camera;
class SceneObject;
class WidgetRoot;
}  // namespace engine

namespace zemlin {

enum class BoardAbility : int;
enum class BoardId : int;
struct AdCacheSlotInfo;
struct AdLocationInfo;
struct CelebrationReward;
struct SlideIn;

class Navigation {
public:
    /// Whether a screen controller is loaded.
    static bool IsInstanced();

    // Screens.

    static void PushScreen(std::string_view screenName);
    /// Replaces the top screen.
    static void SwitchScreen(std::string_view screenName);
    /// Hides a screen that stays on the stack.
    static void HideScreen(std::string_view screenName);
    static void BackToPreviousScreen();
    /// When a run has ended for good: closes it and shows the game-over screen.
    static void GameOverTriggered();
    /// From the game-over screen to the front screen; during a run, to the game-over screen.
    static void GoToMainMenuFromGame(Ref<SceneObject> sender = {});
    /// Closes the popups and shows the store screen.
    static void ShowStore();
    /// Shows the front screen in the frame after the loading screen has finished.
    static void ShowMainMenu();
    /// The top of the screen stack; none while it is empty.
    static std::optional<std::string> GetTopScreenName();
    /// The top screen's name for analytics; empty when it has none.
    static std::string GetTopScreenFlurryName();
    static bool IsScreenOnTop(std::string_view screenName);
    /// Whether a run's own screen is on top, rather than a menu or the pause screen.
    static bool IsIngameScreenOnTop();
    /// A loaded screen or popup; none for one that was never loaded, or was cleared since.
    static Ref<SceneObject> GetScreenFromCache(std::string_view screenName);
    static int GetAmountOfCachedScreens();
    /// True while no controller is loaded, as an application starts focused.
    static bool IsApplicationFocused();
    /// Whether the game-over screen shows the online leaderboard.
    static bool ShouldShowOnlineScreen();
    /// For a login that the player started.
    static void FacebookLogIn(bool loggedIn);

    // Popups.

    /// Behind the popups that are queued already.
    static void QueuePopup(std::string_view popupName);
    /// In front of the popup that is shown now, which stays visible underneath.
    static void PushPopup(std::string_view popupName);
    /// The popup in front.
    static void ClosePopup();
    /// Takes that popup out of the queue, shown or not.
    static void RemovePopup(std::string_view popupName);
    /// Closes the shown popups up to and including that one, when it is queued.
    static void CloseActivePopups(std::string_view popupToStopAt);
    static void CloseAllPopups();
    /// Closes every queued popup, the last first, as the debug tools do.
    static void DebugCloseAllPopups();
    /// Lets the next removal that empties the queue pass without `OnLastPopupClosed`.
    static void SetIgnoreLastPopupClosed(bool ignore);
    /// Lets the next removal set the popups behind it aside for later, instead of showing them.
    static void SetSaveAndDelayRemainingPopups(bool delay);
    /// Queues again the popups that a removal set aside.
    static void RequeueDelayedPopups();
    /// Set after paying a tournament prize, for the tournament screens.
    static void SetJustPaidOutTopRun(bool paid);
    /// Queues the celebration popup, or brings it to the front, while rewards wait to be revealed.
    static void PushCelebrationPopup();
    /// While the top screen or popup keeps the celebration popup from showing.
    static bool IsCelebrationPopupBlocked();
    static void ShowUnlockAnimationForHoverboard(BoardId boardId, BoardAbility boardPower);
    /// Pays a revealed reward by its type, then takes it off the pending list.
    static void PayoutCelebrationReward(Shared<CelebrationReward> reward);
    /// Queues the reward for connecting to the social network, to be paid outside a run.
    static void QueueFacebookPayoutPopup();
    static bool IsShowingPopup();
    /// The popup in front; empty while none is queued.
    static std::string GetCurrentPopupName();
    static bool IsPopupInQueue(std::string_view popupName);
    /// The queued popups, the one in front first.
    static std::vector<std::string> PopupQueue();

    // Banners and messages.

    static void QueueSlideIn(const SlideIn& slideIn);
    static void QueueErrorMessageSlidein(const std::string& message);
    /// From a banner that has slid out and waited.
    static void ReadyForNextSlide();
    /// The banners that wait to show.
    static int WaitingSlideIns();
    /// The coins that the next banner of a completed daily word shows.
    static void SetCoinRewardAmount(int coins);
    /// A short message over the run, after those that wait.
    static void QueueMessage(const std::string& message);
    static void ReadyForNextMessage();
    /// At once, by the controller's message helper, when it has one.
    static void ShowMessage(std::string_view message, bool bigText);

    // Overlays.

    static void ShowCloudSaveOverlay(const std::string& overlayText);
    static void HideCloudSaveOverlay();
    static void ShowAdsOverlay();
    static void HideAdsOverlay();
    static void ShowTransitionAdsOverlay();
    static void ShowVideoAdsOverlay(const AdCacheSlotInfo& adCacheSlotInfo);
    static void ShowVideoAdsTransitionOverlay(const AdLocationInfo& adLocationInfo);
    static void HideVideoAdsOverlay(bool forceHide);
    static bool IsVideoAdsOverlayVisible();
    static bool IsAnyOverlayActive();
    /// The controller's `OnOverlayManuallyClosed`, raised when the player closed the video overlay; none while no
    /// controller is loaded.
    static Event<>* OverlayManuallyClosed();

    // The interface's cameras and layers, as set in the scene.

    static Ref<Camera> Camera3D();
    static Ref<Camera> Camera3DClip();
    static Ref<Camera> CameraOverlay2d();
    static Ref<Camera> CameraOverlay2dClipping();
    static Ref<Camera> Camera2DNormal();
    static Ref<WidgetRoot> Root();
    static Ref<SceneObject> TopBar();
    static Ref<SceneObject> PopupLayer();
    static void SetCameraToOrtographic(Ref<Camera> camera, bool isOrtographic);
    /// The vertical field of view that shows `designedScreenWidth` units across at `distanceToUI`.
    static void CalculateCameraFieldOfView(Ref<Camera> camera, float designedScreenWidth, float distanceToUI);
};

}  // namespace zemlin
