#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Floats a free-standing board gently in place: each axis of position and rotation swings out and back, first to
/// one side and then to the other, easing out at the ends. The swing runs on unscaled time, so it goes on while the
/// game is paused; it ends with the component.
class BoardAnimation : public Component {
public:
    static void Describe(TypeBuilder<BoardAnimation>& type);

    /// Starts the floating of that transform, once.
    void Init(Ref<Transform> board);
    bool IsFloating() const { return _floating.IsRunning(); }

    bool _animateFloating = true;
    // Units of the swing, and its speed in cycles a second of the 0 to 1 progress.
    float xPositiondifference = 2;
    float yPositiondifference = 2;
    float zPositiondifference = 0;
    float xPositionSpeed = 1.5f;
    float yPositionSpeed = 1.5f;
    float zPositionSpeed = 0;
    // Degrees of the sway, and its speed.
    float xRotationDifference = 4;
    float yRotationDifference = 4;
    float zRotationDifference = 4;
    float xRotationSpeed = 0.5f;
    float yRotationSpeed = 0.5f;
    float zRotationSpeed = 0.5f;

    Ref<Transform> boardObject;
    Vec3 startPosition{0};
    Vec3 startRotation{0};  ///< Euler angles, in degrees.
    float delay = 0;        ///< Seconds of scaled time before the floating starts, drawn at random.

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    Routine BoardFloating();

    bool set = false;
    RoutineHandle _floating;
};

}  // namespace zemlin
