#pragma once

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
    ENGINE_NESTED_ENUM(OnChangeTrackDirection, Left, Right);
    ENGINE_NESTED_ENUM(RunPositions, ground, station, train, movingTrain, air);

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

    bool IsJumping() const { return _isJumping; }
    // TODO(run): the runner's falling, rolling and tucked states
    bool IsFalling() const { return false; }
    bool IsRolling() const { return false; }
    bool IsTucked() const { return false; }
    /// Un-squeezes the colliders and ends the roll; called when the roll clip ends.
    // TODO(run): restore the colliders
    void EndRoll() {}
    /// Sets `CurrentRunPosition` from the ground under that runner.
    // TODO(run): cast down for the ground's tag
    void UpdateGroundTag(Character& /*character*/) {}
    /// With super sneakers or a jumper board.
    bool IsJumpingHigher() const;
    bool IsDoubleJumping() const;
    bool IsInLipFlight() const { return __isInLipFlight; }
    void SetIsInLipFlight(bool inLipFlight) { __isInLipFlight = inLipFlight; }
    /// Inside a covered station, whose roof is at `ZemlinMaxY`.
    bool IsInsideZemlin() const { return _isInsideZemlin; }

    /// Units per second upwards that reach that height, or `JumpHeight`.
    float CalculateJumpVerticalSpeed(float jumpHeight) const;
    float CalculateJumpVerticalSpeed() const { return CalculateJumpVerticalSpeed(JumpHeight); }

    Variable<bool> IsGrounded{false};
    /// Height of the ground under or ahead of the runner.
    float LastGroundedY = 0;
    /// Height of a normal jump, in units.
    float JumpHeight = 20;
    /// Top of the last station volume entered, less a margin.
    float ZemlinMaxY = 0;

    /// Units per second, up is positive.
    float verticalSpeed = 0;
    /// Height of a normal jump, in units.
    float jumpHeightNormal = 20;
    /// What the runner runs on.
    RunPositions CurrentRunPosition = RunPositions::ground;

    Event<float /*jumpHeight*/, bool /*willPlaySound*/> OnJump;
    Event<> OnDoubleJump;
    Event<Character&> OnLanding;
    /// The top of a jump, or running off an edge.
    Event<> OnHangtime;
    Event<> OnRevive;
    Event<> OnHitByTrain;
    Event<> OnJumpIfHitByTrain;
    Event<float /*duration*/> OnTutorialMoveBackToCheckPoint;
    Event<> OnTutorialStartFromCheckPoint;
    Event<> OnRoll;
    /// The grounded frame after a ground jump over a train.
    Event<> OnJumpOverTrain;
    Event<ObstaclePassType> OnPassedObstacle;
    Event<CriticalHitType> OnCriticalHit;
    Event<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string& /*colliderName*/,
          bool /*safeStumble*/>
        OnStumble;
    /// The runner rolls under a barrier.
    Event<> OnRollGuard;
    /// A lane change starts.
    Event<OnChangeTrackDirection> OnChangeTrack;

private:
    int _trackIndex = InitialTrackIndex;
    bool _isJumping = false;
    bool __isInLipFlight = false;
    bool _isInsideZemlin = false;
    Vec3 _gamePosition;
};

}  // namespace zemlin
