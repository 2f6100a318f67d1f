#pragma once

#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "meta/awards/AwardState.h"
#include "meta/awards/AwardTierType.h"
#include "save/stats/Stat.h"

namespace zemlin {

/// What the save holds for one award.
struct PersistentAwardProgress {
    static void Describe(TypeBuilder<PersistentAwardProgress>& type);

    AwardTierType activeTierType = AwardTierType::None;
    AwardTierType progressTierType = AwardTierType::None;
    AwardState currentActiveAwardState = AwardState::NotSet;
    AwardState currentProgressAwardState = AwardState::NotSet;
    DateTime lastActiveStateChangeDateTime;  ///< UTC.
    int offset = -1;                         ///< Where the count of daily challenges in a row began; -1 is unset.
    OrderedMap<Stat, int> statOffset;        ///< Each statistic's value when the progress tier began.
    bool hasMigratedToUseStatOffset = false;
};

}  // namespace zemlin
