/*
 * Sets the default clip of a `ClipPlayer` to a random time within a configured range.
 * `AnimationInitializer` does so each time it is enabled, while `AnimationPlaceholderInitializer`
 * calls the same method on a spawned copy with the placeholder's own range. The range passed in
 * last is kept, so later enablings of that copy draw from it.
 */
#include "presentation/effects/animation/AnimationInitializer.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/random/TRandom.h"

namespace zemlin {

ENGINE_REGISTER(AnimationInitializer);
ENGINE_REGISTER(AnimationPlaceholderInitializer);

void AnimationInitializer::Config::Describe(TypeBuilder<Config>& type) {
    type.Field("StartTimeMin", &Config::StartTimeMin).Field("StartTimeMax", &Config::StartTimeMax);
}

void AnimationInitializer::Describe(TypeBuilder<AnimationInitializer>& type) {
    type.Namespace("Quex.Common.Visuals").Base<Component>().Field("_config", &AnimationInitializer::_config);
}

void AnimationInitializer::WhenEnabled() {
    if (!std::exchange(_initialized, true)) {
        _animation = Owner().Get<ClipPlayer>();
    }
    InitializeAnimation(_config);
}

AnimationInitializer::Config AnimationInitializer::ClampToDefaultAnimationLength(Config config, bool /*unused*/) const {
    const Ref<ClipState> state = _animation ? _animation->DefaultState() : nullptr;
    // With no player or no default clip the length is 0, which brings both ends of the range to 0.
    const float length = state ? state->Length() : 0;
    config.StartTimeMin = std::clamp(config.StartTimeMin, 0.0f, length);
    config.StartTimeMax = std::clamp(config.StartTimeMax, 0.0f, length);
    return config;
}

void AnimationInitializer::InitializeAnimation(Config config) {
    if (!_animation) {
        _animation = Owner().Get<ClipPlayer>();
    }
    const Ref<ClipState> state = _animation ? _animation->DefaultState() : nullptr;
    // Leaving here also leaves `_config` as it was, so a range passed in before the clip exists is
    // not kept.
    if (!state) {
        return;
    }
    const float length = state->Length();
    _config = ClampToDefaultAnimationLength(config);
    // The draw is over the range as it was given; only the result is held to the clip.
    const float start = config.StartTimeMin + (config.StartTimeMax - config.StartTimeMin) * TRandom::Range(0.0f, 1.0f);
    // With a range of 2 to 6 on a clip of 4 seconds, a draw of 0.75 gives 5 and is held to 4. The
    // stored range is by then 2 to 4, so the next enabling draws from that narrower one.
    state->SetTime(std::clamp(start, 0.0f, length));
}

void AnimationPlaceholderInitializer::Describe(TypeBuilder<AnimationPlaceholderInitializer>& type) {
    type.Namespace("Quex.Common.Visuals").Base<Component>().Field("_config", &AnimationPlaceholderInitializer::_config);
}

void AnimationPlaceholderInitializer::Initialize(Placeholder& /*parent*/, Transform& spawned) {
    // A spawned object without an `AnimationInitializer` of its own is left alone.
    if (const Ref<AnimationInitializer> initializer = spawned.Owner().Get<AnimationInitializer>()) {
        initializer->InitializeAnimation(_config);
    }
}

}  // namespace zemlin
