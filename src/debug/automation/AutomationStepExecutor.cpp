/*
 * Times an automation in real seconds: the start is stored once and subtracted on request.
 */
#include "debug/automation/AutomationStepExecutor.h"

#include "engine/scene/Time.h"

namespace zemlin {

float AutomationStepExecutor::ElapsedDuration() const {
    return Time::Real() - _startTime;
}

void AutomationStepExecutor::StartExecution() {
    _startTime = Time::Real();
}

}  // namespace zemlin
