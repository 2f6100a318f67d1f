#pragma once

#include <span>

#include "engine/input/KeyboardKey.h"
#include "engine/math/Vectors.h"

namespace engine {

enum class FingerPhase { Began, Moved, Resting, Ended, Cancelled };

/// A touch, from the frame in which it begins to the one in which it ends.
struct Finger {
    bool IsDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Cancelled; }

    int id = 0;  ///< The same for the whole touch.
    FingerPhase phase = FingerPhase::Began;
    Vec2 position;  ///< In screen pixels, from the bottom left. A drag can take it off the screen.
    Vec2 movement;  ///< Since the last frame.
};

/// What the player is doing in this frame. It holds still from the start of one frame to the start of the next, and
/// every press is seen for a frame before its release, however quick it was. `InputFeed` is where it comes from.
class Input {
public:
    /// Oldest first. While its button is down, the mouse is one of them.
    static std::span<const Finger> Fingers();

    // The pointer is the first finger. Without one it is where the mouse hovers, or where that finger was lifted.
    static Vec2 Pointer();
    static bool PointerIsDown();
    static bool PointerWentDown();
    static bool PointerWentUp();
    /// Whether a mouse has moved since a finger was last down: only then does the pointer hover over anything.
    static bool PointerIsHovering();
    /// Notches of the mouse wheel, away from the player.
    static float Wheel();

    static bool IsHeld(KeyboardKey key);
    static bool WentDown(KeyboardKey key);
    static bool WentUp(KeyboardKey key);
};

}  // namespace engine
