#pragma once

#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Questions about all enabled colliders. Nothing here moves by itself: there are no dynamics.
class Physics {
public:
    /// The nearest hit. It passes through triggers, a collider that it starts in, and layers that collide with nothing.
    static std::optional<RayHit> CastRay(const Ray& ray, float reach = INFINITY, LayerSet layers = ALL_LAYERS);

    /// Replaces `hits` with every collider on the ray, triggers too, in no particular order.
    static void CastRayThroughAll(const Ray& ray, float reach, LayerSet layers, std::vector<RayHit>& hits);

    /// Whether controllers and triggers on one layer notice colliders on the other. At first all do.
    static bool LayersCollide(int first, int second);
    static void SetLayersCollide(int first, int second, bool collide);
};

}  // namespace engine
