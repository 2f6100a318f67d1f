#include "foundation/playback/SafeAnimation.h"

#include "engine/runtime/text/Format.h"
#include "engine/scene/Transform.h"
#include "foundation/GameHooks.h"

namespace zemlin {

template <class... Arguments>
void SafeAnimation::Announce(std::string_view command, const Arguments&... arguments) {
    if (!OnSafeAnimationEvent.HasHandlers()) {
        return;
    }
    std::string message = std::string(command) + "() ";
    [[maybe_unused]] const char* separator = "";
    ((message += std::exchange(separator, " , ") + ToText(arguments)), ...);
    OnSafeAnimationEvent.Raise(*this, SafeAnimationEventEventArgs(std::move(message)));
}

void SafeAnimation::Play() {
    _animation->Play();
    Announce("Play");
}

void SafeAnimation::Play(std::string_view animationName) {
    _animation->Play(animationName);
    Announce("Play", animationName, animationName);
}

void SafeAnimation::PlayQueued(std::string_view animationName) {
    _animation->Queue(animationName);
    Announce("PlayQueued", animationName);
}

void SafeAnimation::CrossFade(std::string_view animationName) {
    _animation->CrossFade(animationName);
    Announce("CrossFade", animationName);
}

void SafeAnimation::CrossFade(std::string_view animationName, float fadeLength) {
    _animation->CrossFade(animationName, fadeLength);
    Announce("CrossFade", animationName, fadeLength);
}

void SafeAnimation::CrossFadeQueued(std::string_view animationName) {
    _animation->Queue(animationName, ClipPlayer::DEFAULT_FADE);
    Announce("CrossFadeQueued", animationName);
}

void SafeAnimation::CrossFadeQueued(std::string_view animationName, float fadeLength) {
    _animation->Queue(animationName, fadeLength);
    Announce("CrossFadeQueued", animationName, fadeLength);
}

void SafeAnimation::Stop() {
    _animation->Stop();
    Announce("Stop");
}

void SafeAnimation::SetSpeed(std::string_view animationClipName, float speed) {
    if (const Ref<ClipState> state = _animation ? GetAnimationState(animationClipName) : nullptr) {
        state->SetSpeed(speed);
    }
}

void SafeAnimation::SetEnabled(std::string_view animationName, bool isEnabled) {
    if (const Ref<ClipState> state = GetAnimationState(animationName)) {
        state->SetEnabled(isEnabled);
    }
}

void SafeAnimation::SetRotation(Quat rotation) {
    _animation->Node().SetRotation(rotation);
}

void SafeAnimation::SetLocalRotation(Quat rotation) {
    _animation->Node().SetLocalRotation(rotation);
}

bool SafeAnimation::TryAddAnimationEvent(Ref<ClipPlayer> animationInstance, std::string_view animationName,
                                         const ClipEvent& animationEvent) {
    return GameHooks::tryAddAnimationEvent(*animationInstance, animationName, animationEvent);
}

}  // namespace zemlin
