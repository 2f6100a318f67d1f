#include "foundation/playback/AnimationPlayAfterDelay.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/frames/CoroutineUtil.h"

namespace zemlin {

ENGINE_REGISTER(AnimationPlayAfterDelay);

void AnimationPlayAfterDelay::Describe(TypeBuilder<AnimationPlayAfterDelay>& type) {
    type.Base<Component>()
        .Field("_timeDelay", &AnimationPlayAfterDelay::_timeDelay)
        .Field("_animation", &AnimationPlayAfterDelay::_animation);
}

void AnimationPlayAfterDelay::WhenEnabled() {
    CoroutineUtil::StartCoroutine(PlayAfterDelay());
}

Routine AnimationPlayAfterDelay::PlayAfterDelay() {
    co_await Seconds(_timeDelay->delay());
    if (_animation) {  // The shared runner outlives the object.
        _animation->Play();
    }
}

}  // namespace zemlin
