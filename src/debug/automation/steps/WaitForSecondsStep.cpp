/*
 * Sums frame times until the duration is reached; a duration of zero ends at the first update.
 */
#include "debug/automation/steps/WaitForSecondsStep.h"

namespace zemlin {

void WaitForSecondsStep::Cleanup() {
    AutomationStep::Cleanup();
    _elapsedDurationSeconds = 0;
}

void WaitForSecondsStep::Update(float unscaledDeltaTime) {
    _elapsedDurationSeconds += unscaledDeltaTime;
    if (_elapsedDurationSeconds >= _durationSeconds) {
        SetIsDone(true);
    }
}

}  // namespace zemlin
