#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// What an input event tells: a swipe, a tap or a key.
ENGINE_ENUM(InputType,
    None = 0,
    SwipeUp = 1,
    SwipeDown = 2,
    SwipeLeft = 3,
    SwipeRight = 4,
    FingerTap = 5,
    FingerDoubleTap = 6,
    KeyDownEnter = 7,
    KeyDownStay = 8,
    KeyDownExit = 9);
// clang-format on

}  // namespace zemlin
