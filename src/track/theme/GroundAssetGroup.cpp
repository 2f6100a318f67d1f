/*
 * Binds a theme's ground templates to named fields for the reflection layer; it neither spawns nor
 * checks them.
 */
#include "track/theme/GroundAssetGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

void GroundAssetGroup::Describe(TypeBuilder<GroundAssetGroup>& type) {
    // The names are plain strings, so renaming a member does not rename its field, and the
    // compiler does not notice a mismatch. A new member needs its own entry here as well, since
    // one left out still compiles but stays undescribed.
    type.Field("Ground", &GroundAssetGroup::Ground)
        .Field("GroundShadowMid", &GroundAssetGroup::GroundShadowMid)
        .Field("GroundShortShadowStart", &GroundAssetGroup::GroundShortShadowStart)
        .Field("GroundShortShadowEnd", &GroundAssetGroup::GroundShortShadowEnd)
        .Field("Track", &GroundAssetGroup::Track)
        .Field("TrackShadowStart", &GroundAssetGroup::TrackShadowStart)
        .Field("TrackShadowMid", &GroundAssetGroup::TrackShadowMid)
        .Field("TrackShadowEnd", &GroundAssetGroup::TrackShadowEnd)
        .Field("TrackShortShadowStart", &GroundAssetGroup::TrackShortShadowStart)
        .Field("TrackShortShadowEnd", &GroundAssetGroup::TrackShortShadowEnd)
        .Field("TracksGates", &GroundAssetGroup::TracksGates)
        .Field("TracksGatesShadow", &GroundAssetGroup::TracksGatesShadow)
        .Field("TracksSpecial", &GroundAssetGroup::TracksSpecial);
}

}  // namespace zemlin
