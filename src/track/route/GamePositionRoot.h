#pragma once

#include <vector>

#include "engine/math/Vectors.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

class Character;

/// The floating origin. A game position runs along the whole track and only grows during a run; a world position is
/// where an object really stands. They differ along z alone, by a whole number: game z = world z + offset.
///
/// Far from the world origin single floats lose the precision that collisions need. So when the runner's world z
/// reaches `ZDistanceThreshold`, every registered transform is moved back until the runner stands near
/// `ZDistanceTargetPosition` again, and the offset grows by as much. Game positions never change in a shift. The shift
/// runs first of everything late in the frame, so that whatever follows (the camera, the picture) sees one world.
class GamePositionRoot : public SingletonComponent<GamePositionRoot> {
public:
    static void Describe(TypeBuilder<GamePositionRoot>& type);

    /// World z at which the world is moved back.
    static constexpr int ZDistanceThreshold = 50000;
    /// World z near which the runner stands after a shift.
    static constexpr int ZDistanceTargetPosition = 1000;
    static int GetZDistanceTargetPosition() { return ZDistanceTargetPosition; }

    /// Found on the first call and kept while it lives.
    static Ref<GamePositionRoot> Instance();

    float CurrentGameOffsetZ() const { return static_cast<float>(_currentGameOffsetZ); }

    Vec3 GetGamePosition(const Transform& transform) const;
    Vec3 GetGamePosition(Vec3 worldPosition) const {
        return {worldPosition.x, worldPosition.y, worldPosition.z + CurrentGameOffsetZ()};
    }
    Vec3 GetWorldPosition(Vec3 gamePosition) const {
        return {gamePosition.x, gamePosition.y, gamePosition.z - CurrentGameOffsetZ()};
    }
    float GetWorldPositionZ(float gamePositionZ) const { return gamePositionZ - CurrentGameOffsetZ(); }

    /// A registered transform moves with every shift. Registering twice is once.
    void AddOffsetTransform(Transform& transform);
    void RemoveOffsetTransform(Transform& transform);

    /// While any lock is held no shift happens, however far the runner goes. The lock is only an identity.
    void AddLock(const void* lock);
    void RemoveLock(const void* lock);
    bool IsLocked() const { return !_locks.empty(); }

    /// Offset 0, every registered transform at the world origin, no locks.
    void ResetGamePosition();

    /// The flying and pogo-stick states lock with themselves.
    void AddLock(const Object& lock) { AddLock(static_cast<const void*>(&lock)); }
    void RemoveLock(const Object& lock) { RemoveLock(static_cast<const void*>(&lock)); }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void LateInFrame() override;

    void Shift(int shift);

    int _currentGameOffsetZ = 0;
    Ref<Character> _character;
    std::vector<Ref<Transform>> _offsetTransforms;
    std::vector<const void*> _locks;

    static inline constinit Ref<GamePositionRoot> _instance;
    static inline constinit bool _instantiated = false;
};

}  // namespace zemlin
