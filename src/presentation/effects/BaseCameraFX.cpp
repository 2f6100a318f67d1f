/*
 * Shows a camera effect by keeping two scene objects in opposite active states; either may be
 * unset, and the other is still switched.
 */
#include "presentation/effects/BaseCameraFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "foundation/SwitchDefaultException.h"

namespace zemlin {

ENGINE_REGISTER(BaseCameraFX);

void BaseCameraFX::Describe(TypeBuilder<BaseCameraFX>& type) {
    type.Namespace("Quex.Zemlin.Visuals")
        .Base<Component>()
        .Field("_onSceneObject", &BaseCameraFX::_onSceneObject)
        .Field("_offSceneObject", &BaseCameraFX::_offSceneObject);
}

void BaseCameraFX::WhenStarted() {
    // Applied although the field already says Off, because the objects may have been saved in
    // either state.
    SetCameraFXState(zemlin::CameraFXState::Off);
}

void BaseCameraFX::SetCameraFXState(zemlin::CameraFXState state) {
    switch (state) {
        case zemlin::CameraFXState::On:
        case zemlin::CameraFXState::Off: {
            const bool on = state == zemlin::CameraFXState::On;
            if (_onSceneObject) {
                _onSceneObject->SetActive(on);
            }
            if (_offSceneObject) {
                _offSceneObject->SetActive(!on);
            }
            break;
        }
        default:
            SwitchDefaultException::Throw(ToText(state));
    }
    // Stored after the switch, so an exception for an unknown value leaves the previous state in
    // place.
    _cameraFXState = state;
}

}  // namespace zemlin
