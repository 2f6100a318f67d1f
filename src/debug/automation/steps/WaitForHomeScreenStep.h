#pragma once

#include "debug/automation/AutomationStep.h"

namespace zemlin {

/// Done once the front screen is on top.
class WaitForHomeScreenStep : public AutomationStep {
public:
    void Update(float unscaledDeltaTime) override;
};

}  // namespace zemlin
