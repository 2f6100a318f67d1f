#pragma once

#include <string>

#include "engine/animation/StateAnimator.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
}

namespace zemlin {

/// Starts its object's default clip at a random point of it, once.
class OffsetAnimation : public Component {
public:
    static void Describe(TypeBuilder<OffsetAnimation>& type);

private:
    void WhenStarted() override;

    Ref<ClipPlayer> _anim;
    float _time = 0;
};

/// Plays a clip at a random speed within a range each time it is enabled.
class AnimationSpeedRandomizer : public Component {
public:
    static void Describe(TypeBuilder<AnimationSpeedRandomizer>& type);

private:
    void WhenEnabled() override;

    Ref<ClipPlayer> _animation;
    float _minAnimationSpeed = 1;
    float _maxAnimationSpeed = 1;
};

/// On a state of an animator: the first entry starts the state at a random point and the animator at a random speed;
/// every later one plays the state from its start and keeps the speed.
class RandomizeAnimatorStartAndSpeedState : public StateHook {
public:
    static void Describe(TypeBuilder<RandomizeAnimatorStartAndSpeedState>& type);

    void WhenEntered(StateAnimator& animator) override;

private:
    std::string _stateNameToPlay;
    float _speedMin = 0;
    float _speedMax = 1;
    float _startTime = -1;  ///< In lengths of the state's clip; below 0 draws one.
    bool _hadFirstRun = false;
};

}  // namespace zemlin
