#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/MotionClip.h"

namespace engine {

class PassedEvents;
class Transform;

/// One clip in one `ClipPlayer`, which owns it. Setting its values by hand touches no other state.
class ClipState : public Object {
public:
    const std::string& Name() const { return _name; }
    Ref<MotionClip> Clip() const { return _clip; }
    /// 0 once the clip has been destroyed.
    float Length() const { return _clip ? _clip->Length() : 0; }

    /// An enabled state advances and fires its events; it only shows if it also has weight. Disabling does not rewind.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

    /// Seconds, not wrapped: a loop's time goes on growing. Setting it fires no events.
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds) { _time = seconds; }
    /// In lengths of the clip, not wrapped.
    float NormalizedTime() const;
    void SetNormalizedTime(float lengths) { _time = static_cast<double>(lengths) * Length(); }

    /// May be zero or negative, and is kept from one play to the next.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// The clip's, until one is set here.
    ClipWrap Wrap() const;
    void SetWrap(ClipWrap wrap) { _wrap = wrap; }

    /// Once it has a mask, the state moves only the masked nodes and what lies below them.
    void AddMask(Ref<Transform> subtree);

private:
    friend class ClipPlayer;
    friend class PoseMixer;

    struct Fade {
        float target = 0;
        float rate = 0;  ///< Weight a second.
    };

    ClipState(std::string name, Ref<MotionClip> clip) : _name(std::move(name)), _clip(clip) {}

    void ReplaceClip(Ref<MotionClip> clip);
    void Stop();
    void FadeTo(float target, float seconds);
    bool IsFadingOut() const { return _fade && _fade->target == 0; }

    /// Appends the events that it passes, in order.
    void Advance(float seconds, PassedEvents& passed);
    void AdvanceFade(float seconds);
    void CollectEvents(double from, double to, PassedEvents& passed);

    /// Infinite unless it is a one-shot that is moving.
    double SecondsLeft() const;
    bool HasEnded() const;
    /// The time within the clip.
    float WrappedTime() const;
    bool Covers(const Transform& node) const;

    std::string _name;
    Ref<MotionClip> _clip;
    bool _enabled = false;
    float _weight = 0;
    double _time = 0;  ///< A float would make a loop stutter after some hours.
    float _speed = 1;
    int _layer = 0;
    std::optional<ClipWrap> _wrap;
    std::optional<Fade> _fade;
    std::vector<Ref<Transform>> _masks;

    // For each of the clip's tracks, its channel in the player's mixer.
    std::vector<int> _nodeChannels;
    std::vector<int> _fieldChannels;
};

}  // namespace engine
