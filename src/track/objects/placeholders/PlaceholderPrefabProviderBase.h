#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class ThemeManager;

/// Says which templates a placeholder spawns, each in the current city's version.
class PlaceholderPrefabProviderBase : public Component {
public:
    static void Describe(TypeBuilder<PlaceholderPrefabProviderBase>& type);

    virtual int PrefabCount() const = 0;
    void InitializeCheck();
    /// Fills `PrefabsToSpawn`.
    virtual void Evaluate() = 0;
    virtual Ref<Transform> GetPrefab(int index) const = 0;

    const std::vector<Ref<Transform>>& PrefabsToSpawn() const { return _prefabsToSpawn; }

    /// The current city's own version of the template, or the template itself.
    Ref<Transform> GetThemedPrefab(Ref<Transform> prefab);

protected:
    void WhenCreated() override { InitializeCheck(); }
    virtual void Initialize();

    std::vector<Ref<Transform>> _prefabsToSpawn;

private:
    bool _initialized = false;
    Ref<ThemeManager> _themeManager;
};

}  // namespace zemlin
