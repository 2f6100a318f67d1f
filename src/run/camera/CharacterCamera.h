#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The camera that follows the runner.
// TODO(run): follow the runner, shake, and dip through tunnels
class CharacterCamera : public Component {
public:
    static void Describe(TypeBuilder<CharacterCamera>& type);

    /// The scene's; none before it is loaded.
    static Ref<CharacterCamera> Instance();

    /// The runner has entered a tunnel that long, in units.
    void EnterCameraModifierCollider(float /*colliderLength*/) {}
    void ExitCameraModifierCollider() {}
};

}  // namespace zemlin
