/*
 * Spawns a placeholder's content at one of two moments, chosen by _spawnOnceOnStart: when the
 * object starts, or when its selector performs a selection. Both go through the three-flag
 * SpawnInstances, which decides whether to spawn at all before the provider evaluates and the
 * overload taking a provider does the work. The track object's events then activate and deactivate
 * the placeholder, and deactivation also despawns content that came from a selection.
 */
#include "track/objects/placeholders/SelectionPlaceholderLifecycle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/TrackObject.h"
#include "track/objects/placeholders/Placeholder.h"
#include "track/objects/placeholders/PlaceholderPrefabProviderBase.h"
#include "track/selectors/Selector.h"

namespace zemlin {

ENGINE_REGISTER(SelectionPlaceholderLifecycle);

void SelectionPlaceholderLifecycle::Describe(TypeBuilder<SelectionPlaceholderLifecycle>& type) {
    type.Base<PlaceholderLifecycle>()
        .Field("_spawnOnceOnStart", &SelectionPlaceholderLifecycle::_spawnOnceOnStart)
        .Field("_spawnProbability", &SelectionPlaceholderLifecycle::_spawnProbability)
        .Field("_locatedInIntro", &SelectionPlaceholderLifecycle::_locatedInIntro)
        .Field("_dontSpawnInIntro", &SelectionPlaceholderLifecycle::_dontSpawnInIntro);
}

void SelectionPlaceholderLifecycle::Initialize() {
    PlaceholderLifecycle::Initialize();
    _selector = Owner().Get<Selector>();
    // Selector and track object are both optional; without one, its events simply never reach this
    // lifecycle. WhenDestroyed removes the same handlers from the same two references.
    if (_selector) {
        _selector->PerformingSelection.Add(this, &SelectionPlaceholderLifecycle::Selector_PerformingSelection);
    }
    _trackObject = Owner().Get<TrackObject>();
    if (_trackObject) {
        _trackObject->OnActivate.Add(this, &SelectionPlaceholderLifecycle::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Add(this, &SelectionPlaceholderLifecycle::TrackObject_OnDeactivate);
    }
}

void SelectionPlaceholderLifecycle::WhenDestroyed() {
    if (_selector) {
        _selector->PerformingSelection.Remove(this, &SelectionPlaceholderLifecycle::Selector_PerformingSelection);
    }
    if (_trackObject) {
        _trackObject->OnActivate.Remove(this, &SelectionPlaceholderLifecycle::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Remove(this, &SelectionPlaceholderLifecycle::TrackObject_OnDeactivate);
    }
}

void SelectionPlaceholderLifecycle::WhenStarted() {
    if (_spawnOnceOnStart) {
        SpawnInstances(true, true, _locatedInIntro);
    }
}

void SelectionPlaceholderLifecycle::Selector_PerformingSelection(std::vector<Ref<Selector>>& subSelectors) {
    // The handler is subscribed in both modes, so content spawned at start is kept from being
    // spawned again here.
    if (_spawnOnceOnStart) {
        return;
    }
    SpawnInstances(false, false, false);
    // Hands the spawned selectors back through the caller's list. Nested lifecycles were not
    // filled above, as the first flag is false. This step runs even when the draw decided against
    // spawning.
    GetSpawnedObjects(subSelectors);
}

void SelectionPlaceholderLifecycle::SpawnInstances(bool spawnInChildrenLifecycles, bool spawningOnStart,
                                                   bool locatedInIntro) {
    InitializeCheck();
    // Checked before the draw, so a placeholder held back in the intro takes no number from the
    // shared random sequence.
    if (locatedInIntro && _dontSpawnInIntro) {
        return;
    }
    // With a probability of 0.3, a draw of 0.5 returns here, while 0.2 or exactly 0.3 goes on to
    // spawn.
    if (_spawnProbability < SharedRandom().Unit()) {
        return;
    }
    if (!_prefabProvider || !_placeholder) {
        return;
    }
    _prefabProvider->Evaluate();
    SpawnInstances(*_prefabProvider, spawnInChildrenLifecycles, spawningOnStart, locatedInIntro);
}

void SelectionPlaceholderLifecycle::SpawnInstances(PlaceholderPrefabProviderBase& provider,
                                                   bool spawnInChildrenLifecycles, bool spawningOnStart,
                                                   bool locatedInIntro) {
    _placeholder->SpawnInstances(provider);
    if (!spawnInChildrenLifecycles) {
        return;
    }
    // Collected after the spawn, so that lifecycles inside the new content are in the list,
    // inactive ones included.
    const std::vector<Ref<SelectionPlaceholderLifecycle>> below =
        Owner().GetAll<SelectionPlaceholderLifecycle>(Reach::Subtree, Inactive::Include);
    for (const Ref<SelectionPlaceholderLifecycle>& lifecycle : below) {
        // The subtree search can return this lifecycle as well; without the test it would call
        // itself without end.
        if (lifecycle && lifecycle.Get() != this) {
            lifecycle->SpawnInstances(true, spawningOnStart, locatedInIntro);
        }
    }
}

void SelectionPlaceholderLifecycle::GetSpawnedObjects(std::vector<Ref<Selector>>& selectors) {
    _placeholder->GetSpawnedObjects(selectors);
}

void SelectionPlaceholderLifecycle::TrackObject_OnActivate() {
    InitializeCheck();
    _placeholder->Activate();
}

void SelectionPlaceholderLifecycle::TrackObject_OnDeactivate() {
    InitializeCheck();
    _placeholder->Deactivate();
    // Content spawned at start has to outlive this, since no later selection would bring it back.
    if (!_spawnOnceOnStart) {
        Despawn();
    }
}

}  // namespace zemlin
