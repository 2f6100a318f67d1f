#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(AudioState, Menu = 0, Ingame = 1, Jetpack = 2, JetpackStop = 3, Magnet = 4, MagnetStop = 5);

/// The music and the long loops: the jetpack's and the magnet's.
class AudioStateLoop : public Component {
public:
    /// The scene's; none while there is none.
    static Ref<AudioStateLoop> Instance();

    void ChangeLoop(AudioState /*state*/) {
        // TODO(presentation): switch the music, or start or stop a loop
    }
    void PlayReviveSound() {
        // TODO(presentation): fade the revive's sound in when sound effects are on
    }
};

}  // namespace zemlin
