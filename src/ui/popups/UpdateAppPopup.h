#pragma once

namespace zemlin {

/// The popup that asks the player to install a newer version of the game.
class UpdateAppPopup {
public:
    /// Queues the popup when the downloaded settings name a newer version, once a session.
    static void ShowIfNeeded() {
        // TODO(popups): compare the settings' newest version with the installed one and queue "UpdateAppPopup"
    }
};

}  // namespace zemlin
