#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The rules and the per-run state of the offer to continue a run after a crash, for keys or a video.
class SaveMeManager {
public:
    /// Whether the death may offer a revive at all: never before the first completed run.
    static bool CanQueueSaveMePopup() {
        // TODO(events): the revive rules; until they exist no revive is offered, as before a first completed run
        return false;
    }

    /// Keys that the next revive costs.
    // TODO(events): reset for each run, and doubled after a revive as the revive rules allow
    static inline constinit int _numberOfKeysNeededToRevive = 1;
};

}  // namespace zemlin
