#pragma once

#include <cmath>
#include <string>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "foundation/values/Variable.h"

namespace zemlin {

/// The runner: its lane, height, jumps, rolls and falls along the route, its collisions, and the events that tell
/// everybody else what it does.
// TODO(run): move the runner along its route, and collide, stumble and change lanes
class Character : public Component {
public:
    ENGINE_NESTED_ENUM(StumbleType, Normal, Bush, Side);
    ENGINE_NESTED_ENUM(StumbleHorizontalHit, Left, LeftCorner, Center, RightCorner, Right);
    ENGINE_NESTED_ENUM(StumbleVerticalHit, Upper, Middle, Lower);
    ENGINE_NESTED_ENUM(CriticalHitType, Train, Barrier, MovingTrain, None);
    ENGINE_NESTED_ENUM(ObstaclePassType, None, Roll, Jump, JumpHigh);
    ENGINE_NESTED_ENUM(DeathCause, None = 0, RepeatedStumble = 1, CriticalHit = 2, KillSwitch = 3);

    static constexpr int InitialTrackIndex = 1;

    /// The scene's; none before it is loaded.
    static Ref<Character> Instance();

    /// Along the whole track, unmoved by the floating origin.
    Vec3 GamePosition() const { return _gamePosition; }
    /// Places the runner there in the world and remembers it.
    void SetGamePosition(Vec3 gamePosition);

    /// The lane that the runner counts as being in, 0 to 2 from the left; it changes when a lane change completes.
    int TrackIndexCurrent() const { return _trackIndex; }
    void SetTrackIndexCurrent(int trackIndex) { _trackIndex = trackIndex; }

    // What the run states ask of the runner. Until it moves, these answer as a runner standing on the ground.
    // TODO(run): move the runner, slide it between lanes and let it stumble
    void InitForRun() {}
    void Reset() {}
    void Revive() {}
    void ApplyGravity() {}
    void MoveForward() {}
    void MoveWithGravity() {}
    void CheckInAirJump() {}
    void UpdateInAirRunPosition() {}
    void ForceLeaveZemlin() {}
    void Jump() {}
    void Roll() {}
    void ChangeTrackBy(int /*trackDelta*/, float /*duration*/) {}
    void StopStumble() { _isStumbling = false; }
    bool IsStumbling() const { return _isStumbling; }
    float CalculateJumpVerticalSpeed(float jumpHeight) const { return std::sqrt(2 * jumpHeight * gravity); }
    bool IsTeleboard() const { return false; }
    bool IsGliderboard() const { return false; }
    bool KillSwitchEnabled() const { return _killSwitchEnabled; }
    void SetKillSwitchEnabled(bool enabled) { _killSwitchEnabled = enabled; }
    float LastCheckpointGamePositionZ() const { return _lastCheckpointGamePositionZ; }
    void SetLastCheckpointGamePositionZ(float gamePositionZ) { _lastCheckpointGamePositionZ = gamePositionZ; }
    int TrackIndexTarget() const { return _trackIndex; }
    void SetTrackIndexTarget(int trackIndex) { _trackIndex = trackIndex; }
    void SetTrackIndexPosition(float /*trackIndexPosition*/) {}
    void SetTrackMovement(int /*movement*/) {}
    void SetTrackMovementNext(int /*movement*/) {}
    void SetIgnoredMovement(int /*movement*/) {}
    void NotifyOnTutorialMoveBackToCheckPoint(bool movingBack) { OnTutorialMoveBackToCheckPoint.Raise(movingBack); }
    void NotifyOnTutorialStartFromCheckPoint() { OnTutorialStartFromCheckPoint.Raise(); }
    /// Whether the runner's trigger capsule takes part in collisions.
    void SetTriggerColliderEnabled(bool /*enabled*/) {}
    bool TriggerColliderEnabled() const { return true; }

    float verticalSpeed = 0;  ///< Units a second, up.
    float gravity = 200;      ///< Units a second squared.
    Variable<bool> IsGrounded{false};
    bool inAirJump = false;
    bool TransitioningFromHeight = false;
    float LastGroundedY = 0;
    float x = 20;  ///< Across the route: 0, 20 and 40 are the lanes.
    bool StopColliding = false;
    bool ImmuneToCriticalHit = false;
    DeathCause LastDeathCause = DeathCause::None;
    Event<bool /*movingBack*/> OnTutorialMoveBackToCheckPoint;
    Event<> OnTutorialStartFromCheckPoint;

    Event<float /*jumpHeight*/, bool /*willPlaySound*/> OnJump;
    Event<> OnRoll;
    /// The grounded frame after a ground jump over a train.
    Event<> OnJumpOverTrain;
    Event<ObstaclePassType> OnPassedObstacle;
    Event<CriticalHitType> OnCriticalHit;
    Event<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string& /*colliderName*/,
          bool /*safeStumble*/>
        OnStumble;

private:
    bool _isStumbling = false;
    bool _killSwitchEnabled = true;
    float _lastCheckpointGamePositionZ = 0;
    int _trackIndex = InitialTrackIndex;
    Vec3 _gamePosition;
};

}  // namespace zemlin
