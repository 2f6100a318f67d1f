#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The runner.
// TODO(run): running, jumping, rolling, changing lanes and crashing
class Character : public Component {
public:
    /// The scene's; none before it is loaded.
    static Ref<Character> Instance();

    /// Along the whole track, unmoved by the floating origin.
    Vec3 GamePosition() const { return _gamePosition; }
    /// Places the runner there in the world and remembers it.
    void SetGamePosition(Vec3 gamePosition);

private:
    Vec3 _gamePosition;
};

}  // namespace zemlin
