/*
 * Launching takes a pooled copy of the activity template, finds the route chunk above this object,
 * then passes this object to the copy's activity and runs it. The chunk is stored before `Prepare`
 * because `RouteChunk()` hands out that field. A launch ends quietly when there is no template,
 * the pool yields nothing or the copy carries no activity.
 */
#include "track/objects/moving/MovingObjectTrackEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "track/objects/moving/MovingObjectActivity.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

ENGINE_REGISTER(MovingObjectTrackEvent);

void MovingObjectTrackEvent::Describe(TypeBuilder<MovingObjectTrackEvent>& type) {
    type.Base<TrackEvent>()
        .Field("_activityPrefab", &MovingObjectTrackEvent::_activityPrefab)
        .Field("_speed", &MovingObjectTrackEvent::_speed)
        .Field("_speedMax", &MovingObjectTrackEvent::_speedMax)
        .Field("_randomize", &MovingObjectTrackEvent::_randomize);
}

void MovingObjectTrackEvent::Initialize() {
    TrackEvent::Initialize();
    if (_activityPrefab) {
        _activityPrefabTransform = _activityPrefab->Node();
    }
}

float MovingObjectTrackEvent::Speed() {
    // Draws afresh on each call when randomising, so two calls can differ.
    return _randomize ? SharedRandom().Between(_speed, _speedMax) : _speed;
}

void MovingObjectTrackEvent::Launch() {
    if (!_activityPrefabTransform) {
        return;
    }
    const Ref<Transform> instance = PoolManager::Spawn(_activityPrefabTransform);
    if (!instance) {
        return;
    }
    _routeChunk = Owner().GetInParents<zemlin::RouteChunk>();
    const Ref<MovingObjectActivity> activity = instance->Owner().Get<MovingObjectActivity>();
    if (!activity) {
        return;
    }
    activity->Prepare(*this);
    activity->Run();
}

}  // namespace zemlin
