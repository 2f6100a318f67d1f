#pragma once

#include "debug/automation/AutomationStep.h"

namespace zemlin {

/// Waits for the revive offer and gives the player the keys that it costs, one update after it was seen. It presses
/// nothing: whoever runs it decides whether to revive.
class ReviveStep : public AutomationStep {
public:
    void Cleanup() override;
    void Update(float unscaledDeltaTime) override;

private:
    bool _waitFrame = false;
};

}  // namespace zemlin
