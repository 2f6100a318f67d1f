#pragma once

#include "debug/capture/AScreenCapture.h"
#include "engine/runtime/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
}

namespace zemlin {

/// Writes every frame of the game as it runs, frame_0.png, frame_1.png and so on, at an even 60 a second of game time,
/// until its owner calls `Cleanup`.
class CaptureInGame : public AScreenCapture, public Object {
public:
    CaptureInGame(std::string folder, int width, int height, Ref<Camera> camera);

    void Cleanup() override;

private:
    static constexpr int CAPTURE_FRAMERATE = 60;

    Routine Capture();

    Ref<SceneObject> _coroutineObject;
    RoutineHandle _capture;
};

}  // namespace zemlin
