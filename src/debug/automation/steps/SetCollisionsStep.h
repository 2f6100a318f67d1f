#pragma once

#include "debug/automation/AutomationStep.h"

namespace zemlin {

/// Lets the runner pass through obstacles and pickups, or makes them solid again; done at once.
class SetCollisionsStep : public AutomationStep {
public:
    explicit SetCollisionsStep(bool enable) : _enable(enable) {}

    /// Whether the runner meets what hurts it and what it picks up.
    static void SetRunnerCollisions(bool enable);

    void Update(float unscaledDeltaTime) override;

private:
    bool _enable;
};

}  // namespace zemlin
