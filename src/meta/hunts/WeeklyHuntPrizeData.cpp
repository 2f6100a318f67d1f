/*
 * Registers a hunt prize's fields by name with the reflection layer, so that a period of the
 * schedule can carry its main and alternate prize as described values.
 */
#include "meta/hunts/WeeklyHuntPrizeData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

// A new member needs its own entry here to be described.
void WeeklyHuntPrizeData::Describe(TypeBuilder<WeeklyHuntPrizeData>& type) {
    type.Field("amount", &WeeklyHuntPrizeData::amount)
        .Field("celebrationRewardOrigin", &WeeklyHuntPrizeData::celebrationRewardOrigin)
        .Field("rewardType", &WeeklyHuntPrizeData::rewardType)
        .Field("upgradeType", &WeeklyHuntPrizeData::upgradeType)
        .Field("characterId", &WeeklyHuntPrizeData::characterId)
        .Field("boardId", &WeeklyHuntPrizeData::boardId)
        .Field("trophyType", &WeeklyHuntPrizeData::trophyType)
        .Field("prizeTemplate", &WeeklyHuntPrizeData::prizeTemplate);
}

}  // namespace zemlin
