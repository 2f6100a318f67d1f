/*
 * Turns entries of clip, frame and sound into timed events on animation clips, then answers those
 * events as they fire. At start the entries go through `Add`, which files each accepted one in a
 * second list under the number its event carries. `PlayKeyframeAnimation` receives that number and
 * uses it to find the entry again.
 */
#include "presentation/audio/AnimationSoundPlayer.h"

#include <algorithm>

#include "data/globals/Globals.h"
#include "engine/animation/ClipState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/SceneObject.h"
#include "presentation/audio/So.h"

namespace zemlin {

ENGINE_REGISTER(AnimationSoundPlayer);

namespace {

constinit FirstUse<std::vector<std::string>> placedNodes;

}  // namespace

void AnimationSoundPlayer::Describe(TypeBuilder<AnimationSoundPlayer>& type) {
    type.Base<Component>()
        .Field("TargetAnimation", &AnimationSoundPlayer::TargetAnimation)
        .Field("AudioClips", &AnimationSoundPlayer::AudioClips)
        .Handler(EVENT_HANDLER, &AnimationSoundPlayer::PlayKeyframeAnimation);
}

std::vector<std::string>& AnimationSoundPlayer::nodesInitialized() {
    return *placedNodes;
}

void AnimationSoundPlayer::WhenStarted() {
    // The test is by name, not by object: a namesake leaves here with `placedOnStart` still false.
    if (std::ranges::count(nodesInitialized(), Owner().Name()) > 0) {
        return;
    }
    nodesInitialized().push_back(Owner().Name());
    placedOnStart = true;
    for (const KeyFrameAudio& entry : AudioClips) {
        Add(entry);
    }
}

void AnimationSoundPlayer::Add(const KeyFrameAudio& entry) {
    if (!TargetAnimation) {
        return;
    }
    const Ref<ClipState> state = TargetAnimation->FindState(entry.clip);
    if (!state || !state->Clip()) {
        return;
    }
    ClipEvent event;
    // Frames become seconds: frame 15 of a clip at 30 frames a second fires at 0.5.
    event.time = static_cast<float>(entry.KeyFrame) / state->Clip()->FrameRate();
    event.number = static_cast<float>(nextAudioClipIndex);
    event.handler = EVENT_HANDLER;
    // The counter and the list grow together, so event number n stays element n; a refused event
    // uses up no number.
    if (Globals::TryAddAnimationEvent(*TargetAnimation, entry.clip, event)) {
        ++nextAudioClipIndex;
        AudioClipsInitialized.push_back(entry);
    }
}

void AnimationSoundPlayer::PlayKeyframeAnimation(int index) {
    if (index < 0 || index >= static_cast<int>(AudioClipsInitialized.size())) {
        return;
    }
    const KeyFrameAudio& entry = AudioClipsInitialized[index];
    if (entry.Callback) {
        entry.Callback(entry);
        return;
    }
    if (So::Instance) {
        So::Instance->playSound(entry.Audio, false);
    }
}

}  // namespace zemlin
