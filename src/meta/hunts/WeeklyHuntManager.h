#pragma once

#include "data/catalogues/BoardId.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The weekly token hunt.
class WeeklyHuntManager {
public:
    /// Whether a hunt runs now and its prize is that board.
    static bool IsBoardAwardedInCurrentPeriod(BoardId /*board*/) {
        // TODO(hunts): ask the running period
        return false;
    }

    /// A period runs and its tokens are not all collected.
    static bool IsAnyPeriodActive() {
        // TODO(hunts): ask the running period
        return false;
    }
    /// A token was collected in a run.
    static void ItemPickedUp() {
        // TODO(hunts): count the token, and queue the period's rewards after the last one
    }
};

}  // namespace zemlin
