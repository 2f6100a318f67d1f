#pragma once

#include "track/objects/placeholders/PlaceholderLifecycle.h"

namespace zemlin {

/// Spawns once when its object starts, and the lifecycles of this kind inside what it spawned do the same. What it
/// spawns stays.
class SpawnOnceOnStartPlaceholderLifecycle : public PlaceholderLifecycle {
public:
    static void Describe(TypeBuilder<SpawnOnceOnStartPlaceholderLifecycle>& type);

private:
    void WhenStarted() override;

    void SpawnOnce();
};

}  // namespace zemlin
