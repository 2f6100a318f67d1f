/*
 * Keeps the enabled colliders in one flat list, each with its world shape cached beside it. A
 * collider holds its own index into the list, so finding and removing one takes no search. `All`
 * remakes stale shapes before it hands the list out, whereas `Of` returns an entry as it was last
 * refreshed.
 */
#include "engine/physics/Bodies.h"

#include <glm/common.hpp>

#include "engine/physics/CapsuleController.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

struct BodyList {
    std::vector<Body> bodies;
    std::int64_t lastSerial = 0;
};

constinit FirstUse<BodyList> state;

}  // namespace

Extent Extent::Of(const Solid& solid, const Point& motion) {
    const Point reach = solid.Reach();
    // Only the side that the motion heads for is stretched: centre 5, reach 1 and motion -3 give 1
    // to 6.
    return {solid.centre - reach + glm::min(motion, 0.0), solid.centre + reach + glm::max(motion, 0.0)};
}

void Bodies::Add(Collider& collider) {
    collider._bodyIndex = static_cast<int>(state->bodies.size());
    state->bodies.push_back({.collider = &collider,
                             .node = &collider.Node(),
                             .object = &collider.Owner(),
                             .serial = ++state->lastSerial,
                             .isController = dynamic_cast<CapsuleController*>(&collider) != nullptr});
}

void Bodies::Remove(Collider& collider) {
    std::vector<Body>& bodies = state->bodies;
    // The last body fills the gap, so the order changes. If the last one is itself removed, it is
    // written onto itself, and its index must be reset after that.
    bodies[collider._bodyIndex] = bodies.back();
    bodies.back().collider->_bodyIndex = collider._bodyIndex;
    bodies.pop_back();
    collider._bodyIndex = -1;
}

void Bodies::MarkReshaped(const Collider& collider) {
    if (collider._bodyIndex >= 0) {
        state->bodies[collider._bodyIndex].nodeVersion = 0;
    }
}

std::span<Body> Bodies::All() {
    for (Body& body : state->bodies) {
        const std::uint32_t version = body.node->Version();
        // A change of size leaves the node's version alone, hence the 0 from `MarkReshaped` to
        // force a mismatch here.
        if (std::exchange(body.nodeVersion, version) != version) {
            body.solid = body.collider->WorldSolid();
            body.extent = Extent::Of(body.solid);
        }
    }
    return state->bodies;
}

const Body* Bodies::Of(const Collider& collider) {
    return collider._bodyIndex >= 0 ? &state->bodies[collider._bodyIndex] : nullptr;
}

}  // namespace engine
