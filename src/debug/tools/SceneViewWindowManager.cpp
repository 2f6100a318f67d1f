#include "debug/tools/SceneViewWindowManager.h"

namespace zemlin {

namespace {

constinit bool enabled = false;

}  // namespace

void SceneViewWindowManager::EnsureExists() {
    // TODO(debug): make the window and its camera
}

bool SceneViewWindowManager::isEnabled() {
    return enabled;
}

void SceneViewWindowManager::SetIsEnabled(bool isEnabled) {
    enabled = isEnabled;
}

void SceneViewWindowManager::ShowNextSceneViewCameraTargetType() {
    // TODO(debug): aim the window's camera at the next kind of target
}

void SceneViewWindowManager::ShowNextSceneViewZoomType() {
    // TODO(debug): move the window's camera to the next zoom
}

}  // namespace zemlin
