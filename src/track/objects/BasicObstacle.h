#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

ENGINE_ENUM(BasicObstacleType, LightSignal, Bush, BushMix, BushAndPowerbox, Dumpster);

/// A small obstacle beside or on the track, as the chunk's author described it.
class BasicObstacle : public Component {
public:
    static void Describe(TypeBuilder<BasicObstacle>& type);

    BasicObstacleType ObstacleType() const { return _obstacleType; }
    bool WithCoins() const { return _withCoins; }

    /// A signal never carries coins.
    void Validate();

private:
    void WhenCreated() override { Validate(); }

    BasicObstacleType _obstacleType = BasicObstacleType::LightSignal;
    bool _withCoins = false;
};

}  // namespace zemlin
