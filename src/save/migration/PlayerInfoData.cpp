/*
 * Registers each member of the loaded data with the reflection builder under the member's own
 * name; a field added to the struct needs its line here too, or the description will lack it.
 */
#include "save/migration/PlayerInfoData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void PlayerInfoData::Describe(TypeBuilder<PlayerInfoData>& type) {
    type.Field("mainPlayerInfoData", &PlayerInfoData::mainPlayerInfoData)
        .Field("upgradeAmounts", &PlayerInfoData::upgradeAmounts)
        .Field("upgradeTiers", &PlayerInfoData::upgradeTiers)
        .Field("topRunManager", &PlayerInfoData::topRunManager)
        .Field("topRunPlayerIds", &PlayerInfoData::topRunPlayerIds)
        .Field("topRunRanks", &PlayerInfoData::topRunRanks)
        .Field("socialData", &PlayerInfoData::socialData)
        .Field("adSystemData", &PlayerInfoData::adSystemData);
}

}  // namespace zemlin
