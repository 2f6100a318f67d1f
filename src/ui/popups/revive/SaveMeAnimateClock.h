#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// The face of the revive offer's clock: a radially filled sprite that empties as the time to answer runs out.
class SaveMeAnimateClock : public Component {
public:
    static void Describe(TypeBuilder<SaveMeAnimateClock>& type);

    /// 1 is a full face, 0 an empty one.
    void FillSpriteAmount(float amount);

    Ref<Sprite> clockSprite;
};

}  // namespace zemlin
