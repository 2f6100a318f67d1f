#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class Camera;

struct TouchHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;
    float distance = 0;  ///< Along the camera's ray.
};

/// Makes its object's camera hand touches to the box colliders that it sees.
class TouchCamera : public Component {};

/// Routes touches to the interface: each to the topmost enabled box collider under it, by camera depth, panel depth,
/// widget depth and the order of the tree. It hides nothing from `Input`.
class WidgetInput {
public:
    /// Pixels that a finger moves before it drags.
    static inline float dragThreshold = 4;
    /// Pixels that a finger may stray from where it came down and still click.
    static inline float clickThreshold = 20;

    /// Once a frame.
    static void Update();

    /// What a touch there would reach.
    static std::optional<TouchHit> HitAt(Vec2 screenPoint);

    /// Where the touch is that is being reported.
    static Vec3 WorldPoint();
};

}  // namespace engine
