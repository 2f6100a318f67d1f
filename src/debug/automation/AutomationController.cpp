/*
 * Runs one automation at a time, driven by frames. `StartAutomation` takes and initializes an
 * executor, the next `EachFrame` starts it, and later frames update it until it is done, when it
 * is terminated and dropped. `_executor` being set is what counts as running.
 */
#include "debug/automation/AutomationController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/ScopeExit.h"
#include "engine/scene/Time.h"
#include "foundation/scene/HierarchyUtility.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

ENGINE_REGISTER(AutomationController);

void AutomationController::Describe(TypeBuilder<AutomationController>& type) {
    type.Base<SingletonComponentBase>();
}

bool AutomationController::IsRunning() {
    // `IsInstantiated` comes first, so `Instance` is not called while there is no controller.
    return IsInstantiated() && Instance()->_executor;
}

void AutomationController::SubclassInitialize() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
}

void AutomationController::StartAutomation(Shared<IAutomationStepExecutor> executor) {
    if (_executor) {
        QuexDebug::LogError("Can only run one automation at a time. Cancelling new automation.");
        return;
    }
    _executor = std::move(executor);
    _executor->Initialize();
    _skipInitialFrame = true;
}

void AutomationController::EachFrame() {
    if (!_executor) {
        return;
    }
    if (_skipInitialFrame) {
        _skipInitialFrame = false;
        _executor->StartExecution();
        return;
    }
    // Checked before and after the update: an executor that is already done gets no further
    // update, and one that finishes in this update is terminated in the same frame.
    if (!_executor->IsDone()) {
        _executor->Update(Time::UnscaledDelta());
    }
    if (_executor->IsDone()) {
        // Forgotten even if terminating throws, so that a faulty automation ends once.
        const ScopeExit forget([this] { _executor = nullptr; });
        // `_executor` is still set during this call, so an automation started from within it is
        // refused.
        _executor->Terminate();
    }
}

}  // namespace zemlin
