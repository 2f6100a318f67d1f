#pragma once

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// One thing that an automation does, stepped once a frame until it is done. `Cleanup` returns it to how it was made,
/// so that a list of steps can be run again.
class IAutomationStep : public Object {
public:
    virtual bool IsDone() const = 0;
    virtual void Initialize() = 0;
    virtual void Cleanup() = 0;
    /// With the frame's unscaled time, in seconds.
    virtual void Update(float unscaledDeltaTime) = 0;
};

}  // namespace zemlin
