#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// On the visual of a character-letter pickup.
class CharacterLetterPickup : public Component {
public:
    /// Counts the pickup and reports its letter to the event.
    void Reward() {
        // TODO(events): count the pickup and start the routine that reports the letter
    }
};

}  // namespace zemlin
