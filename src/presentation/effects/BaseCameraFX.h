#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(CameraFXState, On = 0, Off = 1);

/// A camera effect that is one of two objects, shown as it is switched; off when it starts.
class BaseCameraFX : public Component {
public:
    static void Describe(TypeBuilder<BaseCameraFX>& type);

    zemlin::CameraFXState CameraFXState() const { return _cameraFXState; }
    void SetCameraFXState(zemlin::CameraFXState state);

private:
    void WhenStarted() override;

    Ref<SceneObject> _onSceneObject;
    Ref<SceneObject> _offSceneObject;
    zemlin::CameraFXState _cameraFXState = zemlin::CameraFXState::Off;
};

}  // namespace zemlin
