/*
 * Finds the object that a touch at a screen point lands on. Each camera with an enabled
 * `TouchCamera` and the point in view casts a ray, and its hits are ranked by depth and tree
 * order, not by distance. A hit from a camera of greater depth beats those of lesser ones.
 */
#include <climits>

#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/WidgetInput.h"

namespace engine {

ENGINE_REGISTER(TouchCamera);

namespace {

/// That of its own widget; for a bare collider, that of the first widget below it.
std::pair<int, int> DepthsOf(const SceneObject& object) {
    const auto panel = object.GetInParents<Panel>();
    const auto widget = object.GetInChildren<Widget>();
    // A collider outside any panel gets the lowest depth there is, so it doesn't cover a panel of
    // greater depth.
    return {panel ? panel->Depth() : INT_MIN, widget ? widget->Depth() : 0};
}

bool ComesLaterInTree(const Transform& node, const Transform& other) {
    const Transform* branch = &node;
    // Climbs to the child of the nearest ancestor that also holds the other node; the loop below
    // brings the other side up to the same parent, so that the two can be compared as siblings.
    while (branch->Parent() && !other.IsBelow(*branch->Parent())) {
        branch = branch->Parent().Get();
    }
    const Transform* otherBranch = &other;
    while (otherBranch && otherBranch->Parent() != branch->Parent()) {
        otherBranch = otherBranch->Parent().Get();
    }
    // A node that holds the other comes before it. A null `otherBranch` has no sibling index to
    // compare, and the node then counts as later.
    return !other.IsBelow(node) && (!otherBranch || branch->SiblingIndex() > otherBranch->SiblingIndex());
}

bool IsAbove(const Collider& collider, const Collider& other) {
    const auto depths = DepthsOf(collider.Owner());
    const auto otherDepths = DepthsOf(other.Owner());
    // Pairs compare the panel's depth first, so panel 2 with widget 0 is above panel 1 with widget
    // 9.
    return depths != otherDepths ? depths > otherDepths : ComesLaterInTree(collider.Node(), other.Node());
}

bool CanBeTouched(const RayHit& hit) {
    const auto panel = hit.collider->Owner().GetInParents<Panel>();
    // A point that the panel doesn't show is passed over, and the touch can reach what lies
    // behind.
    return hit.collider.As<BoxCollider>() && (!panel || panel->Shows(hit.point));
}

std::optional<RayHit> TopmostSeenBy(const Camera& camera, Vec2 screenPoint) {
    static constinit FirstUse<std::vector<RayHit>> hits;
    Physics::CastRayThroughAll(camera.ScreenRay(screenPoint), camera.FarPlane() - camera.NearPlane(),
                               camera.LayerMask(), *hits);
    std::optional<RayHit> topmost;
    for (const RayHit& hit : *hits) {
        if (CanBeTouched(hit) && (!topmost || IsAbove(*hit.collider, *topmost->collider))) {
            topmost = hit;
        }
    }
    return topmost;
}

}  // namespace

std::optional<TouchHit> WidgetInput::HitAt(Vec2 screenPoint) {
    std::optional<TouchHit> topmost;
    for (Camera* camera : Camera::All()) {
        const auto touches = camera->Owner().Get<TouchCamera>();
        const bool isInView = Rect{0, 0, 1, 1}.Contains(camera->ScreenToViewport(Vec3(screenPoint, 0)));
        // Only a strictly lesser depth is skipped, so of cameras with equal depth the later one
        // with a hit wins.
        if (!touches || !touches->Enabled() || !isInView || (topmost && camera->Depth() < topmost->camera->Depth())) {
            continue;
        }
        if (const auto hit = TopmostSeenBy(*camera, screenPoint)) {
            topmost = {hit->collider->Owner(), camera, hit->distance};
        }
    }
    return topmost;
}

}  // namespace engine
