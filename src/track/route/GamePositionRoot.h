#pragma once

#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Transform.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

/// The floating origin. A game position runs along the whole track; a world position is where an object really stands.
/// They differ along z alone: game z = world z + offset.
// TODO(track): shifting the registered objects back when the runner gets far from the origin
class GamePositionRoot : public SingletonComponent<GamePositionRoot> {
public:
    static void Describe(TypeBuilder<GamePositionRoot>& type);

    float CurrentGameOffsetZ() const { return static_cast<float>(_currentGameOffsetZ); }

    Vec3 GetGamePosition(Vec3 worldPosition) const {
        return {worldPosition.x, worldPosition.y, worldPosition.z + CurrentGameOffsetZ()};
    }
    Vec3 GetWorldPosition(Vec3 gamePosition) const {
        return {gamePosition.x, gamePosition.y, gamePosition.z - CurrentGameOffsetZ()};
    }
    float GetWorldPositionZ(float gamePositionZ) const { return gamePositionZ - CurrentGameOffsetZ(); }
    /// Its world position with the offset added to z.
    Vec3 GetGamePosition(const Transform& transform) const;

    /// Moves it back with everything else when the origin shifts.
    void AddOffsetTransform(const Ref<Transform>& transform);
    void RemoveOffsetTransform(const Ref<Transform>& transform);

    /// While any lock is held, the origin does not move.
    void AddLock(const Object& /*lock*/) {
        // TODO(track): hold the origin still while locked
    }
    void RemoveLock(const Object& /*lock*/) {
        // TODO(track): let the origin move again once no lock is left
    }

private:
    int _currentGameOffsetZ = 0;
    std::vector<Ref<Transform>> _offsetTransforms;
};

}  // namespace zemlin
