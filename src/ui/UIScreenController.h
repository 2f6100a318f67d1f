#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Leads from screen to screen, and queues the popups.
class UIScreenController : public Component {
public:
    // TODO(ui): raise both
    /// At the end of its creation.
    static inline constinit Event<> OnAwake;
    /// When the application pauses or, on a device, loses focus.
    static inline constinit Event<> OnApplicationPaused;

    // TODO(ui): find the controller of the game scene
    /// None while the game scene has none.
    static Ref<UIScreenController> Instance() { return nullptr; }

    // TODO(ui): count the login for the missions
    /// For a login that the player started.
    void FacebookLogIn(bool /*loggedIn*/) {}
    // TODO(ui): queue the celebration popup, or bring it to the front
    /// When rewards wait to be revealed.
    void PushCelebrationPopup() {}
};

}  // namespace zemlin
