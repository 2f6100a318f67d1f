#pragma once

#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Transform;
}

namespace zemlin {

/// A theme's pieces of one lane's ground, with or without rails, and shadowed where a roof begins, lies and ends.
struct GroundAssetGroup {
    static void Describe(TypeBuilder<GroundAssetGroup>& type);

    Ref<Transform> Ground;
    Ref<Transform> GroundShadowMid;
    Ref<Transform> GroundShortShadowStart;
    Ref<Transform> GroundShortShadowEnd;
    Ref<Transform> Track;
    Ref<Transform> TrackShadowStart;
    Ref<Transform> TrackShadowMid;
    Ref<Transform> TrackShadowEnd;
    Ref<Transform> TrackShortShadowStart;
    Ref<Transform> TrackShortShadowEnd;
    Ref<Transform> TracksGates;
    Ref<Transform> TracksGatesShadow;
    Ref<Transform> TracksSpecial;
};

}  // namespace zemlin
