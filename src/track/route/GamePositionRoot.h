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

    /// While any lock is held, the origin does not move.
    void AddLock(const Object& /*lock*/) {
        // TODO(track): hold the origin still while locked
    }
    void RemoveLock(const Object& /*lock*/) {
        // TODO(track): let the origin move again once no lock is left
    }

private:
    int _currentGameOffsetZ = 0;
};

}  // namespace zemlin
