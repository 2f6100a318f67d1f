#pragma once

#include "debug/automation/IAutomationStep.h"

namespace zemlin {

/// A step that says itself when it is done.
class AutomationStep : public IAutomationStep {
public:
    bool IsDone() const override { return _isDone; }
    void Initialize() override {}
    void Cleanup() override { _isDone = false; }

protected:
    void SetIsDone(bool done) { _isDone = done; }

private:
    bool _isDone = false;
};

}  // namespace zemlin
