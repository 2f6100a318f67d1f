/*
 * Describes the friend cache to the reflection system: the outer struct exposes only its map, and
 * each entry's fields come from the nested description.
 */
#include "meta/tournaments/PlayerIdsData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void PlayerIdsData::PlayerIdData::Describe(TypeBuilder<PlayerIdData>& type) {
    type.Field("publicKey", &PlayerIdData::publicKey)
        .Field("name", &PlayerIdData::name)
        .Field("expiry", &PlayerIdData::expiry);
}

void PlayerIdsData::Describe(TypeBuilder<PlayerIdsData>& type) {
    type.Field("players", &PlayerIdsData::players);
}

}  // namespace zemlin
