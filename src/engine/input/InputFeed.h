#pragma once

#include "engine/input/KeyboardKey.h"
#include "engine/math/Vectors.h"

namespace engine {

/// The one way into `Input`, for the window, the driver and the tests alike. What is fed shows from the next frame on,
/// in order; whatever would hide an earlier change within one frame waits for the following one. Main thread only.
class InputFeed {
public:
    // In screen pixels. Pressing a finger that is down, or moving or lifting one that is not, does nothing.
    static void Press(Vec2 position, int finger = 0);
    static void Move(Vec2 position, int finger = 0);
    static void Lift(Vec2 position, int finger = 0);

    /// The mouse moved with its button up.
    static void Hover(Vec2 position);
    static void TurnWheel(float notches);

    static void PressKey(KeyboardKey key);
    static void LiftKey(KeyboardKey key);

    /// Cancels every touch and lifts every key, for when their ends will never be reported.
    static void CancelAll();

    /// For the frame.
    static void BeginFrame();
};

}  // namespace engine
