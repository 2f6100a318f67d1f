#pragma once

#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What `AutomationController` runs: initialised at once, started on the next frame, updated every frame after that
/// until it is done, then terminated in the same frame.
class IAutomationStepExecutor : public Object {
public:
    virtual bool IsDone() const = 0;
    /// Real seconds since the start.
    virtual float ElapsedDuration() const = 0;
    virtual void Initialize() = 0;
    virtual void StartExecution() = 0;
    virtual void Update(float unscaledDeltaTime) = 0;
    virtual void Terminate() = 0;
};

}  // namespace zemlin
