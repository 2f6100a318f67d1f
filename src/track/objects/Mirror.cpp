/*
 * Draws a side at each activation of the track object and applies it to the x of the children
 * listed at creation. Children added later are not moved.
 */
#include "track/objects/Mirror.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scene/SceneObjectUtil.h"
#include "track/objects/TrackObject.h"

namespace zemlin {

ENGINE_REGISTER(Mirror);

void Mirror::Describe(TypeBuilder<Mirror>& type) {
    type.Base<Component>();
}

void Mirror::WhenCreated() {
    trackObject = SceneObjectUtil::AddComponentIfMissing<TrackObject>(*this);
    trackObject->OnActivate.Add(this, &Mirror::TrackObject_OnActivate);
    children.clear();
    for (Transform* child : Node().Children()) {
        children.emplace_back(child);
    }
}

void Mirror::WhenDestroyed() {
    if (trackObject) {
        trackObject->OnActivate.Remove(this, &Mirror::TrackObject_OnActivate);
    }
}

void Mirror::TrackObject_OnActivate() {
    // Drawn once, before the loop, so the children flip together and keep their layout.
    const float side = SharedRandom().Between(0, 2) == 0 ? -1.0f : 1.0f;
    for (const Ref<Transform>& child : children) {
        if (!child) {
            continue;
        }
        Vec3 position = child->LocalPosition();
        // Works on the current x, not the first one: a child at 2 goes to -2, stays there on a
        // draw of 1, and returns to 2 on the next -1. Rotation and scale are left alone.
        position.x *= side;
        child->SetLocalPosition(position);
    }
}

}  // namespace zemlin
