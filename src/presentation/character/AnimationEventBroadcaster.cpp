/*
 * Binds three handler names to the methods that raise the matching events; a clip's event must
 * carry exactly one of these strings to reach its method.
 */
#include "presentation/character/AnimationEventBroadcaster.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(AnimationEventBroadcaster);

void AnimationEventBroadcaster::Describe(TypeBuilder<AnimationEventBroadcaster>& type) {
    type.Base<Component>()
        .Handler("DoKeyframeAnimation", &AnimationEventBroadcaster::DoKeyframeAnimation)
        .Handler("PlayKeyframeAnimation", &AnimationEventBroadcaster::PlayKeyframeAnimation)
        .Handler("SetAnimationSpeedEvent", &AnimationEventBroadcaster::SetAnimationSpeedEvent);
}

}  // namespace zemlin
