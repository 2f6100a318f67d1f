#pragma once

#include "engine/reflect/Described.h"
#include "track/environment/EnvironmentKind.h"
#include "track/objects/Obstacle.h"
#include "track/route/TrackLane.h"

namespace zemlin {

ENGINE_ENUM(EnvironmentObstacleType, None = 0, Pillar = 1, Station = 2, Gates = 4);

/// What scenery an obstacle that belongs to it needs around itself.
struct EnvironmentConstraint {
    static void Describe(TypeBuilder<EnvironmentConstraint>& type);

    bool operator==(const EnvironmentConstraint& other) const = default;

    EnvironmentType Type = EnvironmentType::None;
    EnvironmentDensity SideDensity = EnvironmentDensity::Default;
    EnvironmentSegmentLength SegmentLength = EnvironmentSegmentLength::Standard;
};

/// A pillar, a station platform or a gate: an obstacle that comes with its own environment.
class EnvironmentObstacle : public Obstacle {
public:
    static void Describe(TypeBuilder<EnvironmentObstacle>& type);

    EnvironmentObstacleType ObstacleType() const { return _obstacleType; }
    TrackLane BlockedLanes() const { return _blockedLanes; }
    EnvironmentSegmentLength ObstacleLength() const { return _obstacleLength; }
    const zemlin::EnvironmentConstraint& EnvironmentConstraint() const { return _environmentConstraint; }

    /// Sets what follows from the obstacle's type: a pillar blocks no lane, a station the side lanes, gates are
    /// extended, and each gets the constraint of its environment.
    void Validate();

private:
    void WhenCreated() override;

    EnvironmentObstacleType _obstacleType = EnvironmentObstacleType::Pillar;
    TrackLane _blockedLanes = TrackLane::None;
    EnvironmentSegmentLength _obstacleLength = EnvironmentSegmentLength::Standard;
    zemlin::EnvironmentConstraint _environmentConstraint;
};

}  // namespace zemlin
