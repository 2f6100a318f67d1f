#pragma once

#include "powerups/hoverboard/effects/BatTeleboardEffect.h"

namespace zemlin {

/// The bat teleport that also gives the board another colour at every teleport, never the same twice in a row
/// where there are three colours or more. The colours are columns of the board's texture.
class ColorTeleboardEffect : public BatTeleboardEffect {
public:
    static void Describe(TypeBuilder<ColorTeleboardEffect>& type);

    void StartTeleBoardEffect() override;

    /// The next texture offset for a drawn column, given the offset now.
    static float NextOffset(int colorNumber, int drawn, float current);

    int colorNumber = 4;  ///< Colour columns in the board's texture.
};

}  // namespace zemlin
