/*
 * Builds the objects the physics tests share: boxes, ground, ramps and a standard runner, placed
 * along z in the current scene. Each helper creates its own scene object, so a TestScene has to
 * exist first. ContactCounter goes on an object to tally its trigger contacts.
 */
#pragma once

#include "engine/physics/CapsuleController.h"
#include "support/TestScene.h"

namespace engine {

inline constexpr float GROUND = 0.6f;
// AddRunner does not pass this on, so it has to equal the gap the controller keeps by itself.
inline constexpr float SKIN = 0.2f;

inline Ref<BoxCollider> AddBox(Vec3 min, Vec3 max, bool isTrigger = false) {
    const auto box = Scene::Create("Box").Add<BoxCollider>();
    // The node sits in the middle of the box, so turning it turns the box about its centre.
    box->Node().SetPosition((min + max) / 2.0f);
    box->SetSize(max - min);
    box->SetIsTrigger(isTrigger);
    return box;
}

inline void AddGround(float fromZ, float toZ) {
    AddBox({-40, -20, fromZ}, {40, GROUND, toZ});
}

/// Its top face rises from the ground at `fromZ`.
inline void AddRamp(float fromZ, float length, float rise) {
    constexpr float THICKNESS = 2;
    const auto ramp = Scene::Create("Ramp").Add<BoxCollider>();
    const float slope = std::hypot(length, rise);
    ramp->Node().SetPosition({0, GROUND, fromZ});
    ramp->Node().LookAt({0, GROUND + rise, fromZ + length});
    // LookAt has laid z along the slope. Moving the centre half the thickness down and half the
    // length forward makes the top face start at the node.
    ramp->SetCentre({0, -THICKNESS / 2, slope / 2});
    ramp->SetSize({17, THICKNESS, slope});
}

/// Standing on the ground.
inline Ref<CapsuleController> AddRunner(float z) {
    const auto runner = Scene::Create("Runner").Add<CapsuleController>();
    runner->SetRadius(1.5f);
    runner->SetHeight(10);
    // Half the height, which puts the node at the runner's feet.
    runner->SetCentre({0, 5, 0});
    runner->Node().SetPosition({0, GROUND + SKIN, z});
    return runner;
}

struct ContactCounter : Component {
    void WhenTriggerEntered(Collider& other) override {
        ++enters;
        onEnter(other);
    }
    void WhenTriggerExited(Collider&) override { ++exits; }

    int enters = 0;
    int exits = 0;
    // Called even in tests that never set it, so an empty Callback has to be callable.
    Callback<Collider&> onEnter;
};

}  // namespace engine
