/*
 * Describes the obstacle and its constraint to reflection, then brings the fields into line with
 * the type when the component is created. The type decides: Validate writes over authored values
 * that follow from it. What it leaves alone differs from type to type.
 */
#include "track/environment/EnvironmentObstacle.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(EnvironmentObstacle);

void EnvironmentConstraint::Describe(TypeBuilder<EnvironmentConstraint>& type) {
    type.Field("Type", &EnvironmentConstraint::Type)
        .Field("SideDensity", &EnvironmentConstraint::SideDensity)
        .Field("SegmentLength", &EnvironmentConstraint::SegmentLength);
}

void EnvironmentObstacle::Describe(TypeBuilder<EnvironmentObstacle>& type) {
    type.Base<Obstacle>()
        .Field("_obstacleType", &EnvironmentObstacle::_obstacleType)
        .Field("_blockedLanes", &EnvironmentObstacle::_blockedLanes)
        .Field("_obstacleLength", &EnvironmentObstacle::_obstacleLength)
        .Field("_environmentConstraint", &EnvironmentObstacle::_environmentConstraint);
}

void EnvironmentObstacle::WhenCreated() {
    // Content has no editor to keep its values consistent, so they are made so where they are first read.
    Validate();
}

void EnvironmentObstacle::Validate() {
    using enum EnvironmentSegmentLength;
    switch (_obstacleType) {
        case EnvironmentObstacleType::Pillar:
            _blockedLanes = TrackLane::None;
            _obstacleLength = Standard;
            _environmentConstraint = {EnvironmentType::Pillars, EnvironmentDensity::Default, Standard};
            break;
        // The length stays as authored and is passed on to the constraint, so an Extended station
        // asks for an Extended segment around it.
        case EnvironmentObstacleType::Station:
            _blockedLanes = TrackLane::Sides;
            _environmentConstraint = {EnvironmentType::Station, EnvironmentDensity::Default, _obstacleLength};
            break;
        // The blocked lanes stay as authored; the length is forced, so that it agrees with the
        // constraint.
        case EnvironmentObstacleType::Gates:
            _obstacleLength = Extended;
            _environmentConstraint = {EnvironmentType::Gates, EnvironmentDensity::Default, Extended};
            break;
        // Nothing is derived here, so the lanes, length and constraint stand as authored.
        case EnvironmentObstacleType::None:
            break;
    }
}

}  // namespace zemlin
