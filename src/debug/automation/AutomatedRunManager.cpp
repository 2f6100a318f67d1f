/*
 * Describes the unattended-play settings to the reflection system, on top of the singleton base,
 * so that a scene can supply them.
 */
#include "debug/automation/AutomatedRunManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(AutomatedRunManager);

void AutomatedRunManager::Describe(TypeBuilder<AutomatedRunManager>& type) {
    // The strings are independent of the member names: renaming a member leaves its described name
    // as it was until the string is changed too.
    type.Base<SingletonComponentBase>()
        .Field("_gameAutoStartCount", &AutomatedRunManager::_gameAutoStartCount)
        .Field("_gameAutoRestartDelay", &AutomatedRunManager::_gameAutoRestartDelay)
        .Field("_gameAutoReviveCount", &AutomatedRunManager::_gameAutoReviveCount)
        .Field("_hitsEnabledDelayedSeconds", &AutomatedRunManager::_hitsEnabledDelayedSeconds)
        .Field("_enableBenchmarking", &AutomatedRunManager::_enableBenchmarking)
        .Field("_numberOfFakeEvents", &AutomatedRunManager::_numberOfFakeEvents)
        .Field("_flushDelay", &AutomatedRunManager::_flushDelay)
        .Field("_editorEnabledEventTesting", &AutomatedRunManager::_editorEnabledEventTesting);
}

}  // namespace zemlin
