#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The camera that follows the runner, or shows the menu, or is placed by a flight.
// TODO(run): follow the runner, dip in tunnels, shake, and place the menu camera
class CharacterCamera : public Component {
public:
    ENGINE_NESTED_ENUM(CameraState, Menu = 0, DefaultRunning = 1, Custom = 2);

    static void Describe(TypeBuilder<CharacterCamera>& type);

    /// The scene's, found on first use; none before the game scene is loaded.
    static Ref<CharacterCamera> Instance();

    void SetCameraState(CameraState state) { _currentCameraState = state; }
    /// The stumble shake.
    void Shake() {}
    void ResetShake() {}

private:
    CameraState _currentCameraState = CameraState::Menu;
};

}  // namespace zemlin
