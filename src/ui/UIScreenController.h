#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "ui/UIMessageHelper.h"

namespace zemlin {

struct CelebrationReward;
struct SlideIn;

/// Leads from screen to screen, and queues the popups.
class UIScreenController : public Component {
public:
    // TODO(ui): raise both
    /// At the end of its creation.
    static inline constinit Event<> OnAwake;
    /// When the application pauses or, on a device, loses focus.
    static inline constinit Event<> OnApplicationPaused;
    // TODO(ui): raise it late in the first frame after the application resumed
    /// The application is back in the foreground.
    static inline constinit Event<> OnApplicationResumed;
    // TODO(ui): raise it when a popup has closed
    /// With the name of the popup that closed.
    static inline constinit Event<std::string> OnPopupClosed;

    // TODO(ui): raise both as screens and popups change
    /// After a screen was shown, when a popup became current, and with the top screen's name when the last popup
    /// closed.
    static inline constinit Event<const std::string&> OnChangedScreen;
    /// Right after `OnChangedScreen`, for a screen that was shown.
    static inline constinit Event<const std::string&> OnNavigatedToScreen;
    // TODO(ui): raise it as a popup becomes active
    /// With the name of the popup that has just become active.
    static inline constinit Event<const std::string&> OnPopupShown;

    /// The controller of the loaded scenes; none while there is none.
    static Ref<UIScreenController> Instance();
    static bool IsInstanced() { return static_cast<bool>(Instance()); }

    /// Queues the reward for connecting to the social network, to be paid outside a run.
    static void QueueFacebookPayoutPopup();

    /// Behind the popups that wait already.
    void QueuePopup(std::string_view popupName);
    /// In front of the popup that is shown now.
    void PushPopup(std::string_view popupName);
    /// None for a screen or popup that was never loaded.
    Ref<SceneObject> GetScreenFromCache(std::string_view screenName) const;

    /// The screen on top of the stack; "IngameUI" during a run, none while the stack is empty.
    std::optional<std::string> GetTopScreenName() const {
        // TODO(ui): the top of the screen stack
        return std::nullopt;
    }

    // TODO(ui): describe them, so that the scene sets them
    /// The menu's cameras: the 3D models', the clipped 3D models' and the plain 2D interface's.
    Ref<Camera> Camera3D;
    Ref<Camera> Camera3DClip;
    Ref<Camera> Camera2DNormal;

    // TODO(ui): show it after those that wait
    /// The one way to show a banner.
    void QueueSlideIn(const SlideIn& /*slideIn*/) {}
    // TODO(ui): the popup at the head of the queue
    /// Empty while no popup is shown.
    std::string GetCurrentPopupName() const { return {}; }

    // TODO(ui): hand it to the mission-set banner
    /// The coins that the next banner of a completed daily word shows.
    void SetCoinRewardAmount(int /*coins*/) {}

    // TODO(ui): show the game-over screen, unless it is on top already
    /// When a run has ended for good.
    void GameOverTriggered() {}

    // TODO(ui): count the login for the missions
    /// For a login that the player started.
    void FacebookLogIn(bool /*loggedIn*/) {}
    // TODO(ui): ask the top screen and the popup queue
    /// While the top screen or popup keeps the celebration popup from showing.
    static bool IsCelebrationPopupBlocked() { return false; }
    // TODO(ui): show it in the run's message strip, after those that wait
    /// A short message over the run.
    void QueueMessage(const std::string& /*message*/) {}

    // TODO(ui): queue the celebration popup, or bring it to the front
    /// When rewards wait to be revealed.
    void PushCelebrationPopup() {}

    // TODO(ui): close the popups of the queue down to that one
    /// Closes the active popups up to and including the named one.
    void CloseActivePopups(std::string_view /*popupToStopAt*/) {}

    // TODO(ui): pay the reward by its type, then report it paid to the reward queue
    /// Pays a reward that needs no celebration. Until it is paid, it stays pending.
    void PayoutCelebrationReward(Shared<CelebrationReward> /*reward*/) {}

    UIMessageHelper messageHelper;
};

}  // namespace zemlin
