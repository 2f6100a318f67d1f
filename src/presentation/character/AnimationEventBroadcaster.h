#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Sits beside a model's clip player, which calls its clips' events on that object alone, and passes them on to
/// listeners anywhere in the model.
class AnimationEventBroadcaster : public Component {
public:
    static void Describe(TypeBuilder<AnimationEventBroadcaster>& type);

    Event<int /*actionIndex*/> SendDoKeyframeAnimation;
    Event<int /*soundIndex*/> SendPlayKeyframeAnimation;
    Event<const ClipEvent&> SendSetAnimationSpeedEvent;

    void DoKeyframeAnimation(int index) { SendDoKeyframeAnimation.Raise(index); }
    void PlayKeyframeAnimation(int index) { SendPlayKeyframeAnimation.Raise(index); }
    void SetAnimationSpeedEvent(const ClipEvent& event) { SendSetAnimationSpeedEvent.Raise(event); }
};

}  // namespace zemlin
