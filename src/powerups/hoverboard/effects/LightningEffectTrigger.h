#pragma once

#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class CapsuleController;
}  // namespace engine

namespace zemlin {

/// Lightning that flashes on a board when the runner lands after at least a moment in the air. The lightning is the
/// children of its object, hidden between flashes.
class LightningEffectTrigger : public Component {
public:
    static void Describe(TypeBuilder<LightningEffectTrigger>& type);

    /// Seconds in the air below which a landing shows nothing: a bump of the ground is no landing.
    static constexpr float InAirThreshold = 0.1f;

private:
    void WhenCreated() override;
    void LateInFrame() override;

    Routine DelayedDisable();

    float _duration = 0.3f;    ///< Seconds that a flash shows.
    Vec3 _direction{0, 0, 1};  ///< Where the lightning faces while it shows.
    Ref<engine::CapsuleController> _characterController;
    float _inAirTime = 0;
    std::vector<Ref<SceneObject>> _children;
    RoutineHandle _delayedDisable;
};

/// The direct children of an object, each switched off.
std::vector<Ref<SceneObject>> HideChildren(const SceneObject& parent);
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

}  // namespace zemlin
