/*
 * Subscribes to the model's speed event and, the first time it fires, sets that clip state's speed
 * from the game's current speed.
 */
#include "presentation/audio/RunnerAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/character/AnimationEventBroadcaster.h"
#include "run/game/Game.h"

namespace zemlin {

ENGINE_REGISTER(RunnerAnimation);

void RunnerAnimation::Describe(TypeBuilder<RunnerAnimation>& type) {
    type.Base<Component>().Field("AnimationSpeedUpFactor", &RunnerAnimation::AnimationSpeedUpFactor);
}

void RunnerAnimation::WhenCreated() {
    Listen();
}

void RunnerAnimation::Listen() {
    // Listen runs at creation and again at start, so a broadcaster that was found the first time
    // must not be subscribed to twice.
    if (animationEventBroadcaster) {
        return;
    }
    animationEventBroadcaster = Owner().GetInChildren<AnimationEventBroadcaster>(Inactive::Include);
    if (animationEventBroadcaster) {
        animationEventBroadcaster->SendSetAnimationSpeedEvent.Add(this, &RunnerAnimation::SetAnimationSpeedEvent);
    }
}

void RunnerAnimation::SetAnimationSpeedEvent(const ClipEvent& event) {
    if (addedListeners) {
        return;
    }
    addedListeners = true;
    const Ref<Game> game = Game::Instance();
    if (event.state && game) {
        // With the default factor of 0.5, a normalised speed of 2 gives (2 - 1) * 0.5 + 1 = 1.5,
        // and a speed of 1 leaves the clip at 1.
        SetSpeed(*event.state, (game->CurrentSpeedNormalized() - 1) * AnimationSpeedUpFactor + 1);
    }
}

}  // namespace zemlin
