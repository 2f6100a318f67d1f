#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace zemlin {

/// The glow that a revive puts on the runner. It sits on the runner, hidden between revives; the revive shows it and
/// plays its clip.
class ReviveFX : public Component {
public:
    static void Describe(TypeBuilder<ReviveFX>& type);

    /// Plays the effect.
    Ref<engine::ClipPlayer> ReviveAnimation;
};

}  // namespace zemlin
