#include "debug/capture/CaptureAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/platform/Paths.h"
#include "engine/scene/CaptureClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/frames/NewComponent.h"

namespace zemlin {

CaptureAnimation::CaptureAnimation(Ref<ClipPlayer> animation, const std::string& captureFolder,
                                   std::string animationName, int width, int height, int fps,
                                   std::vector<Ref<Camera>> cameras, Callback<> onDone)
    : AScreenCapture(Paths::Combine(captureFolder, CheckedName(animationName)), width, height, std::move(cameras),
                     ANTI_ALIASING),
      _animation(std::move(animation)),
      _animationName(std::move(animationName)),
      _onDone(std::move(onDone)) {
    CaptureClock::SetFramerate(fps);
    DeletePictures(_animationName + "_");
    _coroutineObject = &Scene::Create("CaptureAnimation");
    // Stopping rewinds, and stops every other clip, so that this one plays alone from its start.
    _animation->Stop();
    _animation->Play(_animationName);
    _coroutineObject->Add<NewComponent>()->StartRoutine(Capture());
}

bool CaptureAnimation::ClipHasEnded() const {
    const Ref<ClipState> state = _animation ? _animation->FindState(_animationName) : Ref<ClipState>();
    // A clip that plays once is rewound as it finishes, so one that no longer plays has ended too.
    return !state || state->Time() >= state->Length() || !_animation->IsPlaying(_animationName);
}

Routine CaptureAnimation::Capture() {
    co_await NextFrame();
    // The first frame after the start still shows the pose from before.
    co_await NextFrame();
    for (int counter = 1;; ++counter) {
        SaveScreenshot(_animationName + "_" + std::to_string(counter));
        if (ClipHasEnded()) {
            Cleanup();
            co_return;
        }
        co_await NextFrame();
    }
}

void CaptureAnimation::Cleanup() {
    AScreenCapture::Cleanup();
    if (_coroutineObject) {
        Destroy(_coroutineObject);
    }
    _coroutineObject = nullptr;
    CaptureClock::SetFramerate(0);
    if (_onDone) {
        _onDone();
    }
}

}  // namespace zemlin
