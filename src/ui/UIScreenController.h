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
};

}  // namespace zemlin
