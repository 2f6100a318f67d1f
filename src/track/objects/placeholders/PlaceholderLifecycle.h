#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class Placeholder;
class PlaceholderPrefabProviderBase;

/// Says when the placeholder on its object spawns and despawns. This base does so only when asked: coins, pickup
/// spawn points, the guard and moving cars ask.
class PlaceholderLifecycle : public Component {
public:
    static void Describe(TypeBuilder<PlaceholderLifecycle>& type);

    virtual void InitializeCheck();
    Ref<zemlin::Placeholder> Placeholder() {
        InitializeCheck();
        return _placeholder;
    }

    /// Has the provider choose, then the placeholder spawn what it chose.
    void Spawn();
    void Despawn();
    void Activate();
    void Deactivate();

protected:
    void WhenCreated() override { InitializeCheck(); }

    /// Empties a placeholder that came back from a pool with instances left in it.
    virtual void Initialize();
    virtual void DespawnInstances();

    Ref<PlaceholderPrefabProviderBase> _prefabProvider;
    Ref<zemlin::Placeholder> _placeholder;

private:
    bool _initialized = false;
};

}  // namespace zemlin
