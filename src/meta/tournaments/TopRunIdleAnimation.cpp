#include "meta/tournaments/TopRunIdleAnimation.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(TopRunIdleAnimation);

void TopRunIdleAnimation::Describe(TypeBuilder<TopRunIdleAnimation>& type) {
    type.Base<Component>();
}

void TopRunIdleAnimation::TR_ActivateIdle() {
    // TODO(tournaments): play the current character's start clip, then its idle clips
}

void TopRunIdleAnimation::TR_PlayHit() {
    // TODO(tournaments): play the character's hand-hit clips, and end with them
    AnimationFinished.Raise();
}

void TopRunIdleAnimation::TR_PlayMiss() {
    // TODO(tournaments): play the character's hand-miss clips, and end with them
    AnimationFinished.Raise();
}

}  // namespace zemlin
