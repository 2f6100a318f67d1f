#pragma once

#include "save/facades/TopRunSave.h"

namespace zemlin {

/// What the player has still to be shown or paid of finished tournaments.
class TopRunRewardHelper {
public:
    /// A finished tournament's result waits to be shown: one is pending that has not been paid yet.
    static bool ShouldShowResults() {
        const std::string pending = TopRunSave::pendingTopRunResultID();
        return !pending.empty() && pending != TopRunSave::lastTopRunResultAwardedID();
    }
};

}  // namespace zemlin
