#pragma once

#include <string>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// Draws the eye to an icon that the onboarding wants tapped: it pops in the first time it is ever shown, then blinks
/// every few seconds for as long as it shows.
class TutorialIconAnimation : public Component {
public:
    static void Describe(TypeBuilder<TutorialIconAnimation>& type);

    ENGINE_NESTED_ENUM(AnimationState, None = 0, Scaling = 1, Blinking = 2, Waiting = 3);

    static constexpr float SCALE_DURATION = 1;  ///< Seconds.
    static constexpr float BLINK_DURATION = 1;
    static constexpr float WAIT_DURATION = 2;

    /// The id names the preference that remembers the pop-in, so icons that share it pop in once between them.
    void InitAnimation(std::string id);
    void ShowIcon(bool show);
    void SetAnimationState(AnimationState state);
    AnimationState CurrentState() const { return _animationState; }

private:
    void EachFrame() override;

    Vec3 _startScale{0, 0, 0};
    Vec3 _endScale{1, 1, 1};
    Ref<Sprite> _mainIcon;
    Ref<Sprite> _blinkIcon;
    std::string _id;
    AnimationState _animationState = AnimationState::None;
    float _currentAnimationTime = 0;  ///< Seconds in the current state.
};

}  // namespace zemlin
