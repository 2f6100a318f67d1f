#pragma once

#include "engine/animation/ClipPlayer.h"
#include "foundation/playback/TimeDelay.h"

namespace zemlin {

/// Plays a player's default clip a while after each time that it is enabled. Disabling does not call that off.
class AnimationPlayAfterDelay : public Component {
public:
    static void Describe(TypeBuilder<AnimationPlayAfterDelay>& type);

private:
    void WhenEnabled() override;

    Routine PlayAfterDelay();

    Ref<BaseTimeDelay> _timeDelay;
    Ref<ClipPlayer> _animation;
};

}  // namespace zemlin
