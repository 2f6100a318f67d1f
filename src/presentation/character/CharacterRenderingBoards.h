#pragma once

#include "powerups/hoverboard/HoverboardRendering.h"
#include "presentation/character/CharacterRendering.h"

namespace zemlin {

struct CharacterRendering::Boards {
    /// The default board's copy, kept out of sight for its pairs.
    Ref<HoverboardRendering> defaultRendering;
    HoverboardRendering::AbilityAnimationList defaultLists;
};

/// Seconds of cross-fade into the run clip that follows a board's landing or mount.
inline constexpr float FADE_BOARD_FOLLOW = 0.2f;

}  // namespace zemlin
