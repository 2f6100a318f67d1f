#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/runtime/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/motion/SmoothDampers.h"
#include "run/states/InGameState.h"
#include "run/states/PogostickStateSettings.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace zemlin {

/// The pogo stick: one long, high jump along the track, with rows of coins along its arc and a pickup at the landing.
/// A swipe down ends it early in a roll.
class PogostickState : public InGameState {
public:
    explicit PogostickState(int id);

    void RegisterStartHandler(Callback<> handler) { _startHandlers.push_back(std::move(handler)); }
    void NotifyOnStart();
    void NotifyHangtime() { OnHangtime.Raise(); }
    void NotifyOnStop() { OnStop.Raise(); }

    /// Each pickup of the list as often as its power-up's spawn probability, so that a uniform draw is weighted.
    static std::vector<PickupType> MakeWeightedList(const std::vector<PickupWeight>& pickupList);
    /// The world z of each coin row, ahead of a runner at `runnerZ`.
    static std::vector<float> CoinRowPositions(const PogostickStateSettings& settings, float runnerZ);

    /// Where the runner was when the ride began, in game positions.
    Vec3 StartGamePosition() const { return _startGamePosition; }

    void Enter(State& from) override;
    void OnUpdate() override;
    void Leave(State& to) override;
    void HandleSwipe(SwipeDir swipeDir) override;

    Event<> OnStart;
    Event<> OnHangtime;
    Event<> OnStop;

private:
    /// Units past where the runner left the ride before the origin may move again and the landing pickup goes.
    static constexpr float LaneFreeDistanceAfterLanding = 100;
    static constexpr float CameraFollowShare = 0.75f;  ///< Of the runner's x that the camera follows.
    /// Units past the landing, at the slowest run speed and scaled with it, that are cleared of obstacles: about a
    /// second of running. Below about 30 a barrier just past the landing can't be dodged.
    static constexpr float LandingClearDistance = 120;
    /// Of what spans the track, over the bound: units behind the camera that are left out of the picture, as for a
    /// flight's climb.
    static constexpr float ClearBehindCamera = 10;
    /// Points along the bound at which its height is sampled: one every 8 units.
    static constexpr int TrainCheckSteps = 100;

    /// Hands her back to running, rolling when she dives out of the bound.
    void EndPogo(bool roll);
    /// What she is inside as the bound ends, or meets before she is down, she passes through.
    void LetHerThrough() const;
    void FollowWithCamera(float ratio);
    /// The bound rises through and comes down through what spans the track, as high as the station roofs: from behind
    /// the camera to the landing, all of it from the bound's start, so that nothing goes later in view.
    void KeepBoundClear() const;
    /// The runner's height above the track at that share of the bound.
    float BoundHeight(float ratio) const;
    float LandingWorldZ() const;
    /// Three coins across the lanes at that world z, on the jump's curve at that share of its length.
    void SpawnCoinRow(float worldZ, float ratio);
    /// Hides the obstacles that reach over the landing into the stretch just past it, and those that stand taller
    /// than the bound where it comes down over them; the rest stays.
    void ClearLanding(float landingGamePositionZ);
    /// Whether a logic object of the track stands where she comes down past the bound's top, taller than the bound
    /// over it, or reaches past the landing towards `clearToZ`, by its solid colliders or else its place. Trains short
    /// of the landing are left to the train clearing.
    bool IsInTheLandingsWay(Transform& logic, float comingDownZ, float landingZ, float clearToZ) const;
    void SpawnPickup(float endGamePositionZ);
    /// Gives the landing's spawn point back to the pickup manager if it is still out.
    void ReturnLandingSpawnPoint();
    static Routine ReleaseAfterLanding(float leftAtZ);
    /// After the landing, what lies between the camera and `landingWorldZ` (the landing, or just ahead of her after a
    /// dive) stays out of the picture until the camera, coming down behind the runner, has passed it, or the run has
    /// stopped.
    static Routine ClearUntilTheCameraHasLanded(float landingWorldZ);

    PogostickStateSettings& _settings;
    std::vector<PickupType> _pickupWeightedList;
    std::vector<Callback<>> _startHandlers;
    Vec3 _startGamePosition;
    float _endGamePositionZ = 0;
    bool _reachedHangtime = false;
    Ref<SceneObject> _landingSpawnPoint;
    std::optional<SmoothDampFloat> _smoothCameraX;
    Vec3 _cameraPositionStart;
    Vec3 _cameraTargetStartOffset;  ///< The camera's position less its target, at the start of the jump.
};

}  // namespace zemlin
