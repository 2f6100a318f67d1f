/*
 * Moves a pooled object along the track. Prepare takes the speed and chunk from the initializer
 * and spawns the placeholder, Execute advances the object, and Stop undoes the preparation and
 * returns the node to its pool.
 */
#include "track/objects/MovingObjectActivity.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/IMoveObjectActivityInitializer.h"
#include "track/objects/PlaceholderLifecycle.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

ENGINE_REGISTER(MovingObjectActivity);

void MovingObjectActivity::Describe(TypeBuilder<MovingObjectActivity>& type) {
    type.Base<Activity>().Field("_movingObject", &MovingObjectActivity::_movingObject);
}

void MovingObjectActivity::Prepare(IMoveObjectActivityInitializer& initializer) {
    Activity::Prepare(initializer);
    _speed = initializer.Speed();
    _routeChunk = initializer.RouteChunk();
    SubscribeToChunk(_routeChunk);
    if (_movingObject) {
        _movingObject->Spawn();
    }
}

void MovingObjectActivity::Execute() {
    // Chunks are followed before moving; on false the object stays where it is for this call.
    if (!FollowChunks(_routeChunk)) {
        return;
    }
    // The speed is in units a second: at 10, a frame of 0.02 seconds moves the object 0.2.
    OwnTransform().SetLocalPosition(OwnTransform().LocalPosition() + axis::FORWARD * _speed * Time::Delta());
}

void MovingObjectActivity::Stop() {
    // An activity that was not prepared is only logged, so its node is not handed to the pool.
    if (!Initialized()) {
        QuexDebug::LogError("Stop called on uninitialized MovingObjectActivity", this);
        return;
    }
    Activity::Stop();
    UnsubscribeFromChunk(_routeChunk);
    if (_movingObject) {
        _movingObject->Despawn();
    }
    // Comes last, so that the chunk subscription and the spawned content are released before the
    // node can be reused.
    PoolManager::Despawn(Node());
}

}  // namespace zemlin
