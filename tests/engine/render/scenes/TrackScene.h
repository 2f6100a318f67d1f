#pragma once

#include "Stage.h"

namespace engine {

/// A stretch of track as heavy as a frame of a run may be: ground, rails, buildings, trains, coins, sparks and a
/// trail under a sky, seen by the run's camera with a theme's bend and fog.
class TrackScene {
public:
    static constexpr Color SKY_TOP{0.2f, 0.55f, 1, 1};
    static constexpr Color SKY_BOTTOM{0.8f, 0.92f, 1, 1};

    /// Laid out from `startZ` on.
    TrackScene(Stage& stage, float startZ = 0);

private:
    void AddCameraAndSky();
    void AddGround();
    void AddBuildings();
    void AddTrainsAndCoins();
    void AddEffects();

    Stage& _stage;
    Vec3 _origin;
};

}  // namespace engine
