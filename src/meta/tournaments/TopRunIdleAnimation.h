#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The tournament character's idles on the result celebration, and its high five with the player.
class TopRunIdleAnimation : public Component {
public:
    static void Describe(TypeBuilder<TopRunIdleAnimation>& type);

    /// When a hand-hit or hand-miss sequence has ended.
    Event<> AnimationFinished;

    /// The start clip, then the idles, of the player's current character.
    void TR_ActivateIdle();
    void TR_PlayHit();
    void TR_PlayMiss();
};

}  // namespace zemlin
