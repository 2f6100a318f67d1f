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
};

}  // namespace zemlin
