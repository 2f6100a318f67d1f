/*
 * Runs a moving thing frame by frame and ties it to the route chunk it is in. Prepare places it
 * and subscribes to the chunk, Run lets EachFrame call Execute, and Stop ends both. A derived
 * Execute calls FollowChunks to change chunk as it moves.
 */
#include "track/objects/moving/Activity.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/moving/IMoveObjectActivityInitializer.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/RouteChunk.h"

namespace zemlin {

ENGINE_REGISTER(Activity);

void Activity::Describe(TypeBuilder<Activity>& type) {
    type.Base<Component>();
}

void Activity::InitializeCheck() {
    if (!_initialized) {
        Initialize();
    }
}

void Activity::Initialize() {
    _transform = Node();
    _initialized = true;
}

void Activity::Prepare(IMoveObjectActivityInitializer& initializer) {
    InitializeCheck();
    _transform->SetParent(initializer.ActivityTransform(), Keep::LocalPlacement);
    _transform->SetLocalPosition({});
    _transform->SetLocalRotation({});
    // Read once, so a randomised speed stays the same until something else changes _speed.
    _speed = initializer.Speed();
    _routeChunk = initializer.RouteChunk();
    SubscribeToChunk(_routeChunk);
}

void Activity::Run() {
    InitializeCheck();
    _running = true;
}

void Activity::Stop() {
    _running = false;
    UnsubscribeFromChunk(_routeChunk);
}

void Activity::EachFrame() {
    if (_running) {
        Execute();
    }
}

bool Activity::FollowChunks() {
    if (!_routeChunk) {
        return true;
    }
    const float z = GamePositionRoot::Instance()->GetGamePosition(*_transform).z;
    Ref<RouteChunk> candidate;
    // With a chunk from 1000 to 1600, z 1610 picks Next, 990 picks Previous, and 1300 keeps the
    // chunk. Without a neighbour on that side the activity runs on under its present chunk.
    if (z < _routeChunk->GamePositionStartZ()) {
        candidate = _routeChunk->Previous;
    } else if (z > _routeChunk->GamePositionEnd().z) {
        candidate = _routeChunk->Next;
    }
    if (!candidate) {
        return true;
    }
    // Must come before _routeChunk changes, or the old chunk's deactivation could still stop an
    // activity that has left it.
    UnsubscribeFromChunk(_routeChunk);
    _routeChunk = candidate;
    if (!_routeChunk->IsBuilt()) {
        Stop();
        return false;
    }
    _transform->SetParent(_routeChunk->Node(), Keep::WorldPlacement);
    SubscribeToChunk(_routeChunk);
    return true;
}

void Activity::SubscribeToChunk(const Ref<RouteChunk>& routeChunk) {
    if (routeChunk) {
        routeChunk->OnDeactivate.Add(this, &Activity::RouteChunk_OnDeactivate);
    }
}

void Activity::UnsubscribeFromChunk(const Ref<RouteChunk>& routeChunk) {
    if (routeChunk) {
        routeChunk->OnDeactivate.Remove(this, &Activity::RouteChunk_OnDeactivate);
    }
}

void Activity::RouteChunk_OnDeactivate() {
    if (_running) {
        Stop();
    }
}

}  // namespace zemlin
