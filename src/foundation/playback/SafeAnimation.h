#pragma once

#include <string>
#include <string_view>

#include "engine/animation/ClipPlayer.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Drives a clip player, and announces each playback command. It may wrap nothing: where that can be, ask
/// `HasAnimation` before giving a command.
class SafeAnimation {
public:
    class SafeAnimationEventEventArgs {
    public:
        explicit SafeAnimationEventEventArgs(std::string message) : _message(std::move(message)) {}
        const std::string& Message() const { return _message; }

    private:
        std::string _message;
    };

    explicit SafeAnimation(Ref<ClipPlayer> animation = nullptr, bool /*loggingEnabled*/ = false)
        : _animation(animation) {}

    Event<SafeAnimation&, const SafeAnimationEventEventArgs&> OnSafeAnimationEvent;

    Ref<ClipPlayer> Animation() const { return _animation; }
    void SetAnimation(Ref<ClipPlayer> animation) { _animation = animation; }
    bool HasAnimation() const { return static_cast<bool>(_animation); }

    void Play();
    void Play(std::string_view animationName);
    void PlayQueued(std::string_view animationName);
    void CrossFade(std::string_view animationName);
    void CrossFade(std::string_view animationName, float fadeLength);
    void CrossFadeQueued(std::string_view animationName);
    void CrossFadeQueued(std::string_view animationName, float fadeLength);
    void Stop();

    // These are not announced.
    void SetSpeed(Ref<ClipState> animationState, float speed) { animationState->SetSpeed(speed); }
    /// Harmless for an unknown name, and without a player.
    void SetSpeed(std::string_view animationClipName, float speed);
    void SetEnabled(std::string_view animationName, bool isEnabled);
    void AddClip(Ref<MotionClip> animationClip, std::string_view newName) {
        _animation->AddClip(animationClip, newName);
    }
    void SetRotation(Quat rotation);
    void SetLocalRotation(Quat rotation);

    Ref<ClipState> GetAnimationState(std::string_view name) const { return _animation->FindState(name); }
    Ref<MotionClip> GetAnimationClip(std::string_view name) const { return _animation->FindClip(name); }
    bool HasAnimationState(std::string_view name) const { return static_cast<bool>(GetAnimationState(name)); }
    bool HasAnimationClip(std::string_view name) const { return !name.empty() && GetAnimationClip(name); }
    bool IsPlaying(std::string_view animationName) const { return _animation->IsPlaying(animationName); }

    /// False if that player's clip has been given the event before.
    static bool TryAddAnimationEvent(Ref<ClipPlayer> animationInstance, std::string_view animationName,
                                     const ClipEvent& animationEvent);

    /// It keeps no log of its own, even with logging enabled: listen to `OnSafeAnimationEvent`.
    void DebugLog(std::string_view /*methodName*/, std::string_view /*message*/) const {}

private:
    template <class... Arguments>
    void Announce(std::string_view command, const Arguments&... arguments);

    Ref<ClipPlayer> _animation;
};

}  // namespace zemlin
