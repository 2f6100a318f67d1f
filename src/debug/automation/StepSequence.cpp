/*
 * Plays the steps in order by an index that Update moves forward and Initialize sets back to zero.
 */
#include "debug/automation/StepSequence.h"

namespace zemlin {

void StepSequence::Initialize() {
    for (const Shared<IAutomationStep>& step : _steps) {
        step->Initialize();
    }
    _currentStepIndex = 0;
}

void StepSequence::Cleanup() {
    for (const Shared<IAutomationStep>& step : _steps) {
        step->Cleanup();
    }
}

void StepSequence::Update(float unscaledDeltaTime) {
    if (IsDone()) {
        return;
    }
    if (_steps[static_cast<std::size_t>(_currentStepIndex)]->IsDone()) {
        ++_currentStepIndex;
    }
    // The last step is not done here, so the step just passed was an earlier one and the index
    // stays in range.
    _steps[static_cast<std::size_t>(_currentStepIndex)]->Update(unscaledDeltaTime);
}

}  // namespace zemlin
