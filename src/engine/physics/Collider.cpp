/*
 * Turns the sizes of boxes, spheres and capsules into one common shape, a `Solid`, which is a box
 * rounded by a radius. Each type works out its scaled half size and radius and leaves the placing
 * to `PlacedSolid`. Enabling a collider lists it in `Bodies`, which caches the shape, so each
 * setter that alters the shape ends in `Reshape`. Bounds and rays compute it directly and need no
 * listing.
 */
#include "engine/physics/Collider.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Bodies.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(CapsuleCollider);

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<Component>()
        .Field("isTrigger", &Collider::_isTrigger)
        .Property("centre", &Collider::Centre, &Collider::SetCentre);
}

void Collider::SetCentre(Vec3 centre) {
    _centre = centre;
    Reshape();
}

Bounds Collider::WorldBounds() const {
    const Solid solid = WorldSolid();
    return {Vec3(solid.centre), Vec3(solid.Reach())};
}

std::optional<RayHit> Collider::CastRay(const Ray& ray, float reach) {
    const Solid solid = WorldSolid();
    const Point origin(ray.origin);
    if (Separate(Solid::At(origin), solid).gap < 0) {
        return std::nullopt;  // A sweep passes through a box that it starts in, but not through a rounded shape.
    }
    // No point of the solid is further away than its centre plus the length of its reach, so the
    // cut loses no hit: a centre 10 away and a reach of length 2 turn an endless ray into one of
    // 12. It also keeps the motion finite, as infinity times a zero component would be NaN.
    const double length = std::min<double>(reach, glm::distance(origin, solid.centre) + glm::length(solid.Reach()));
    const auto impact = Sweep(Solid::At(origin), Point(ray.direction) * length, solid);
    if (!impact) {
        return std::nullopt;
    }
    // The fraction is of `length`, so the product is a distance only if the ray's direction has
    // length one.
    return RayHit{this, Vec3(impact->point), Vec3(impact->normal), static_cast<float>(impact->fraction * length)};
}

void Collider::WhenEnabled() {
    Bodies::Add(*this);
}

void Collider::WhenDisabled() {
    Bodies::Remove(*this);
}

void Collider::Reshape() {
    Bodies::MarkReshaped(*this);
}

// The matrix scales the centre, but `halfSize` and `radius` are taken as they come, so callers
// must have scaled them. The rotation is normalized again in double precision because `Separate`
// and `Sweep` measure along the axes and need them to be of unit length. Negative sizes count as
// positive.
Solid Collider::PlacedSolid(Vec3 halfSize, float radius) const {
    return {.centre = Point(glm::dmat4(Node().LocalToWorld()) * glm::dvec4(_centre, 1)),
            .axes = glm::mat3_cast(glm::normalize(glm::dquat(Node().Rotation()))),
            .halfSize = glm::abs(halfSize),
            .radius = std::abs(radius)};
}

Vec3 Collider::AbsoluteScale() const {
    return glm::abs(Node().WorldScale());
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
}

Solid BoxCollider::WorldSolid() const {
    return PlacedSolid(_size * AbsoluteScale() / 2.0f, 0);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

Solid SphereCollider::WorldSolid() const {
    const Vec3 scale = AbsoluteScale();
    // With no half size the box is a point, and the radius alone makes the sphere. Radius 0.5 at
    // scale (1, 2, 3) becomes 1.5.
    return PlacedSolid({}, _radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

Solid CapsuleCollider::WorldSolid() const {
    const Vec3 scale = AbsoluteScale();
    const float radius = _radius * std::max(scale.x, scale.z);
    // Half the line between the centres of the caps: height 2 and radius 0.5 at scale 1 leave 0.5.
    // A height below twice the radius would go negative and is held at 0.
    return PlacedSolid({0, std::max(0.0f, _height * scale.y / 2 - radius), 0}, radius);
}

}  // namespace engine
