#pragma once

namespace engine {

class Window;

/// Runs frames in real time.
class MainLoop {
public:
    static constexpr int DEFAULT_RATE = 60;

    /// Frames a second, held on faster displays too, since some rules count frames.
    static int TargetRate();
    /// Zero or less means the default.
    static void SetTargetRate(int framesPerSecond);

    /// From now on SIGINT and SIGTERM ask to quit, as closing the window does.
    static void QuitOnSignals();

    /// Until something asks to quit. As on a phone, no frame runs while the program is paused.
    static void Run(Window& window);
};

}  // namespace engine
