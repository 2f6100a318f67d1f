/*
 * Links the provider and the placeholder found on the same object and passes each request on to
 * them. The public calls initialise first, so they work even before `WhenCreated` has run. A
 * missing placeholder turns them into no-ops, and spawning needs the provider too.
 */
#include "track/objects/placeholders/PlaceholderLifecycle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/placeholders/Placeholder.h"
#include "track/objects/placeholders/PlaceholderPrefabProviderBase.h"

namespace zemlin {

ENGINE_REGISTER(PlaceholderLifecycle);

void PlaceholderLifecycle::Describe(TypeBuilder<PlaceholderLifecycle>& type) {
    type.Base<Component>();
}

void PlaceholderLifecycle::InitializeCheck() {
    if (_initialized) {
        return;
    }
    // Marked first: initialising may despawn, which comes back here.
    _initialized = true;
    Initialize();
}

void PlaceholderLifecycle::Initialize() {
    _prefabProvider = Owner().Get<PlaceholderPrefabProviderBase>();
    _placeholder = Owner().Get<zemlin::Placeholder>();
    if (_placeholder && _placeholder->HasSpawnedInstances()) {
        _placeholder->DespawnInstances();
    }
}

void PlaceholderLifecycle::Spawn() {
    InitializeCheck();
    if (!_prefabProvider || !_placeholder) {
        return;
    }
    // Must precede the spawn, which reads the list that this call refills. It runs even if the
    // placeholder still holds instances and then spawns nothing.
    _prefabProvider->Evaluate();
    _placeholder->SpawnInstances(*_prefabProvider);
}

void PlaceholderLifecycle::Despawn() {
    InitializeCheck();
    // Virtual, so a derived lifecycle can undo its own state here.
    DespawnInstances();
}

void PlaceholderLifecycle::DespawnInstances() {
    if (_placeholder) {
        _placeholder->DespawnInstances();
    }
}

void PlaceholderLifecycle::Activate() {
    InitializeCheck();
    if (_placeholder) {
        _placeholder->Activate();
    }
}

void PlaceholderLifecycle::Deactivate() {
    InitializeCheck();
    if (_placeholder) {
        _placeholder->Deactivate();
    }
}

}  // namespace zemlin
