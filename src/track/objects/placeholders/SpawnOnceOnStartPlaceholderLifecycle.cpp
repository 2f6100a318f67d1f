/*
 * Evaluates the provider, spawns its templates and then asks each lifecycle of the same kind below
 * this object to do likewise, so nested placeholders fill from the outside in.
 */
#include "track/objects/placeholders/SpawnOnceOnStartPlaceholderLifecycle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/placeholders/Placeholder.h"
#include "track/objects/placeholders/PlaceholderPrefabProviderBase.h"

namespace zemlin {

ENGINE_REGISTER(SpawnOnceOnStartPlaceholderLifecycle);

void SpawnOnceOnStartPlaceholderLifecycle::Describe(TypeBuilder<SpawnOnceOnStartPlaceholderLifecycle>& type) {
    type.Base<PlaceholderLifecycle>();
}

void SpawnOnceOnStartPlaceholderLifecycle::WhenStarted() {
    SpawnOnce();
}

void SpawnOnceOnStartPlaceholderLifecycle::SpawnOnce() {
    InitializeCheck();
    if (!_prefabProvider || !_placeholder) {
        return;
    }
    _prefabProvider->Evaluate();
    // A nested lifecycle can be reached by an ancestor's call and again by its own WhenStarted;
    // whichever comes second stops here, without descending again. If the first spawned nothing,
    // the second tries again.
    if (_placeholder->HasSpawnedInstances()) {
        return;
    }
    _placeholder->SpawnInstances(*_prefabProvider);
    const std::vector<Ref<SpawnOnceOnStartPlaceholderLifecycle>> below =
        Owner().GetAll<SpawnOnceOnStartPlaceholderLifecycle>(Reach::Subtree, Inactive::Include);
    for (const Ref<SpawnOnceOnStartPlaceholderLifecycle>& lifecycle : below) {
        if (lifecycle && lifecycle.Get() != this) {
            lifecycle->SpawnOnce();
        }
    }
}

}  // namespace zemlin
