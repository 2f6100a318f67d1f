/*
 * Moves an upright capsule by collecting the solids near its path, letting a `CapsuleWalk` find
 * the way among them and adding the resulting displacement to the transform. The capsule can also
 * be a body that others hit, and `SetDetectCollisions` lists or unlists it without disabling the
 * component. An enabled controller may thus be absent from `Bodies`, which the disabling hook has
 * to allow for.
 */
#include "engine/physics/CapsuleController.h"

#include "engine/physics/Bodies.h"
#include "engine/physics/CapsuleWalk.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

/// Valid until the next call.
std::span<const Solid> ObstaclesWithin(const Extent& region, const SceneObject& walker) {
    // One buffer serves all controllers and keeps its capacity, so a move seldom allocates.
    static constinit FirstUse<std::vector<Solid>> obstacles;
    obstacles->clear();
    for (const Body& body : Bodies::All()) {
        if (body.extent.Overlaps(region) && !body.collider->IsTrigger() &&
            Physics::LayersCollide(walker.Layer(), body.object->Layer()) && !body.node->IsBelow(walker.Node())) {
            obstacles->push_back(body.solid);
        }
    }
    return *obstacles;
}

}  // namespace

ENGINE_REGISTER(CapsuleController);

void CapsuleController::Describe(TypeBuilder<CapsuleController>& type) {
    type.Base<CapsuleCollider>()
        .Field("skin", &CapsuleController::_skin)
        .Field("stepHeight", &CapsuleController::_stepHeight)
        .Field("slopeLimit", &CapsuleController::_slopeLimit);
}

void CapsuleController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Cleared before the test for zero, so a zero motion reports a standstill.
    _velocity = {};
    if (motion == Vec3()) {
        return;
    }
    Solid body = WorldSolid();
    // With the skin as extra radius, the walk stops that far short of surfaces.
    body.radius += _skin;
    // A unit normal's y is the cosine of the slope: 45 degrees give about 0.707, and steeper
    // surfaces have less.
    const CapsuleWalk::Limits limits{_stepHeight, std::cos(_slopeLimit * RADIANS_PER_DEGREE)};
    Solid range = body;
    // Grown on all sides, because lifting, stepping and sliding can leave the straight path.
    range.radius += CapsuleWalk::Range(body, limits, motion);

    CapsuleWalk walk(body, limits, ObstaclesWithin(Extent::Of(range), Owner()));
    walk.Move(motion);

    // Only the difference is applied, since the body's centre includes the collider's offset and
    // the position does not.
    const Point moved = walk.Centre() - body.centre;
    Node().SetPosition(Vec3(Point(Position()) + moved));
    _isGrounded = walk.TouchedGround();
    if (Time::Delta() > 0) {
        _velocity = Vec3(moved) / Time::Delta();
    }
}

void CapsuleController::SetDetectCollisions(bool detect) {
    _detectCollisions = detect;
    const bool isInWorld = Bodies::Of(*this) != nullptr;
    // A disabled controller only stores the flag; `WhenEnabled` reads it later.
    if (detect && !isInWorld && IsActiveAndEnabled()) {
        Collider::WhenEnabled();
    } else if (!detect && isInWorld) {
        Collider::WhenDisabled();
    }
}

void CapsuleController::WhenEnabled() {
    if (_detectCollisions) {
        Collider::WhenEnabled();
    }
}

void CapsuleController::WhenDisabled() {
    if (Bodies::Of(*this) != nullptr) {
        Collider::WhenDisabled();
    }
}

Solid CapsuleController::WorldSolid() const {
    Solid solid = CapsuleCollider::WorldSolid();
    // The base turns centre and axes with the node. Both are replaced here to keep the capsule
    // upright, and the absolute scale keeps a mirrored node from flipping the offset.
    solid.centre = Point(Position()) + Point(Centre() * AbsoluteScale());
    solid.axes = glm::dmat3(1);
    return solid;
}

}  // namespace engine
