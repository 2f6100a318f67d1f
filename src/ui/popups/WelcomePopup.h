#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Greets a new player on the first start.
// TODO(popups): derive from UIPopup and greet
class WelcomePopup : public Component {
public:
    /// Paints the callout with the colours of `WelcomePopupTheme`.
    void UpdateColors() {
        // TODO(popups): colour the callout, its pointer and its text
    }
};

}  // namespace zemlin
