#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class ITournament;

/// When a finished tournament's result is revealed and paid.
class TopRunRewardHelper {
public:
    /// Whether the player is to see the result of that tournament now.
    static bool ShouldShowResults(const Shared<ITournament>& tournament);
};

}  // namespace zemlin
