#pragma once

#include "debug/automation/IAutomationStep.h"
#include "debug/automation/StepSequence.h"

namespace zemlin {

/// A list of steps that counts as one, and starts again from its first when it is initialised again.
class CompoundAutomationStep : public IAutomationStep {
public:
    explicit CompoundAutomationStep(std::vector<Shared<IAutomationStep>> steps) : _steps(std::move(steps)) {}

    bool IsDone() const override { return _steps.IsDone(); }
    void Initialize() override { _steps.Initialize(); }
    void Cleanup() override { _steps.Cleanup(); }
    void Update(float unscaledDeltaTime) override { _steps.Update(unscaledDeltaTime); }

    const std::vector<Shared<IAutomationStep>>& Steps() const { return _steps.Steps(); }

private:
    StepSequence _steps;
};

}  // namespace zemlin
