#include "powerups/hoverboard/BoardAnimation.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/motion/Easings.h"

namespace zemlin {

ENGINE_REGISTER(BoardAnimation);

namespace {

/// Seconds: the start delay is drawn up to this, so that boards side by side do not float in step.
constexpr float MAX_START_DELAY = 0.5f;

/// One axis of the swing: a progress that runs out to 1 and back to 0, and a side that flips at each return.
struct Channel {
    float progress = 0;
    float direction = 1;
    float side = 1;

    /// `inclusive` turns at the ends themselves rather than beyond them.
    float Advance(float step, bool inclusive) {
        if (inclusive ? progress >= 1 : progress > 1) {
            direction = -1;
        } else if (inclusive ? progress <= 0 : progress < 0) {
            direction = 1;
            side = -side;
        }
        progress = std::clamp(progress, 0.0f, 1.0f);
        progress += step * direction;
        return Easings::CubicEaseOut(progress) * side;
    }
};

}  // namespace

void BoardAnimation::Describe(TypeBuilder<BoardAnimation>& type) {
    type.Base<Component>()
        .Field("_animateFloating", &BoardAnimation::_animateFloating)
        .Field("xPositiondifference", &BoardAnimation::xPositiondifference)
        .Field("yPositiondifference", &BoardAnimation::yPositiondifference)
        .Field("zPositiondifference", &BoardAnimation::zPositiondifference)
        .Field("xPositionSpeed", &BoardAnimation::xPositionSpeed)
        .Field("yPositionSpeed", &BoardAnimation::yPositionSpeed)
        .Field("zPositionSpeed", &BoardAnimation::zPositionSpeed)
        .Field("xRotationDifference", &BoardAnimation::xRotationDifference)
        .Field("yRotationDifference", &BoardAnimation::yRotationDifference)
        .Field("zRotationDifference", &BoardAnimation::zRotationDifference)
        .Field("xRotationSpeed", &BoardAnimation::xRotationSpeed)
        .Field("yRotationSpeed", &BoardAnimation::yRotationSpeed)
        .Field("zRotationSpeed", &BoardAnimation::zRotationSpeed)
        .Field("boardObject", &BoardAnimation::boardObject);
}

void BoardAnimation::WhenStarted() {
    Init(&Node());
}

void BoardAnimation::WhenDestroyed() {
    // The floating runs on the shared runner, which outlives any board: it must end with this one.
    _floating.Stop();
}

void BoardAnimation::Init(Ref<Transform> board) {
    if (set || !board) {
        return;
    }
    delay = SharedRandom().Between(0.0f, MAX_START_DELAY);
    boardObject = board;
    startPosition = board->LocalPosition();
    startRotation = board->LocalEuler();
    _floating = CoroutineUtil::StartCoroutine(BoardFloating());
    set = true;
}

Routine BoardAnimation::BoardFloating() {
    co_await Seconds(delay);
    Channel position[3];
    Channel rotation[3];
    while (_animateFloating && boardObject) {
        const float dt = Time::UnscaledDelta();
        const Vec3 positionSpeed{xPositionSpeed, yPositionSpeed, zPositionSpeed};
        const Vec3 positionDifference{xPositiondifference, yPositiondifference, zPositiondifference};
        const Vec3 rotationSpeed{xRotationSpeed, yRotationSpeed, zRotationSpeed};
        const Vec3 rotationDifference{xRotationDifference, yRotationDifference, zRotationDifference};
        Vec3 offset{0};
        Vec3 sway{0};
        for (int axis = 0; axis < 3; ++axis) {
            offset[axis] = positionDifference[axis] * position[axis].Advance(dt * positionSpeed[axis], false);
            sway[axis] = rotationDifference[axis] * rotation[axis].Advance(dt * rotationSpeed[axis], true);
        }
        boardObject->SetLocalPosition(startPosition + offset);
        boardObject->SetRotation(FromEuler(startRotation + sway));
        co_await NextFrame();
    }
}

}  // namespace zemlin
