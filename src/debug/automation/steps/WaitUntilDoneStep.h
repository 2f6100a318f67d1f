#pragma once

#include "debug/automation/AutomationStep.h"

namespace zemlin {

/// Waits until something outside the automation ends it.
class WaitUntilDoneStep : public AutomationStep {
public:
    void MarkAsDone() { SetIsDone(true); }
    void Update(float) override {}
};

}  // namespace zemlin
