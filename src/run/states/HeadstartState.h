#pragma once

#include <array>
#include <vector>

#include "engine/runtime/Ref.h"
#include "run/states/FlyingState.h"
#include "run/states/HeadstartStateSettings.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace zemlin {

/// The head start: a fast flight that the player can extend twice with further head starts, each faster, longer and
/// higher, until 90 % of the level flight. Three different pickups wait across the lanes at the landing.
class HeadstartState : public FlyingState {
public:
    static constexpr float ChangeHeightSpeed = 50;  ///< Units a second that a turbo tier climbs.
    static constexpr int LandingPickupCount = 3;

    explicit HeadstartState(int id);

    int TurboHeadstart() const { return _turboHeadstart; }
    /// Asks for the next tier; ignored once the turbo is off.
    void ActivateLongHeadstart();
    void ResetTurboHeadstart();
    /// Three different pickups of the settings' list, one for each lane; none when the list has fewer than three.
    static std::vector<PickupType> DrawLandingPickups(const std::vector<PickupType>& pickupTypes);

    void Enter(State& from) override;
    void Leave(State& to) override;

    Event<> OnActivateTurboHeadstart;
    Event<> OnDeactivateTurboHeadstart;
    Event<> OnHidTurboHeadstartButtons;

protected:
    zemlin::UpgradeType UpgradeType() const override { return UpgradeType::headstart2000; }
    void UpdateFlying(float remainingRatio) override;
    float GetFlyHeight() override;
    float GetFlyingSpeed() override;

private:
    static constexpr float HideButtonsRatio = 0.8f;  ///< Of the level flight.
    static constexpr float TurboEndRatio = 0.9f;

    void PlacePickups(float gamePositionZ);
    void DeactivateSpawnPoints();
    /// Units above the track of the flight's current tier.
    float TierHeight() const;
    void ApplyLongHeadstart();
    void TweenFieldOfView(float target);
    /// Degrees above the running view that a speed board keeps while it runs.
    static float SpeedBoardFieldOfViewIncrease(const Game& game);

    HeadstartStateSettings& _headstartSettings;
    bool _activateTurboHeadstart = false;
    bool _deactivateTurboHeadstart = false;
    int _turboHeadstart = 0;
    /// The landing's pickups, one for each lane, made once.
    std::array<Ref<SceneObject>, LandingPickupCount> _spawnPoints;
};

}  // namespace zemlin
