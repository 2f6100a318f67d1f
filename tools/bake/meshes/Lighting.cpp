#include "bake/meshes/Lighting.h"

#include <glm/geometric.hpp>

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"

namespace bake {

namespace {

constexpr Vec3 TO_SUN(-0.33f, 0.82f, -0.47f);
constexpr Color SUNLIT{1, 1, 0.98f};
constexpr Color SHADED{0.64f, 0.66f, 0.8f};
constexpr Color DEEP_CORNER{0.36f, 0.36f, 0.52f};

/// Cosines of the angle to the sun between which shade turns into full light. Starting below 0 keeps the two sides of
/// the street alike.
constexpr float FULL_SHADE = -0.85f;
constexpr float FULL_LIGHT = 0.8f;

constexpr int RAYS = 32;
constexpr float GOLDEN_ANGLE = 2.39996323f;
constexpr float CLEARANCE = 0.02f;

/// A vertex inside another part is unseen, but its colour spreads to faces that are seen. This keeps it from blackening
/// them, while still giving some shade where the parts meet.
constexpr float BURIED = 0.4f;

/// Evenly over the half of a sphere around +z, denser where light counts for more.
Vec3 RayDirection(int index) {
    const float radius = std::sqrt((index + 0.5f) / RAYS);
    const float angle = index * GOLDEN_ANGLE;
    return {radius * std::cos(angle), radius * std::sin(angle), std::sqrt(1 - radius * radius)};
}

}  // namespace

void Lighting::Describe(TypeBuilder<Lighting>& type) {
    type.Field("sun", &Lighting::sun)
        .Field("occlusion", &Lighting::occlusion)
        .Field("reach", &Lighting::reach)
        .Field("ground", &Lighting::ground);
}

Color Lighting::Shade(const ShapeVertex& vertex, const Occluders& occluders) const {
    if (vertex.glows) {
        return vertex.color;
    }
    const Color direct = Lerp(SHADED, SUNLIT, InverseLerp(FULL_SHADE, FULL_LIGHT, glm::dot(vertex.normal, TO_SUN)));
    const float hidden = occlusion > 0 ? occlusion * Hidden(vertex, occluders) : 0;
    return vertex.color * Lerp(Color::WHITE, direct, sun) * Lerp(Color::WHITE, DEEP_CORNER, hidden);
}

/// The part of the sky that near things hide from a vertex, from 0 to 1.
float Lighting::Hidden(const ShapeVertex& vertex, const Occluders& occluders) const {
    const Quat frame = TurnBetween(axis::FORWARD, vertex.normal);
    float hidden = 0;
    for (int index = 0; index < RAYS; ++index) {
        const Ray ray{vertex.position + vertex.normal * CLEARANCE, frame * RayDirection(index)};
        float free = reach;
        if (ground && ray.direction.y < 0) {
            free = Clamp((*ground - ray.origin.y) / ray.direction.y, 0.0f, reach);
        }
        const std::optional<Occluders::Hit> hit = occluders.Cast(ray, free);
        const float open = (hit ? hit->distance : free) / reach;
        hidden += hit && hit->fromBehind ? BURIED : 1 - open * open;
    }
    return hidden / RAYS;
}

}  // namespace bake
