#include "debug/capture/CaptureInGame.h"

#include "engine/scene/CaptureClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/frames/NewComponent.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

namespace {

constexpr char FRAME_PREFIX[] = "frame_";

void FlipDistortion(bool flipped) {
    if (const Ref<ThemeManager> themes = ThemeManager::Instance()) {
        themes->SetDistortionYFlipped(flipped);
    }
}

}  // namespace

CaptureInGame::CaptureInGame(std::string folder, int width, int height, Ref<Camera> camera)
    : AScreenCapture(std::move(folder), width, height, std::move(camera), ANTI_ALIASING) {
    CaptureClock::SetFramerate(CAPTURE_FRAMERATE);
    DeletePictures(FRAME_PREFIX);
    _coroutineObject = &Scene::Create("CaptureInGame");
    _capture = _coroutineObject->Add<NewComponent>()->StartRoutine(Capture());
}

Routine CaptureInGame::Capture() {
    for (int counter = 0;; ++counter) {
        // An off-screen target is read upside down, so the world's bend is drawn the other way up meanwhile.
        FlipDistortion(true);
        SaveScreenshot(FRAME_PREFIX + std::to_string(counter));
        FlipDistortion(false);
        co_await NextFrame();
    }
}

void CaptureInGame::Cleanup() {
    _capture.Stop();
    AScreenCapture::Cleanup();
    if (_coroutineObject) {
        Destroy(_coroutineObject);
    }
    _coroutineObject = nullptr;
    CaptureClock::SetFramerate(0);
}

}  // namespace zemlin
