#pragma once

#include <string>

#include "debug/capture/AScreenCapture.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class ClipPlayer;
class SceneObject;
}  // namespace engine

namespace zemlin {

/// Plays one clip from its start and writes every frame of it, NAME_1.png, NAME_2.png and so on, into a folder named
/// after the clip, until the clip has reached its end. Game time steps by exactly one frame of the given rate
/// meanwhile.
class CaptureAnimation : public AScreenCapture, public Object {
public:
    CaptureAnimation(Ref<ClipPlayer> animation, const std::string& captureFolder, std::string animationName, int width,
                     int height, int fps, std::vector<Ref<Camera>> cameras, Callback<> onDone = nullptr);
    CaptureAnimation(Ref<ClipPlayer> animation, const std::string& captureFolder, std::string animationName, int width,
                     int height, int fps, Ref<Camera> camera, Callback<> onDone = nullptr)
        : CaptureAnimation(std::move(animation), captureFolder, std::move(animationName), width, height, fps,
                           std::vector{camera}, std::move(onDone)) {}

    /// Lets go of the target and the host, gives the clocks back to real time and says that it is done.
    void Cleanup() override;

private:
    Routine Capture();
    bool ClipHasEnded() const;

    Ref<ClipPlayer> _animation;
    std::string _animationName;
    Callback<> _onDone;
    Ref<SceneObject> _coroutineObject;
};

}  // namespace zemlin
