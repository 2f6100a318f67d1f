/*
 * Turns a list of actions, each a clip, a frame and an on/off state, into timed events on a clip
 * player, and switches particle emitters when those events come back. RegisterActions subscribes
 * to the relay beside the player and stamps each event with its action's index;
 * DoKeyframeAnimation looks that index up again and passes the action's state to PlayTargets. The
 * index is what ties an event to its action, so the order of Actions must not change after
 * registration. The two behaviours differ in where they find the player, below or above
 * themselves, and in how they filter what they hear.
 */
#include "presentation/character/KeyFrameAction.h"

#include <cmath>

#include "data/globals/Globals.h"
#include "engine/animation/ClipState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/character/AnimationEventBroadcaster.h"

namespace zemlin {

ENGINE_REGISTER(KeyframeActions);
ENGINE_REGISTER(KeyframeBehaviour);
ENGINE_REGISTER(OutfitKeyframeBehaviour);

void KeyFrameAction::Describe(TypeBuilder<KeyFrameAction>& type) {
    type.Field("clip", &KeyFrameAction::clip)
        .Field("KeyFrame", &KeyFrameAction::KeyFrame)
        .Field("state", &KeyFrameAction::state);
}

void KeyFrameAudio::Describe(TypeBuilder<KeyFrameAudio>& type) {
    type.Base<KeyFrameAction>()
        .Field("audioKeyFrameType", &KeyFrameAudio::audioKeyFrameType)
        .Field("Audio", &KeyFrameAudio::Audio);
}

void KeyframeActions::Describe(TypeBuilder<KeyframeActions>& type) {
    type.Base<Component>()
        .Field("TargetObjects", &KeyframeActions::TargetObjects)
        .Field("Actions", &KeyframeActions::Actions);
}

void KeyframeActions::RegisterActions(ClipPlayer& animation) {
    if (const Ref<AnimationEventBroadcaster> relay = animation.Owner().Get<AnimationEventBroadcaster>()) {
        relay->SendDoKeyframeAnimation.Add(this, &KeyframeActions::DoKeyframeAnimation);
    }
    for (std::size_t index = 0; index < Actions.size(); ++index) {
        const KeyFrameAction& action = Actions[index];
        const Ref<ClipState> state = animation.FindState(action.clip);
        if (!state || !state->Clip()) {
            continue;
        }
        ClipEvent event;
        // The frame becomes seconds into the clip: frame 15 at 30 frames a second gives 0.5.
        event.time = static_cast<float>(action.KeyFrame) / state->Clip()->FrameRate();
        event.handler = EVENT_HANDLER;
        // The event carries its number as a float, which holds whole numbers exactly up to
        // 16,777,216, so the index is not rounded.
        event.number = static_cast<float>(index);
        Globals::TryAddAnimationEvent(animation, action.clip, event);
    }
}

void KeyframeActions::PlayTargets(bool play) {
    for (const Ref<ParticleEmitter>& target : TargetObjects) {
        if (!target) {
            continue;
        }
        if (play) {
            target->Play();
        } else {
            target->Stop();
        }
    }
}

void KeyframeBehaviour::Describe(TypeBuilder<KeyframeBehaviour>& type) {
    type.Base<KeyframeActions>().Field("TargetAnimation", &KeyframeBehaviour::TargetAnimation);
}

void KeyframeBehaviour::Initialize() {
    // Inactive children are searched too, so a player on a part that is switched off is still
    // found.
    TargetAnimation = Owner().GetInChildren<ClipPlayer>(Inactive::Include);
    if (TargetAnimation) {
        RegisterActions(*TargetAnimation);
    }
}

void KeyframeBehaviour::DoKeyframeAnimation(int index) {
    // The index may come from another component's event on the same relay, so it can lie outside
    // this list: with three actions here, index 5 is dropped.
    if (index < 0 || index >= static_cast<int>(Actions.size()) || TargetObjects.empty()) {
        return;
    }
    PlayTargets(Actions[index].state);
}

void OutfitKeyframeBehaviour::Describe(TypeBuilder<OutfitKeyframeBehaviour>& type) {
    type.Base<KeyframeActions>().Field("_targetAnimation", &OutfitKeyframeBehaviour::_targetAnimation);
}

void OutfitKeyframeBehaviour::WhenStarted() {
    if (!_initialized) {
        _initialized = true;
        Initialize();
    }
}

void OutfitKeyframeBehaviour::Initialize() {
    _targetAnimation = Owner().GetInParents<ClipPlayer>();
    if (_targetAnimation) {
        RegisterActions(*_targetAnimation);
    }
}

void OutfitKeyframeBehaviour::WhenDisabled() {
    // Without a player, Initialize registered nothing, so there is nothing to take back.
    if (!_targetAnimation) {
        return;
    }
    // Enabling again does not listen again: an outfit part that was switched off stays quiet.
    if (const Ref<AnimationEventBroadcaster> relay = _targetAnimation->Owner().Get<AnimationEventBroadcaster>()) {
        // Names the same object and base-class method that RegisterActions added, so that the
        // removal finds its match.
        relay->SendDoKeyframeAnimation.Remove(this, &KeyframeActions::DoKeyframeAnimation);
    }
}

// Needs _targetAnimation to be set, which DoKeyframeAnimation checks first. A match on any one
// action is enough.
bool OutfitKeyframeBehaviour::IsAtOwnKeyframe() {
    for (const KeyFrameAction& action : Actions) {
        const Ref<ClipState> state = _targetAnimation->FindState(action.clip);
        if (!state || !state->Clip() || !_targetAnimation->IsPlaying(action.clip)) {
            continue;
        }
        // Rounds down to the frame now showing: at 30 frames a second, 0.51 seconds is 15.3 and
        // counts as frame 15, while 0.54 seconds is already frame 16.
        const int frame = static_cast<int>(std::floor(state->Clip()->FrameRate() * state->Time()));
        if (frame == action.KeyFrame) {
            return true;
        }
    }
    return false;
}

void OutfitKeyframeBehaviour::DoKeyframeAnimation(int index) {
    if (index < 0 || index >= static_cast<int>(Actions.size()) || TargetObjects.empty() || !_targetAnimation) {
        return;
    }
    if (!IsAtOwnKeyframe()) {
        return;
    }
    PlayTargets(Actions[index].state);
}

}  // namespace zemlin
