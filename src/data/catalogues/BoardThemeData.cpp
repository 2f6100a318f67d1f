/*
 * Registers the three flags of a board theme with the reflection layer under the Info namespace,
 * each by name.
 */
#include "data/catalogues/BoardThemeData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void BoardThemeData::Describe(TypeBuilder<BoardThemeData>& type) {
    type.Namespace("Info")
        .Field("isOwned", &BoardThemeData::isOwned)
        .Field("isActive", &BoardThemeData::isActive)
        .Field("hasBeenSeen", &BoardThemeData::hasBeenSeen);
}

}  // namespace zemlin
