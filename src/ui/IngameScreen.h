#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The screen over a run, "IngameUI".
class IngameScreen : public Component {
public:
    /// None while the screen is not loaded.
    static Ref<IngameScreen> instance() {
        // TODO(ui): the loaded in-run screen
        return {};
    }

    void SetPauseButtonVisibility(bool /*visible*/) {
        // TODO(ui): show or hide the pause button
    }
};

}  // namespace zemlin
