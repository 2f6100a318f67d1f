#pragma once

namespace engine {

/// For frames that are written to files: above 0, every frame stands for exactly that fraction of a second, however
/// long it really took, so that they play back at an even pace. 0 lets the clocks follow real time again.
class CaptureClock {
public:
    static int Framerate();
    static void SetFramerate(int framesPerSecond);
};

}  // namespace engine
