#pragma once

#include "debug/automation/AutomationStep.h"

namespace zemlin {

/// Done once that many seconds of unscaled frame time have passed.
class WaitForSecondsStep : public AutomationStep {
public:
    explicit WaitForSecondsStep(float durationSeconds) : _durationSeconds(durationSeconds) {}

    void Cleanup() override;
    void Update(float unscaledDeltaTime) override;

    float DurationSeconds() const { return _durationSeconds; }

private:
    float _durationSeconds;
    float _elapsedDurationSeconds = 0;
};

}  // namespace zemlin
