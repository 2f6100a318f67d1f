#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

class Route;

/// The pooled unit of track: a template of a few blocks, three lanes wide, with its obstacles, pickups and selectors.
// TODO(track): build the chunk and its environment
class RouteChunk : public Component {
public:
    static void Describe(TypeBuilder<RouteChunk>& type);

    static constexpr int TrackLaneWidth = 20;
    static constexpr int TrackWidth = 60;
    static constexpr int TrackHeight = 90;
    static constexpr int BlockLength = 90;
    static constexpr int BlockCountMin = 2;
    static constexpr int MinChunkLength = BlockCountMin * BlockLength;

    /// For each environment segment that a chunk lays: its kind, where it starts as a whole game z, and the route.
    static inline Event<EnvironmentKind, int, Route&> OnEnvironmentSegmentSpawned;

    /// The top of a chunk's ground collider.
    static float GetBaseColliderOffsetY() {
        // TODO(track): from the ground collider's centre and size
        return 0.6000004f;
    }

    int BlockCount() const { return _blockCount; }
    /// In units along z.
    int Length() const { return _blockCount * BlockLength; }

    // TODO(track): linked, built, laid out and cleared by the route builder
    Ref<RouteChunk> Previous() const { return _previous; }
    Ref<RouteChunk> Next() const { return _next; }
    bool IsBuilt() const { return _built; }
    /// Where the chunk begins and ends along the whole track.
    float GamePositionStartZ() const { return GamePositionRoot::Instance()->GetGamePosition(Node()).z; }
    Vec3 GamePositionEnd() const {
        return GamePositionRoot::Instance()->GetGamePosition(Node()) + axis::FORWARD * static_cast<float>(Length());
    }

    /// When the chunk's track objects begin to be deactivated.
    Event<> OnDeactivate;

private:
    int _blockCount = BlockCountMin;
    Ref<RouteChunk> _previous;
    Ref<RouteChunk> _next;
    bool _built = false;
};

}  // namespace zemlin
