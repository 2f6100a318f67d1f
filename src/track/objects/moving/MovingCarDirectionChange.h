#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// On a marker volume in a chunk: a car that meets it turns smoothly towards the target, whose position ends the turn
/// and whose rotation the car has after it.
class MovingCarDirectionChange : public Component {
public:
    static void Describe(TypeBuilder<MovingCarDirectionChange>& type);

    Ref<Transform> TargetDirection() const { return _targetDirection; }
    void SetTargetDirection(Ref<Transform> target) { _targetDirection = std::move(target); }

private:
    Ref<Transform> _targetDirection;
};

}  // namespace zemlin
