#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/MysteryBoxType.h"

namespace zemlin {

struct CelebrationReward;

/// What a mystery box holds.
class MysteryBox {
public:
    /// A new reward with its type, amount and detail filled; its origin is the caller's to set.
    static Shared<CelebrationReward> Roll(MysteryBoxType mysteryBoxType);
};

}  // namespace zemlin
