#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

/// `Overshoot` goes a little past the end and settles back.
ENGINE_ENUM(Easing, Linear, In, Out, InOut, Overshoot, Bounce);
ENGINE_ENUM(TweenRepeat, Once, Loop, PingPong);

float Eased(Easing easing, float t);

/// Takes something of its object from one value to another, on unscaled time. It plays while it is enabled, and
/// disables itself at its end. The kinds are in Tweens.h.
class Tween : public Component {
public:
    static void Describe(TypeBuilder<Tween>& type);

    /// At either end, for one that plays once. A handler may start it again.
    Event<> OnFinished;

    // Each goes on from where it is.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    /// Shows the start, and plays from there after the delay.
    void Restart();

    /// 0 at the start and 1 at the end, before easing.
    float Progress() const { return _progress; }

    float duration = 1;  ///< Seconds.
    float delay = 0;     ///< Seconds before it starts to move.
    Easing easing = Easing::Linear;
    TweenRepeat repeats = TweenRepeat::Once;

protected:
    /// Forgets all that the last use set, and plays from the start. With no time to take, it is over on return.
    void Begin(float seconds);

private:
    virtual void Apply(float factor) = 0;

    void EachFrame() override;

    void Play(float direction);
    void MoveTo(float progress);

    float _progress = 0;
    float _direction = 1;
    float _waited = 0;
};

}  // namespace engine
