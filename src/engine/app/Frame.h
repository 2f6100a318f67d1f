#pragma once

#include "engine/runtime/Delegate.h"

namespace engine {

/// The order of a frame, and the moments of a program's life. The game's loop, the driver and the tests all go
/// through here.
class Frame {
public:
    /// Runs one frame that stands for that much real time. Without `draw`, nothing is drawn.
    static void Run(double seconds, const Callback<>& draw = nullptr);
    /// The same on stepped clocks, which it first moves on by that much.
    static void Step(double seconds, const Callback<>& draw = nullptr);

    static bool IsPaused();
    static bool HasFocus();
    // Each tells the active components, if it is a change.
    static void SetPaused(bool paused);
    static void SetFocus(bool focused);
    static void WarnOfLowMemory();

    /// Asks the loop to quit after this frame. Safe in a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();

    /// Tells the components, joins the engine's threads and destroys every object. Call it before `main` returns.
    static void Quit();
    /// The same without telling the components first.
    static void ShutDown();
};

}  // namespace engine
