#pragma once

// What most of the game asks of the screen controller: to show, queue and close screens, popups and banners, and
// which of them are shown. While no controller is loaded each call does nothing, and the questions answer as for an
// empty interface. Only the code that builds or lays out the interface needs the controller itself
// (ui/UIScreenController.h); listeners need only ui/UIScreenEvents.h.

#include <optional>
#include <string>
#include <string_view>

namespace zemlin {

struct SlideIn;

class Navigation {
public:
    /// Whether a screen controller is loaded.
    static bool IsInstanced();

    // Screens.

    static void PushScreen(std::string_view screenName);
    /// Replaces the top screen.
    static void SwitchScreen(std::string_view screenName);
    static void BackToPreviousScreen();
    /// The top of the screen stack; none while it is empty.
    static std::optional<std::string> GetTopScreenName();
    static bool IsScreenOnTop(std::string_view screenName);
    /// Whether a run's own screen is on top, rather than a menu or the pause screen.
    static bool IsIngameScreenOnTop();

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
    /// Queues the celebration popup, or brings it to the front, while rewards wait to be revealed.
    static void PushCelebrationPopup();
    static bool IsShowingPopup();
    /// The popup in front; empty while none is queued.
    static std::string GetCurrentPopupName();
    static bool IsPopupInQueue(std::string_view popupName);

    // Banners.

    static void QueueSlideIn(const SlideIn& slideIn);
    static void QueueErrorMessageSlidein(const std::string& message);
};

}  // namespace zemlin
