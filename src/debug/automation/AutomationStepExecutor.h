#pragma once

#include <string>
#include <vector>

#include "debug/automation/IAutomationStepExecutor.h"
#include "debug/automation/StepSequence.h"

namespace zemlin {

/// Runs a list of steps, one after another. It needs at least one.
class AutomationStepExecutor : public IAutomationStepExecutor {
public:
    explicit AutomationStepExecutor(std::vector<Shared<IAutomationStep>> steps) : _steps(std::move(steps)) {}

    bool IsDone() const override { return _steps.IsDone(); }
    float ElapsedDuration() const override;
    /// Whoever starts it asks the player first, with `ConfirmationMessage`.
    virtual bool RequiresConfirmation() const { return false; }
    virtual std::string ConfirmationMessage() const { return ""; }
    void Initialize() override { _steps.Initialize(); }
    void StartExecution() override;
    void Terminate() override { _steps.Cleanup(); }
    void Update(float unscaledDeltaTime) override { _steps.Update(unscaledDeltaTime); }

    const std::vector<Shared<IAutomationStep>>& Steps() const { return _steps.Steps(); }

private:
    StepSequence _steps;
    float _startTime = 0;  ///< Real seconds since the program started.
};

}  // namespace zemlin
