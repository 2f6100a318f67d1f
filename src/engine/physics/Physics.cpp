/*
 * Answers ray queries in two stages: a box around the ray's whole way rules out most misses
 * cheaply, then each collider left is tested exactly. The two casts share the first stage and
 * differ in what they keep. The table of ignored layer pairs also lives here, and
 * `CapsuleController` consults it when it collects obstacles.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Bodies.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Stands in for an infinite reach, which would give NaN when multiplied by a zero component of the
// direction.
constexpr double ENDLESS = 1e9;

constinit std::array<LayerSet, LAYER_COUNT> ignoredLayers{};

template <class Visit>
void ForEachNear(const Ray& ray, float reach, LayerSet layers, const Visit& visit) {
    const Extent way = Extent::Of(Solid::At(ray.origin), Point(ray.direction) * std::min<double>(reach, ENDLESS));
    for (const Body& body : Bodies::All()) {
        if (body.extent.Overlaps(way) && (LayerBit(body.object->Layer()) & layers) != 0) {
            visit(*body.collider);
        }
    }
}

}  // namespace

std::optional<RayHit> Physics::CastRay(const Ray& ray, float reach, LayerSet layers) {
    std::optional<RayHit> nearest;
    ForEachNear(ray, reach, layers, [&](Collider& collider) {
        const bool isIntangible = collider.IsTrigger() || ignoredLayers[collider.Owner().Layer()] == ALL_LAYERS;
        const auto hit = isIntangible ? std::nullopt : collider.CastRay(ray, reach);
        // The bodies come in no order of distance, so each has to be tried; on a tie the first
        // found stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    });
    return nearest;
}

void Physics::CastRayThroughAll(const Ray& ray, float reach, LayerSet layers, std::vector<RayHit>& hits) {
    hits.clear();
    ForEachNear(ray, reach, layers, [&](Collider& collider) {
        if (const auto hit = collider.CastRay(ray, reach)) {
            hits.push_back(*hit);
        }
    });
}

bool Physics::LayersCollide(int first, int second) {
    return (ignoredLayers.at(first) & LayerBit(second)) == 0;
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    if (LayersCollide(first, second) != collide) {
        // Flipping is right only because the test above has found the pair in the other state.
        // Layers 2 and 5 flip bit 2 in row 5 and bit 5 in row 2. A layer paired with itself has
        // one bit, which two flips would restore.
        ignoredLayers.at(second) ^= first == second ? 0 : LayerBit(first);
        ignoredLayers.at(first) ^= LayerBit(second);
    }
}

}  // namespace engine
