#pragma once

// What the screen controller tells of its screens and popups, for those that only listen. The controller raises them;
// it derives from this, so that `UIScreenController::OnPopupShown` names the same event.

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class UIScreenEvents {
public:
    // Screens.

    /// When a screen is about to show, after the background was set.
    static inline constinit Event<const std::string&> OnWillShowScreen;
    /// Right after `OnWillShowScreen`.
    static inline constinit Event<const std::string&> OnWillNavigateToScreen;
    /// After a screen was shown, when a popup became current, and with the top screen's name (perhaps empty) when
    /// the last popup closed.
    static inline constinit Event<const std::string&> OnChangedScreen;
    /// Right after `OnChangedScreen`, for a screen that was shown.
    static inline constinit Event<const std::string&> OnNavigatedToScreen;
    /// At the end of the controller's creation.
    static inline constinit Event<> OnAwake;
    /// When the application pauses or, on a device, loses focus.
    static inline constinit Event<> OnApplicationPaused;
    /// Late in the first frame after the application resumed.
    static inline constinit Event<> OnApplicationResumed;

    // Popups.

    /// With the popup in front, or empty when the queue turned out empty.
    static inline constinit Event<const std::string&> OnPopupShown;
    /// For every removal, after the popup was hidden.
    static inline constinit Event<std::string> OnPopupClosed;
    /// When a removal leaves the queue empty, unless the controller's `ignoreLastPopupClosed` was set.
    static inline constinit Event<> OnLastPopupClosed;
};

}  // namespace zemlin
