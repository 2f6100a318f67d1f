#pragma once

#include <vector>

#include "engine/math/HermiteCurve.h"
#include "engine/scene/Routine.h"
#include "run/states/FlyingState.h"
#include "run/states/JetpackStateSettings.h"

namespace zemlin {

class Coin;

/// The jetpack: a flight at twice the level speed along a trail of coins that wanders between the lanes.
class JetpackState : public FlyingState {
public:
    static constexpr float CoinStayInTrackDistance = 60;  ///< Units that the trail keeps to a lane.
    static constexpr float CoinSpacingInZ = 30;           ///< Units between the trail's coins.

    explicit JetpackState(int id);

    /// The trail's lateral route coordinate over z, from the centre lane, turning at random.
    static HermiteCurve MakeLanePath(float startZ, float endZ, float characterChangeTrackLength);

    void Enter(State& from) override;
    void Leave(State& to) override;

protected:
    zemlin::UpgradeType UpgradeType() const override { return UpgradeType::jetpack; }
    float GetFlyingSpeed() override;

private:
    Routine SpawnCoins(HermiteCurve path, float startZ, float endZ, float height);

    JetpackStateSettings& _jetpackSettings;
    std::vector<Ref<Coin>> _dynamicSpawnedCoins;  ///< The trail's coins, taken off the track when the run ends.
};

}  // namespace zemlin
