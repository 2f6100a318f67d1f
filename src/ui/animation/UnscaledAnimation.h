#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
}

namespace zemlin {

/// Plays a clip on real time, so that it moves on while the game is paused too.
class UnscaledAnimation : public Component {
public:
    static void Describe(TypeBuilder<UnscaledAnimation>& type);

    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    Ref<MotionClip> clip() const { return _clip; }
    void SetClip(Ref<MotionClip> clip) { _clip = clip; }

    /// From that fraction of the clip in.
    void StartAnimating(float initialPercentageSkip = 0);
    void StopAnimating();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    Routine Animate(float initialPercentageSkip);

    bool _playAutomatically = true;
    bool _loop = true;
    Ref<MotionClip> _clip;
    RoutineHandle _running;
    Ref<ClipPlayer> _animation;
};

}  // namespace zemlin
