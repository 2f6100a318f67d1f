#pragma once

#include <vector>

#include "debug/automation/IAutomationStep.h"
#include "engine/runtime/Shared.h"

namespace zemlin {

/// Steps run one after another, one update a frame; what an executor and a compound step share.
class StepSequence {
public:
    explicit StepSequence(std::vector<Shared<IAutomationStep>> steps) : _steps(std::move(steps)) {}

    /// The last step's; true when there are none.
    bool IsDone() const { return _steps.empty() || _steps.back()->IsDone(); }
    /// Every step, and the first made current.
    void Initialize();
    void Cleanup();
    /// Moves past a finished step, at most one a frame, and updates the current one with this frame's time.
    void Update(float unscaledDeltaTime);

    const std::vector<Shared<IAutomationStep>>& Steps() const { return _steps; }

private:
    std::vector<Shared<IAutomationStep>> _steps;
    int _currentStepIndex = 0;
};

}  // namespace zemlin
