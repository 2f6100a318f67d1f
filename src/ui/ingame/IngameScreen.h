#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The in-run screen: score, coins, multiplier and the power-up timers.
class IngameScreen : public Component {
public:
    /// The multiplier label takes the score booster's colour while a booster or a character-day event is on.
    void ResetMultiplierLabelColour() {
        // TODO(ui): recolour the multiplier label
    }
};

}  // namespace zemlin
