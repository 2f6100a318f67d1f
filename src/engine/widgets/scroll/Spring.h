#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Draws its object towards a local position, fast at first and then gently, on unscaled time. It always arrives, and
/// then disables itself. On a `ScrollPane` it scrolls, so that the clip region stays where it is.
class Spring : public Component {
public:
    static void Describe(TypeBuilder<Spring>& type);

    /// Replaces what the object's spring was doing, handlers and all.
    static Ref<Spring> Start(SceneObject& object, Vec3 target, float strength);

    Event<> OnFinished;

    Vec3 target;
    float strength = 10;  ///< It covers about two thirds of the way in 1 / strength seconds.

private:
    void EachFrame() override;
};

}  // namespace engine
