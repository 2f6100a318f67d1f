#pragma once

#include <vector>

#include "track/objects/placeholders/PlaceholderLifecycle.h"

namespace zemlin {

class Selector;
class TrackObject;

/// Spawns when the route builder selects at the selector on its object, or once when the object starts, and
/// despawns when the chunk lets go of its track object. Spawning also fills the selection lifecycles inside the new
/// content when asked, each drawing its own chance.
class SelectionPlaceholderLifecycle : public PlaceholderLifecycle {
public:
    static void Describe(TypeBuilder<SelectionPlaceholderLifecycle>& type);

    bool SpawnOnceOnStart() const { return _spawnOnceOnStart; }
    float SpawnProbability() const { return _spawnProbability; }

    /// Draws the chance, has the provider choose, and spawns.
    void SpawnInstances(bool spawnInChildrenLifecycles, bool spawningOnStart, bool locatedInIntro);

protected:
    void Initialize() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    virtual void SpawnInstances(PlaceholderPrefabProviderBase& provider, bool spawnInChildrenLifecycles,
                                bool spawningOnStart, bool locatedInIntro);
    virtual void GetSpawnedObjects(std::vector<Ref<Selector>>& selectors);
    virtual void TrackObject_OnActivate();
    virtual void TrackObject_OnDeactivate();

private:
    void Selector_PerformingSelection(std::vector<Ref<Selector>>& subSelectors);

    bool _spawnOnceOnStart = false;
    float _spawnProbability = 1;  ///< 0 to 1. At 0 it spawns only on a draw of exactly 0.
    bool _locatedInIntro = false;
    bool _dontSpawnInIntro = false;
    Ref<Selector> _selector;
    Ref<TrackObject> _trackObject;
};

}  // namespace zemlin
