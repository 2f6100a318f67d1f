#pragma once

#include <optional>
#include <vector>

#include "data/catalogues/ActivePowerup.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/math/Vectors.h"
#include "foundation/motion/SmoothDampers.h"
#include "run/states/FlyingStateSettings.h"
#include "run/states/InGameState.h"

namespace zemlin {

/// A flight above the track, for a head start or a jetpack: a climb over a short stretch, then level flight at a
/// fixed height, with lane changes but no jumps, rolls or crashes, down to a landing that the route builder prepares.
/// The landing lies on a multiple of 180 past the flight's natural end, or at the end of the last section laid, if
/// that is further; a flight lengthened by more than 4 s goes faster instead.
class FlyingState : public InGameState {
public:
    /// Seconds that a far landing may add to a flight before the flight speeds up.
    static constexpr float MaxJetpackFlightDurationIncreaseSeconds = 4.0f;
    /// Of the runner's sideways movement that the camera follows in flight.
    static constexpr float CameraFollowShare = 0.9f;

    explicit FlyingState(int id);

    static zemlin::FlyingStateSettings& FlyingStateSettings();
    int TargetGamePositionZ() const { return _targetGamePositionZ; }

    void RegisterStartHandler(Callback<> handler) { _startHandlers.push_back(std::move(handler)); }
    void NotifyOnStop() { OnStop.Raise(); }

    float GetTotalRemainingRatio() const;
    float GetRatioRemainingForFlyAhead() const;
    float GetRatioRemainingForFlying() const;
    /// Seconds of level flight.
    float GetFlyingDuration() const;

    void Enter(State& from) override;
    void OnUpdate() override;
    void Leave(State& to) override;
    void HandleSwipe(SwipeDir swipeDir) override;

    Event<> OnStart;
    Event<> OnStop;
    Event<> OnFlyAheadStart;
    Event<float /*flyAheadRatio*/> OnFlyAheadUpdate;

protected:
    /// The power-up whose duration sets the flight.
    virtual zemlin::UpgradeType UpgradeType() const = 0;
    virtual void UpdateFlying(float remainingRatio);
    virtual float GetFlyHeight();
    virtual float GetFlyingSpeed() = 0;

    /// Where the runner stands over that lateral route coordinate at that game z, on the ground.
    static Vec3 RoutePosition(float x, float z);
    /// Has the builder of the runner's route lay the empty landing section there.
    static void EnqueueLandingSection(int gamePositionZ);
    /// The game z of the first chunk boundary at or past that one; landings lie on them.
    static int RoundUpToChunkBoundary(float gamePositionZ);
    float RunnerZ() const;

    zemlin::FlyingStateSettings& _settings;
    float _flyAheadDistance = 0;
    float _speedPositionAdjustment = 0;
    float _startGamePositionZ = 0;
    int _targetGamePositionZ = 0;

private:
    /// Has what spans the track leave the climb's stretch out of the picture.
    void KeepClimbClear() const;
    void FlyAhead(float ratio);
    /// The camera's x, following the runner's with a lag.
    float FollowWithCameraX(float runnerX);

    std::vector<Callback<>> _startHandlers;
    Shared<ActivePowerup> _powerup;
    float _startY = 0;

    Vec3 _startCameraOffset;
    float _startCameraAimOffset = 0;
    Vec3 _cameraPositionStart;
    Vec3 _cameraTargetStart;
    std::optional<SmoothDampFloat> _smoothCameraX;
    bool _hasExploded = false;
};

}  // namespace zemlin
