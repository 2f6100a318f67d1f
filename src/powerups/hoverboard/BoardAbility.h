#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

// clang-format off
/// What a board's custom theme lets it do. Saves use these, so none may change.
ENGINE_ENUM(BoardAbility,
    None = 0,
    Jumper = 1,
    Lowrider = 2,
    HighSpeed = 3,
    Speed = 4,
    DoubleJump = 5,
    Glider = 6,
    Teleport = 7,
    Vanity = 8);
// clang-format on

}  // namespace zemlin
