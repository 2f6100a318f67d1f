/*
 * Describes the saved state of one award to the reflection system, pairing each member with a
 * name.
 */
#include "meta/awards/PersistentAwardProgress.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

// The names are separate from the members' own, so a member can be renamed in code while its
// string stays. A member added to the struct is not described until it gets a line here.
void PersistentAwardProgress::Describe(TypeBuilder<PersistentAwardProgress>& type) {
    type.Field("activeTierType", &PersistentAwardProgress::activeTierType)
        .Field("progressTierType", &PersistentAwardProgress::progressTierType)
        .Field("currentActiveAwardState", &PersistentAwardProgress::currentActiveAwardState)
        .Field("currentProgressAwardState", &PersistentAwardProgress::currentProgressAwardState)
        .Field("lastActiveStateChangeDateTime", &PersistentAwardProgress::lastActiveStateChangeDateTime)
        .Field("offset", &PersistentAwardProgress::offset)
        .Field("statOffset", &PersistentAwardProgress::statOffset)
        .Field("hasMigratedToUseStatOffset", &PersistentAwardProgress::hasMigratedToUseStatOffset);
}

}  // namespace zemlin
