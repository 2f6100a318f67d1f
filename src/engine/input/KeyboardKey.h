#pragma once

#include "engine/reflect/Enum.h"

namespace engine {

/// A key that prints something has its character's code, in lower case. A phone's back key is `Escape`.
// clang-format off
ENGINE_ENUM(KeyboardKey,
    None, Enter = '\r', Escape = 27, Space = ' ', Comma = 44, Period = '.', Less = '<', Greater = '>',
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up = 128, Down, Left, Right, Shift);
// clang-format on

}  // namespace engine
