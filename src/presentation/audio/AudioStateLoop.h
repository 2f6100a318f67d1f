#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The music, the long loops of the jetpack and the magnet, and the jingles.
// TODO(presentation): the music, the loops and the jingles, as a singleton on the game scene
class AudioStateLoop {
public:
    static void PlayReviveSound() {
        // TODO(presentation): play the revive jingle when sound effects are on
    }
};

}  // namespace zemlin
