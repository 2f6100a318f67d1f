#include "track/theme/LogicAssetsManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(LogicAssetsManager);

void LogicAssetsManager::Describe(TypeBuilder<LogicAssetsManager>& type) {
    type.Base<SingletonComponentBase>();
}

// TODO(track): spawn the authored logic template from its pool
Ref<Transform> LogicAssetsManager::SpawnEnvironmentSegmentLogic(EnvironmentType /*type*/,
                                                                EnvironmentSequence /*sequence*/) {
    return {};
}

}  // namespace zemlin
