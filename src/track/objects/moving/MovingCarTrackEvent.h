#pragma once

#include <vector>

#include "engine/math/HermiteCurve.h"
#include "track/objects/CharacterTriggeredTrackEvent.h"
#include "track/objects/moving/IMoveObjectActivityInitializer.h"

namespace zemlin {

class MovingCarActivity;

/// Sets a car driving when the runner passes its trigger, if nothing stands where the car would appear and the
/// game's speed makes it likely enough.
class MovingCarTrackEvent : public CharacterTriggeredTrackEvent, public IMoveObjectActivityInitializer {
public:
    static void Describe(TypeBuilder<MovingCarTrackEvent>& type);

    Transform& ActivityTransform() override { return OwnTransform(); }
    float Speed() override;
    Ref<zemlin::RouteChunk> RouteChunk() override { return _routeChunk; }

    const std::vector<Ref<Collider>>& CollidersInSpawnArea() const { return _collidersInSpawnArea; }

protected:
    void Initialize() override;
    void Launch() override;
    void TrackObject_OnActivate() override;

private:
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerExited(Collider& other) override;

    bool SpawnChanceAgrees() const;

    Ref<MovingCarActivity> _activityPrefab;
    Ref<Transform> _activityPrefabTransform;
    float _speed = 200;     ///< Units a second.
    float _speedMax = 400;  ///< Units a second, the top of the range when randomised.
    bool _randomize = false;
    /// Chance to spawn, over the game's speed from its minimum (0) to its maximum (1).
    HermiteCurve spawnProbability;
    std::vector<Ref<Collider>> _collidersInSpawnArea;
    Ref<zemlin::RouteChunk> _routeChunk;
};

}  // namespace zemlin
