/*
 * Holds one part of a rig at this object's world position and rotation while a named clip is
 * within a range of frames. Start finds the clip player on this object or above it, then searches
 * that player's subtree for the part by name. The pin is applied late in the frame and written
 * anew each time, so outside the range the part is simply no longer touched.
 */
#include "presentation/effects/animation/AnimationTransformConstraint.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipState.h"
#include "engine/animation/MotionClip.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(AnimationTransformConstraint);

void AnimationTransformConstraint::ConstraintRange::Describe(TypeBuilder<ConstraintRange>& type) {
    type.Field("StartKeyframe", &ConstraintRange::StartKeyframe).Field("EndKeyframe", &ConstraintRange::EndKeyframe);
}

void AnimationTransformConstraint::Describe(TypeBuilder<AnimationTransformConstraint>& type) {
    type.Base<Component>()
        .Field("_animationName", &AnimationTransformConstraint::_animationName)
        .Field("_range", &AnimationTransformConstraint::_range)
        .Field("_targetTransformName", &AnimationTransformConstraint::_targetTransformName);
}

void AnimationTransformConstraint::WhenStarted() {
    _animation = Owner().GetInParents<ClipPlayer>();
    if (_animation) {
        for (const Ref<Transform>& part : _animation->Owner().GetAll<Transform>(Reach::Subtree)) {
            // The first part with the name wins, so a second one with the same name further on is
            // never pinned.
            if (part->Owner().Name() == _targetTransformName) {
                _targetTransform = part;
                break;
            }
        }
    }
    if (!_targetTransform) {
        Console::Error("Null target transform.", this);
        // Without a part there is nothing to pin, so the component stops its per-frame work after
        // reporting the error. A missing clip player ends up here as well.
        SetEnabled(false);
    }
}

void AnimationTransformConstraint::LateInFrame() {
    if (!_animation || !_targetTransform || !_animation->IsPlaying(_animationName)) {
        return;
    }
    const Ref<ClipState> state = _animation->FindState(_animationName);
    if (!state || !state->Clip()) {
        return;
    }
    const int frame = RoundToInt(state->Time() * state->Clip()->FrameRate());
    // Both ends are excluded. At 30 frames a second, a time of 0.5 seconds is frame 15, which a
    // range of 14 to 16 pins and a range of 15 to 20 does not.
    if (frame > _range.StartKeyframe && frame < _range.EndKeyframe) {
        _targetTransform->SetPosition(Node().Position());
        _targetTransform->SetRotation(Node().Rotation());
    }
}

}  // namespace zemlin
