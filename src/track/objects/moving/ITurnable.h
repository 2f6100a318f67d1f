#pragma once

#include "foundation/UsingEngine.h"

namespace engine {
class Collider;
}

namespace zemlin {

class MovingCarActivity;

/// How a car turns at a direction marker.
class ITurnable {
public:
    virtual void Init(MovingCarActivity& car) = 0;
    /// One frame of a turn that runs.
    virtual void Turn() = 0;
    virtual void StartTurning(engine::Collider& trigger) = 0;
    virtual void Reset() = 0;

protected:
    ~ITurnable() = default;
};

}  // namespace zemlin
