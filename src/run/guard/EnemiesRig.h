#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
}

namespace zemlin {

/// On the spawned guard-and-dog model: their two clip players.
class EnemiesRig : public Component {
public:
    static void Describe(TypeBuilder<EnemiesRig>& type);

    Ref<ClipPlayer> GuardAnimation() const { return _guardAnimation; }
    Ref<ClipPlayer> DogAnimation() const { return _dogAnimation; }

private:
    Ref<ClipPlayer> _guardAnimation;
    Ref<ClipPlayer> _dogAnimation;
};

}  // namespace zemlin
