#pragma once

#include "debug/automation/steps/WaitForSecondsStep.h"

namespace zemlin {

/// Keeps a run going for that many seconds: starts one whenever none is under way, so a run that ends early is
/// followed by another, and every frame counts towards the time.
class StartGameAndWaitStep : public WaitForSecondsStep {
public:
    using WaitForSecondsStep::WaitForSecondsStep;

    void Update(float unscaledDeltaTime) override;
};

}  // namespace zemlin
