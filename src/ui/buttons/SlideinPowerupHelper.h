#pragma once

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The two power-up buttons that slide in during a run: the score booster and the turbo head start.
class SlideinPowerupHelper {
public:
    // TODO(ui): the buttons that raise it, with the new score-booster gear from 1 to 3
    static inline Event<int /*gear*/> OnScoreBoostActivated;
    // TODO(ui): the buttons that raise it, with the new head-start gear from 1 to 3
    static inline Event<int /*gear*/> OnHeadstartActivated;
};

}  // namespace zemlin
