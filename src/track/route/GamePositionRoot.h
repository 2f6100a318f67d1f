#pragma once

#include "engine/math/Vectors.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

/// The floating origin. A game position runs along the whole track; a world position is where an object really stands.
/// They differ along z alone: game z = world z + offset.
// TODO(track): shifting the registered objects back when the runner gets far from the origin
class GamePositionRoot : public SingletonComponent<GamePositionRoot> {
public:
    static void Describe(TypeBuilder<GamePositionRoot>& type);

    float CurrentGameOffsetZ() const { return static_cast<float>(_currentGameOffsetZ); }

    Vec3 GetWorldPosition(Vec3 gamePosition) const {
        return {gamePosition.x, gamePosition.y, gamePosition.z - CurrentGameOffsetZ()};
    }
    float GetWorldPositionZ(float gamePositionZ) const { return gamePositionZ - CurrentGameOffsetZ(); }
    Vec3 GetGamePosition(Vec3 worldPosition) const {
        return {worldPosition.x, worldPosition.y, worldPosition.z + CurrentGameOffsetZ()};
    }
    Vec3 GetGamePosition(const Transform& transform) const;

    // TODO(track): shift the registered transforms with the origin
    /// Registers a transform that the origin shift moves back.
    void AddOffsetTransform(Transform& /*transform*/) {}
    void RemoveOffsetTransform(Transform& /*transform*/) {}

private:
    int _currentGameOffsetZ = 0;
};

}  // namespace zemlin
