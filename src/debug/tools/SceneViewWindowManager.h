#pragma once

namespace zemlin {

/// The debugging window that shows the run from a camera of its own, aimed at a chosen target and zoom. It is off
/// unless a debugging build switches it on.
class SceneViewWindowManager {
public:
    /// Makes the window, hidden, if there is none.
    static void EnsureExists();
    static bool isEnabled();
    static void SetIsEnabled(bool enabled);
    static void ShowNextSceneViewCameraTargetType();
    static void ShowNextSceneViewZoomType();
};

}  // namespace zemlin
