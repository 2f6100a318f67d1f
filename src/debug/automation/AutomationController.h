#pragma once

#include "debug/automation/IAutomationStepExecutor.h"
#include "engine/runtime/Shared.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

/// Plays the game without a player: runs one automation at a time, from its own frame call. Nothing in the game starts
/// one; the debug tools do.
class AutomationController : public SingletonComponent<AutomationController> {
public:
    static void Describe(TypeBuilder<AutomationController>& type);

    /// Whether an automation runs. Never makes the controller.
    static bool IsRunning();

    /// Initialises it at once and starts it on the next frame; refused, with a logged error, while another runs.
    void StartAutomation(Shared<IAutomationStepExecutor> executor);

private:
    void SubclassInitialize() override;
    void EachFrame() override;

    Shared<IAutomationStepExecutor> _executor;
    bool _skipInitialFrame = false;
};

}  // namespace zemlin
