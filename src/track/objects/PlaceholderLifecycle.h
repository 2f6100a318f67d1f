#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Decides when its placeholder spawns what it stands for.
// TODO(track): initialise once, let the provider choose, and spawn the placeholder's instances
class PlaceholderLifecycle : public Component {
public:
    static void Describe(TypeBuilder<PlaceholderLifecycle>& type);

    /// Lets the template provider choose, and spawns the placeholder's instances.
    void Spawn() {}
};

}  // namespace zemlin
