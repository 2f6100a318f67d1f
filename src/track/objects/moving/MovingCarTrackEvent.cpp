/*
 * Launches a pooled car from this event's place. Launch checks that the spawn area is empty, that
 * a chunk is found above and that the chance agrees, then spawns the prefab and hands itself to
 * Prepare as the source of transform, speed and chunk. The trigger callbacks keep the list of
 * colliders in the spawn area, and activation launches at once if the runner is already past.
 */
#include "track/objects/moving/MovingCarTrackEvent.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "run/character/Character.h"
#include "run/character/CharacterPassTrigger.h"
#include "run/game/Game.h"
#include "track/objects/moving/MovingCarActivity.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

ENGINE_REGISTER(MovingCarTrackEvent);

void MovingCarTrackEvent::Describe(TypeBuilder<MovingCarTrackEvent>& type) {
    type.Base<CharacterTriggeredTrackEvent>()
        .Field("_activityPrefab", &MovingCarTrackEvent::_activityPrefab)
        .Field("_speed", &MovingCarTrackEvent::_speed)
        .Field("_speedMax", &MovingCarTrackEvent::_speedMax)
        .Field("_randomize", &MovingCarTrackEvent::_randomize)
        .Field("spawnProbability", &MovingCarTrackEvent::spawnProbability);
}

void MovingCarTrackEvent::Initialize() {
    CharacterTriggeredTrackEvent::Initialize();
    if (_activityPrefab) {
        _activityPrefabTransform = _activityPrefab->Node();
    }
}

float MovingCarTrackEvent::Speed() {
    return _randomize ? SharedRandom().Between(_speed, _speedMax) : _speed;
}

void MovingCarTrackEvent::WhenTriggerEntered(Collider& other) {
    _collidersInSpawnArea.emplace_back(other);
}

void MovingCarTrackEvent::WhenTriggerExited(Collider& other) {
    // Removes one entry per exit, so a collider that was entered twice still blocks the spawn
    // until its second exit.
    const auto found = std::ranges::find(_collidersInSpawnArea, Ref<Collider>(other));
    if (found != _collidersInSpawnArea.end()) {
        _collidersInSpawnArea.erase(found);
    }
}

void MovingCarTrackEvent::TrackObject_OnActivate() {
    // Entries left from an earlier activation would otherwise keep Launch from spawning.
    _collidersInSpawnArea.clear();
    const Ref<Character> character = Character::Instance();
    const Ref<CharacterPassTrigger> trigger = Trigger();
    if (!character || Launched() || !trigger) {
        return;
    }
    // A chunk that comes into play with the runner already past its trigger still gets its car.
    float triggerEnd = trigger->Position().z;
    if (const Ref<BoxCollider> box = trigger->Owner().Get<BoxCollider>()) {
        // A trigger at z 500 with a centred box 40 long ends at 520, so a runner at 510 is still
        // inside and does not launch the car here.
        triggerEnd += box->Centre().z + box->Size().z / 2;
    }
    if (character->Position().z > triggerEnd) {
        Launch();
    }
}

bool MovingCarTrackEvent::SpawnChanceAgrees() const {
    const Ref<Game> game = Game::Instance();
    if (!game) {
        return false;
    }
    const SpeedInfo& range = game->currentSpeedInfo;
    const float span = range.max - range.min;
    // With a range of 100 to 300, a speed of 150 gives 0.25. An empty range counts as the minimum
    // instead of dividing by zero.
    const float normalizedSpeed = span != 0 ? (game->CurrentSpeed() - range.min) / span : 0.0f;
    return SharedRandom().Unit() <= spawnProbability.Evaluate(normalizedSpeed);
}

void MovingCarTrackEvent::Launch() {
    // Stored before Prepare, which reads it back through RouteChunk().
    _routeChunk = Owner().GetInParents<zemlin::RouteChunk>();
    if (!_collidersInSpawnArea.empty() || !_routeChunk || !SpawnChanceAgrees() || !_activityPrefabTransform) {
        return;
    }
    const Ref<Transform> instance = PoolManager::Spawn(_activityPrefabTransform);
    if (!instance) {
        return;
    }
    const Ref<MovingCarActivity> activity = instance->Owner().Get<MovingCarActivity>();
    if (!activity) {
        return;
    }
    // Must precede Run, because the car's Prepare switches running off.
    activity->Prepare(*this);
    activity->Run();
}

}  // namespace zemlin
