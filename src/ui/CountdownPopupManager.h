#pragma once

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The countdown that runs before a paused or revived run goes on.
class CountdownPopupManager {
public:
    static CountdownPopupManager& instance() {
        static constinit CountdownPopupManager manager;
        return manager;
    }

    /// Runs the end action once the count has reached zero.
    void StartCountdown(float /*seconds*/, Callback<> endAction) {
        // TODO(ui): count down on the countdown popup first
        if (endAction) {
            endAction();
        }
    }

    // TODO(ui): stop the count and close the countdown popup
    void StopCountdown() {}
    /// While the count runs.
    bool isCountdownActive() const { return false; }
};

}  // namespace zemlin
