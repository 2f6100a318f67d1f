#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
}

namespace zemlin {

/// Pins a named part of an animated rig to this object's place and turn for a range of a clip's frames, such as a
/// hand that holds a rail while the body swings past.
class AnimationTransformConstraint : public Component {
public:
    static void Describe(TypeBuilder<AnimationTransformConstraint>& type);

    struct ConstraintRange {
        static void Describe(TypeBuilder<ConstraintRange>& type);

        int StartKeyframe = 0;  ///< The pin holds strictly after this frame and strictly before the end.
        int EndKeyframe = 0;
    };

private:
    void WhenStarted() override;
    void LateInFrame() override;

    std::string _animationName;
    ConstraintRange _range;
    std::string _targetTransformName;
    Ref<ClipPlayer> _animation;
    Ref<Transform> _targetTransform;
};

}  // namespace zemlin
