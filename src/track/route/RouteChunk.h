#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "foundation/random/QuexRandom.h"
#include "track/environment/EnvironmentKind.h"

namespace zemlin {

class Route;
class RouteBuilder;
class RouteSection;
class Selector;
class TrackObject;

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
    bool IsRepeatableInSections() const { return _isRepeatableInSections; }
    const std::vector<EnvironmentKind>& LimitedAllowedEnvironmentKinds() const {
        return _limitedAllowedEnvironmentKinds;
    }
    const std::vector<Ref<Selector>>& Selectors() const { return _selectors; }
    const std::vector<Ref<Selector>>& EnvironmentSelectors() const { return _environmentSelectors; }
    const std::string& ReportedName() const { return _reportedName; }

    bool IsBuilt() const { return _built; }
    Ref<RouteSection> Section() const { return _section; }
    Ref<RouteChunk> Previous;
    Ref<RouteChunk> Next;

    float GamePositionStartZ() const;
    float GamePositionEndZ() const { return GamePositionStartZ() + static_cast<float>(Length()); }
    Vec3 GamePositionEnd() const;
    /// In game positions.
    Bounds TrackBounds() const;

    void Initialize(RouteBuilder& builder, const Ref<RouteSection>& section, const Ref<RouteChunk>& sourcePrefab);
    void Build(EnvironmentKind desiredKind, EnvironmentKind previousDesiredKind);
    Routine ActivateTrackObjectsASync();
    Routine DeactivateTrackObjects();
    Routine Destruct();
    void HideLogic(float limitZ);

    bool SupportsEnvironment(const EnvironmentKind& kind) const;
    bool SupportsAnyEnvironmentOf(const std::vector<EnvironmentKind>& kinds) const;
    EnvironmentKind GetRandomAllowedEnvironmentKind(QuexRandom& random) const;

    std::string ToString() const;

    /// When the chunk's track objects begin to be deactivated.
    Event<> OnDeactivate;

private:
    int _blockCount = BlockCountMin;
    bool _isRepeatableInSections = true;
    std::vector<EnvironmentKind> _limitedAllowedEnvironmentKinds;
    std::vector<Ref<Selector>> _selectors;
    std::string _reportedName;

    std::vector<Ref<Selector>> _environmentSelectors;
    bool _built = false;
    Ref<RouteBuilder> _builder;
    Ref<RouteSection> _section;
    Ref<RouteChunk> _sourcePrefab;
};

}  // namespace zemlin
