/*
 * Describes the cached ranks to the reflection system.
 */
#include "meta/tournaments/RanksData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

// A static member, so it can name the private fields.
void Rank::Describe(TypeBuilder<Rank>& type) {
    type.Field("rank", &Rank::_rank).Field("country", &Rank::_country);
}

void RanksData::Describe(TypeBuilder<RanksData>& type) {
    type.Field("tournamentId", &RanksData::tournamentId).Field("ranks", &RanksData::ranks);
}

}  // namespace zemlin
