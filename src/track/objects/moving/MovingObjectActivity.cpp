/*
 * Moves an object in a straight line at constant speed, with a model that Prepare spawns and Stop
 * despawns before the node itself returns to the pool.
 */
#include "track/objects/moving/MovingObjectActivity.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/moving/IMoveObjectActivityInitializer.h"
#include "track/objects/placeholders/PlaceholderLifecycle.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

ENGINE_REGISTER(MovingObjectActivity);

void MovingObjectActivity::Describe(TypeBuilder<MovingObjectActivity>& type) {
    type.Base<Activity>().Field("_movingObject", &MovingObjectActivity::_movingObject);
}

void MovingObjectActivity::Prepare(IMoveObjectActivityInitializer& initializer) {
    Activity::Prepare(initializer);
    if (_movingObject) {
        _movingObject->Spawn();
    }
}

void MovingObjectActivity::Execute() {
    // On false, Stop has already run and the node is despawned, so no step follows.
    if (!FollowChunks()) {
        return;
    }
    // A step in local space follows the parent's forward axis: the event's transform at first, the
    // chunk's node once FollowChunks has moved it there.
    OwnTransform().SetLocalPosition(OwnTransform().LocalPosition() + axis::FORWARD * _speed * Time::Delta());
}

void MovingObjectActivity::Stop() {
    if (!Initialized()) {
        QuexDebug::LogError("Stop called on uninitialized MovingObjectActivity", this);
        return;
    }
    Activity::Stop();
    if (_movingObject) {
        _movingObject->Despawn();
    }
    PoolManager::Despawn(Node());
}

}  // namespace zemlin
