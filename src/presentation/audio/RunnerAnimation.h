#pragma once

#include "engine/animation/ClipState.h"
#include "engine/animation/MotionClip.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class AnimationEventBroadcaster;

/// Speeds the first run clip of the game up to the level's speed, when its speed event fires. Later runs have their
/// clip speeds set by the run's own handlers.
class RunnerAnimation : public Component {
public:
    static void Describe(TypeBuilder<RunnerAnimation>& type);

    void SetAnimationSpeedEvent(const ClipEvent& event);
    static void SetSpeed(ClipState& state, float speed) { state.SetSpeed(speed); }

    /// How much of the level's speed-up above its start the clip follows. At 1 a fast level runs the legs in a blur.
    float AnimationSpeedUpFactor = 0.5f;

private:
    void WhenCreated() override;
    /// The rig, and the broadcaster beside its clip player, may come after this component.
    void WhenStarted() override { Listen(); }
    void Listen();

    static inline bool addedListeners = false;
    Ref<AnimationEventBroadcaster> animationEventBroadcaster;
};

}  // namespace zemlin
