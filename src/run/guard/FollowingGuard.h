#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The guard and the dog that chase the runner.
// TODO(run): chase, close in on stumbles, catch
class FollowingGuard : public Component {
public:
    /// The scene's; none before it is loaded.
    static Ref<FollowingGuard> Instance() {
        // TODO(run): found in the scene once
        return Scene::FindFirst<FollowingGuard>();
    }

    /// Comes close behind the runner.
    void CatchUp() {
        // TODO(run): run up to the runner
    }
    /// Falls back to its usual distance.
    void ResetCatchUp() {
        // TODO(run): drop back
    }
};

}  // namespace zemlin
