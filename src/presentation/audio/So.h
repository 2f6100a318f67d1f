#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"

namespace zemlin {

/// Plays the game's short sound effects.
class So : public Component {
public:
    /// The scene's; none while there is none.
    static Ref<So> Instance();

    /// At a volume and pitch drawn from the record's ranges.
    void playSound(const AudioClipInfo& /*info*/, bool /*willLoop*/ = false) {
        // TODO(presentation): play the clip on a free voice of the pool
    }
};

}  // namespace zemlin
