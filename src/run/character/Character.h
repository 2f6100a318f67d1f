#pragma once

#include <string>

#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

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

    /// Where the tutorial track brings the runner back to after a crash, as a game z.
    float LastCheckpointGamePositionZ() const { return _lastCheckpointGamePositionZ; }
    void SetLastCheckpointGamePositionZ(float z) { _lastCheckpointGamePositionZ = z; }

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
    int _trackIndex = InitialTrackIndex;
    Vec3 _gamePosition;
    float _lastCheckpointGamePositionZ = 0;
};

}  // namespace zemlin
