#pragma once

#include <deque>

#include "foundation/singletons/SingletonComponent.h"
#include "track/environment/EnvironmentKind.h"

namespace zemlin {

class Route;

/// Places the theme's transition pieces at the seams between environment kinds of the default route, and takes them
/// away once the runner is past.
class EnvironmentTransitionController : public SingletonComponent<EnvironmentTransitionController> {
public:
    static void Describe(TypeBuilder<EnvironmentTransitionController>& type);

    /// World units behind the runner at which a piece goes.
    static constexpr float DespawnDistanceBehind = 170;

    const std::deque<Ref<Transform>>& SpawnedTransitions() const { return _spawnedTransitions; }

private:
    void SubclassInitialize() override;
    void WhenDestroyed() override;
    void LateInFrame() override;

    void OnEnvironmentSegmentSpawned(EnvironmentKind kind, int z, Route& route);
    void OnGameEnded();
    void Place(Ref<Transform> prefab, int z);
    void RemoveFirst();

    EnvironmentKind _lastEnvironmentKind;
    std::deque<Ref<Transform>> _spawnedTransitions;
};

}  // namespace zemlin
