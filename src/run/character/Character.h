#pragma once

// The runner. The run states drive it each frame: `ApplyGravity`, then `MoveForward`, which walks its capsule
// controller along the route; swipes reach `Jump`, `Roll` and `ChangeTrackBy`. Its trigger capsule, a child proud of
// the controller in front, at the sides and on top, reports contacts at fixed steps to `OnCharacterTriggerEnter`,
// which tells a bump from a stumble and a stumble from a critical hit by where the two boxes overlap. It decides
// nothing about the run: it raises events, and the run controller turns a second stumble or a critical hit into death.
//
// Positions: the transform stands at a world position; the game position adds the floating origin's offset to z.
// Lanes 0, 1, 2 lie at the lateral route coordinate x = 0, 20, 40, which the route turns into world x = -20, 0, +20.

#include <optional>
#include <string>
#include <unordered_set>

#include "engine/math/Geometry.h"
#include "engine/math/HermiteCurve.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "foundation/values/Variable.h"

namespace engine {
class CapsuleCollider;
class CapsuleController;
class Collider;
}  // namespace engine

namespace zemlin {

class CharacterModel;
class CharacterPickupParticles;
class CharacterRendering;
class CollisionNotifier;
class FollowingGuard;
class Game;
class ReviveFX;
class Route;
class RouteManager;
enum class TrackLane : int;

class Character : public Component {
public:
    static void Describe(TypeBuilder<Character>& type);

    ENGINE_NESTED_ENUM(RunPositions, ground, station, train, movingTrain, air);
    ENGINE_NESTED_ENUM(DeathCause, None, RepeatedStumble, CriticalHit, KillSwitch);
    ENGINE_NESTED_ENUM(OnChangeTrackDirection, Left, Right);
    ENGINE_NESTED_ENUM(StumbleState, Standard, Safe, None);
    ENGINE_NESTED_ENUM(StumbleType, Normal, Bush, Side);
    ENGINE_NESTED_ENUM(StumbleHorizontalHit, Left, LeftCorner, Center, RightCorner, Right);
    ENGINE_NESTED_ENUM(StumbleVerticalHit, Upper, Middle, Lower);
    ENGINE_NESTED_ENUM(CriticalHitType, Train, Barrier, MovingTrain, None);
    ENGINE_NESTED_ENUM(ObstacleType, None, Sides, MinorObstacle, Train, MovingTrain, TrainRamp, BarrierStandard,
                       BarrierJump, BarrierJumpHigh, BarrierRoll, Pillar, Gates, StationPlatform, Blocker, Environment);
    ENGINE_NESTED_ENUM(ObstaclePassType, None, Roll, Jump, JumpHigh);
    ENGINE_NESTED_ENUM(ImpactX, Left, Middle, Right);
    ENGINE_NESTED_ENUM(ImpactY, Upper, Middle, Lower);
    ENGINE_NESTED_ENUM(ImpactZ, Before, Middle, After);

    /// A high jump that follows a curve over game z in place of gravity.
    struct SuperSneakersJump {
        float StartGamePositionZ = 0;
        float Length = 0;
        float EndGamePositionZ = 0;
        float StartGamePositionY = 0;
    };

    using OnStumbleDelegate = Callback<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&, bool>;
    using OnCriticalHitDelegate = Callback<CriticalHitType>;
    using OnHitByTrainDelegate = Callback<>;
    using OnJumpIfHitByTrainDelegate = Callback<>;
    using OnRollGuardDelegate = Callback<>;
    using OnPassedObstacleDelegate = Callback<ObstaclePassType>;
    using OnResetTeleportFXDelegate = Callback<>;

    static constexpr int InitialTrackIndex = 1;
    /// Units of forward travel that a lane change takes, whatever the speed.
    static constexpr float TRACK_SWITCH_SPEED_CONSTANT_DEFAULT = 30;
    static constexpr float TRACK_SWITCH_SPEED_CONSTANT_TELEBORD = 20;
    static constexpr float _HEIGHT_CONSIDERED_IS_ABOVE_ROUTES_GROUND = 20;
    /// Reach of the probes that follow a ramp's rise under and ahead of an airborne runner.
    static constexpr float RampingDistance = 50;

    /// The scene's; none before it is loaded.
    static Ref<Character> Instance();

    // Set-up and the boundaries of a run.
    void Initialize();
    void Reset();
    void InitForRun();
    void Revive();
    void RecreateCharacterModel();

    // Movement, called by the run states.
    void Jump();
    void JumpAdvanced(float jumpHeight, bool willPlaySound, bool willPlayAnimation);
    void CheckInAirJump();
    void Roll();
    void EndRoll();
    void ExpandColliders();
    void ApplyGravity();
    void MoveForward();
    void MoveWithGravity();
    void UpdateInAirRunPosition();
    void UpdateGroundTag(Character& character);
    void LandedOnTrain(engine::Collider& trainCollider);
    void ForceLeaveZemlin();
    /// Places the runner there in the world and remembers it.
    void SetGamePosition(Vec3 gamePosition);
    void CachePositions();
    float CalculateJumpVerticalSpeed(float jumpHeight) const;
    float CalculateJumpVerticalSpeed() const { return CalculateJumpVerticalSpeed(JumpHeight); }
    /// Along flat ground, at that speed.
    float JumpLength(float speed, float jumpHeight) const;
    Routine LaneSwitchJump(Vec3 start, Vec3 end, float jumpHeight, float jumpsPerLaneSwitch);
    void CreateExplosionAtCharactersFeet();
    void ToggleDust(bool active);
    void EnterRoute() { OnEnterRoute.Raise(); }
    void EnterRouteEnd() { OnEnterRouteEnd.Raise(); }
    void ExitRoute() { OnExitRoute.Raise(); }
    void RaiseOnEnterRoute() { OnEnterRoute.Raise(); }
    void RaiseOnEnterRouteEnd() { OnEnterRouteEnd.Raise(); }
    void RaiseExitRoute() { OnExitRoute.Raise(); }
    void ResetAfterRoute(bool isRouteDestructing);
    // What an alternate route tells the runner.
    void AlternateRoute_OnCharacterEntered();
    void AlternateRoute_OnEntrySkipped(bool hasCharacterStartedEntryTransition);
    void AlternateRoute_OnDestructing(Route& route);
    void SetCharacterModelLocalRotation(Quat rotation);
    Quat GetCharacterModelLocalRotation() const;
    void ResetCharacterModelLocalRotation();
    void SetLastCheckpointGamePositionZ(float z) { _lastCheckpointGamePositionZ = z; }
    static TrackLane GetLaneFromIndex(int laneIndex);

    // Lane changes.
    void ChangeTrackBy(int trackDelta, float duration);
    void ChangeTrackBy(int trackDelta);
    void ChangeTrackLeft1() { ChangeTrackBy(-1); }
    void ChangeTrackLeft2() { ChangeTrackBy(-1); }
    void ChangeTrackRight1() { ChangeTrackBy(1); }
    void ChangeTrackRight2() { ChangeTrackBy(1); }
    void ChangeTrackCenter();
    void ChangeTrackTo(int newTrackIndex) { ChangeTrackBy(newTrackIndex - TrackIndexCurrent()); }
    void ForceChangeTrack(int movement, float duration);
    void Teleboard(Vec3 offset);
    int GetTrackX() const;

    // Collisions and stumbles.
    void OnCharacterTriggerEnter(engine::Collider& collider);
    void OnCharacterTriggerExit(engine::Collider& collider);
    void HandleStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit, StumbleVerticalHit verticalHit,
                       const std::string& colliderName, bool safeStumble, bool isCriticalHit);
    void RequestStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit, StumbleVerticalHit verticalHit,
                        const std::string& colliderName);
    void RequestSafeStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit, StumbleVerticalHit verticalHit,
                            const std::string& colliderName);
    void StartStumble(bool safeStumble);
    void StopStumble();
    void NotifyCriticalHit();
    void HitByTrainSequence();
    void SetLastObstacleType(ObstacleType ot);
    void ClearLastObstacleType();
    ImpactX GetObstacleImpactX(const engine::Collider& collider) const;
    ImpactY GetCharacterImpactY(const engine::Collider& collider) const;
    ImpactZ GetObstacleImpactZ(const engine::Collider& collider) const;
    bool EnteredColliderFromBelow(const engine::Collider& collider, bool jumpUpperCollisionRepeated) const;
    static ObstacleType GetObstacleTypeFromTag(std::string_view tag);
    static ObstaclePassType GetPassTypeFromCollider(const engine::Collider& collider);

    // Raising events for others.
    void NotifyOnJump(float jumpHeight, bool willPlaySound) { OnJump.Raise(jumpHeight, willPlaySound); }
    void NotifyOnDoubleJump() { OnDoubleJump.Raise(); }
    void NotifyOnLanding() { OnLanding.Raise(*this); }
    void NotifyOnHangtime() { OnHangtime.Raise(); }
    void NotifyOnRoll() { OnRoll.Raise(); }
    void NotifyOnJumpOverTrain() { OnJumpOverTrain.Raise(); }
    void NotifyOnStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit, StumbleVerticalHit verticalHit,
                         const std::string& colliderName, bool safeStumble) {
        OnStumble.Raise(stumbleType, horizontalHit, verticalHit, colliderName, safeStumble);
    }
    void NotifyOnCriticalHit(CriticalHitType type) { OnCriticalHit.Raise(type); }
    void NotifyOnHitByTrain() { OnHitByTrain.Raise(); }
    void NotifyOnJumpIfHitByTrain() { OnJumpIfHitByTrain.Raise(); }
    void NotifyOnTutorialMoveBackToCheckPoint(float duration) { OnTutorialMoveBackToCheckPoint.Raise(duration); }
    void NotifyOnTutorialStartFromCheckPoint() { OnTutorialStartFromCheckPoint.Raise(); }

    // Lanes.
    int TrackIndexCurrent() const { return _trackIndex; }
    void SetTrackIndexCurrent(int trackIndex);
    int TrackIndexPrevious() const { return _trackIndexPrevious; }
    int TrackIndexTarget() const { return _trackIndexTarget; }
    void SetTrackIndexTarget(int trackIndex) { _trackIndexTarget = trackIndex; }
    float TrackIndexPosition() const { return _trackIndexPosition; }
    void SetTrackIndexPosition(float trackIndexPosition) { _trackIndexPosition = trackIndexPosition; }
    int TrackMovement() const { return _trackMovement; }
    void SetTrackMovement(int movement) { _trackMovement = movement; }
    int TrackMovementNext() const { return _trackMovementNext; }
    void SetTrackMovementNext(int movement) { _trackMovementNext = movement; }
    int IgnoredMovement() const { return _ignoredMovement; }
    void SetIgnoredMovement(int movement) { _ignoredMovement = movement; }
    bool IsChangingTracks() const { return _trackMovement != 0; }

    // Height and motion.
    bool IsJumping() const { return _isJumping; }
    bool IsFalling() const { return _isFalling; }
    bool IsRolling() const { return _isRolling; }
    bool IsTucked() const { return _isTucked; }
    bool IsInLipFlight() const { return _isInLipFlight; }
    void SetIsInLipFlight(bool inLipFlight) { _isInLipFlight = inLipFlight; }
    bool IsJumpingHigher() const;
    bool IsTeleboard() const;
    bool IsDoubleJumping() const;
    bool IsGliderboard() const;
    bool IsVTol() const;
    /// The board power-up is among the run's power-ups: riding, paused by a flight, or ending a crash.
    bool IsBoardRunning() const;
    /// The board broke and its crash sequence is not over yet.
    bool IsBoardEndingItsCrash() const;
    void SetIsJumpingHigher(bool value) { _isJumpingHigher = value; }
    void SetIsTeleboard(bool value) { _isTeleboard = value; }
    void SetIsDoubleJumping(bool value) { _isDoubleJumping = value; }
    void SetIsGliderboard(bool value) { _isGliderboard = value; }
    void SetIsVTol(bool value) { _isVTol = value; }
    bool AllowDoubleJump() const { return IsDoubleJumping() && _willSecondJump; }
    bool IsAboveGroundOfCharacterRoute() const;
    bool IsRunningOnGround() const { return CurrentRunPosition == RunPositions::ground; }
    bool IsRunningFromTrain() const;
    bool IsDescending() const;
    float OffsetFromFloorY() const { return _offsetFromFloorY; }
    const std::optional<SuperSneakersJump>& CurrentSuperSneakersJump() const { return _superSneakersJump; }

    // Places.
    Vec3 GamePosition() const { return _gamePosition; }
    Vec3 TransformPosition() const { return _transformPosition; }
    Vec3 PreviousFixedUpdateTransformPosition() const { return _previousFixedUpdateTransformPosition; }
    Vec3 PreviousPreviousFixedUpdateTransformPosition() const { return _previousPreviousFixedUpdateTransformPosition; }
    /// The trigger capsule's.
    Bounds GetBounds() const;
    /// World height of the trigger capsule's top as it is while she stands, also while a roll squeezes it.
    float StandingTriggerTopY() const;
    float CharacterColliderLeadingZ() const { return GetBounds().Max().z; }
    Ref<Transform> CharacterRoot() const { return _characterRoot; }
    /// The model's blob shadow; none without a model.
    bool IsVisibleShadow() const;
    void SetIsVisibleShadow(bool visible);
    Ref<zemlin::ReviveFX> ReviveFX() const { return _reviveFX; }
    /// The capsule is squeezed as when rolling while anybody holds this.
    VariableBool& SqueezeCollider() { return _squeezeCollider; }
    Ref<engine::CapsuleCollider> CharacterTrigger() const { return _trigger; }
    /// The runner's model; none before it is built.
    Ref<zemlin::CharacterModel> CharacterModel() const { return _characterModel; }
    /// Where coins and pickups play their effects on the runner.
    Ref<CharacterPickupParticles> CharacterPickupParticleSystem() const { return _pickupParticles; }

    // Crashes.
    bool KillSwitchEnabled() const { return _killSwitchEnabled; }
    void SetKillSwitchEnabled(bool enabled) { _killSwitchEnabled = enabled; }
    ObstacleType LastObstacleType() const { return _lastObstacleType; }
    float LastCheckpointGamePositionZ() const { return _lastCheckpointGamePositionZ; }
    StumbleState CurrentStumbleState() const { return _stumbleState; }
    void SetCurrentStumbleState(StumbleState state) { _stumbleState = state; }
    bool IsStumbling() const { return _isStumbling; }
    bool IsInsideZemlin() const { return _isInsideZemlin; }

    // Tunables, set in the scene.
    float gravity = 200;                      ///< Units/s². Jump heights and lengths scale with its square root.
    float jumpHeightNormal = 20;              ///< Units. A train car is 29.2 high, so this never clears one.
    float jumpHeightSuperSneakers = 40;       ///< Units. Overwritten by each high jump.
    float superSneakersJumpApexRatio = 0.5f;  ///< Share of the flat jump's length that the high jump's curve spans.
    HermiteCurve superSneakersJumpCurve;      ///< Height, 0 to 1 of the high jump's, over its progress 0 to 1.
    float verticalFallSpeedLimit = -1;        ///< Units/s. Below it a jump or a run-off edge turns into a fall.
    float gliderGravity = 0.01f;              ///< Scale of gravity and glide speed on a glider board.
    float stumbleCornerTolerance = 15;        ///< Units along z at each end of a long obstacle that count as its ends.
    float stumbleDecayTime = 5;               ///< Seconds. A second stumble within them ends the run.
    float ColliderTrackWidth = 17;            ///< Units. A third of it at each side of an obstacle is its corner.
    Ref<CollisionNotifier> CharacterTriggerNotifier;
    Ref<CollisionNotifier> CoinMagnetCollider;
    Ref<CollisionNotifier> CoinMagnetLongCollider;
    Ref<SceneObject> HoverboardCrashParticleSystem;
    Ref<SceneObject> MysteryPowerupParticleSystem;
    Ref<SceneObject> TurboHeadstartParticleSystem;

    // Run state that others read and write.
    float verticalSpeed = 0;  ///< Units/s, up is positive.
    float x = 20;             ///< The lateral route coordinate.
    Variable<bool> IsGrounded{false};
    bool inAirJump = false;  ///< Asked for while falling; done on touching ground.
    float JumpHeight = 20;
    bool TransitioningFromHeight = false;  ///< Just after a flight or a pogo-stick ride.
    float LastGroundedY = 0;               ///< The ground under or just ahead; the guard and the camera follow it.
    float ZemlinMaxY = 0;
    RunPositions CurrentRunPosition = RunPositions::ground;
    DeathCause LastDeathCause = DeathCause::None;
    bool StopColliding = false;
    bool ImmuneToCriticalHit = false;
    float hitPoistionDistance = 0;  ///< World z at the last contact.
    // A jump forgiven for a set piece; nothing sets these up yet.
    float SetPieceForgivingJumpTime = -1;
    float SetPieceForgivingJumpHeight = -1;
    bool SetPieceForcedForgivingJump = false;

    Event<float /*jumpHeight*/, bool /*willPlaySound*/> OnJump;
    Event<> OnDoubleJump;
    Event<Character&> OnLanding;
    Event<> OnHangtime;
    Event<> OnRoll;
    Event<> OnRevive;
    /// The grounded frame after a ground jump over a train.
    Event<> OnJumpOverTrain;
    Event<> OnVTolEnd;
    Event<bool> OnToggleDust;
    Event<bool /*isRouteDestructing*/> OnRouteDone;
    Event<> OnEnterRoute;
    Event<> OnEnterRouteEnd;
    Event<> OnExitRoute;
    Event<> OnSetPieceForgivingJump;
    Event<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string& /*colliderName*/,
          bool /*safeStumble*/>
        OnStumble;
    Event<CriticalHitType> OnCriticalHit;
    Event<> OnHitByTrain;
    Event<> OnJumpIfHitByTrain;
    Event<> OnRollGuard;
    Event<ObstaclePassType> OnPassedObstacle;
    Event<> OnResetTeleportFX;
    Event<OnChangeTrackDirection> OnChangeTrack;
    Event<float /*duration*/, Vec3 /*offset*/, float /*gameSpeed*/> OnTeleboardStart;
    Event<float /*duration*/> OnTutorialMoveBackToCheckPoint;
    Event<> OnTutorialStartFromCheckPoint;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void EachFixedStep() override;

    void Game_IsInGameChanged(bool isInGame);
    void IsGroundedChanged(bool isGrounded);
    void SqueezeColliderChanged(bool squeezed);
    void HitObstacleBody(engine::Collider& collider);
    void HitTheSide(ImpactX impactX, const std::string& name);
    void HitTheCorner(ImpactX impactX, bool headingInFront, const std::string& name);
    void HitTheFront(engine::Collider& collider, ImpactY impactY, bool underAnEarlierOverhang, const std::string& name);
    void CharacterTriggerEntered(engine::Collider& collider) { OnCharacterTriggerEnter(collider); }
    void CharacterTriggerExited(engine::Collider& collider) { OnCharacterTriggerExit(collider); }
    bool ControllerEnabled() const;
    bool ControllerGrounded() const;
    void MoveController(Vec3 motion);
    float CurrentSpeed() const;
    void StartHighJump(float height);
    /// Whether a set piece's late jump is granted now; either way the set piece's grace is used up.
    bool GrantSetPieceJump(bool lateJump);
    /// What every take-off does: out of a roll, past a ceiling that was evaded, off the ground.
    void LeaveTheGround();
    /// Keeps `LastGroundedY` at the ground under a grounded runner, and at the ramps below and ahead of one in the air.
    void FollowTheGroundHeight();
    void StartTrainProbe();
    void ClearUpperCollision();
    void LiftBackAboveTheWorld();
    void RunKillSwitch();
    void SlideForTheFrame(float t, float from, int to, float startX, float endX, float dir, float startLean);
    Routine ChangeTrackCoroutine(int move, float duration);
    void TakeCharacterModel(Ref<zemlin::CharacterModel> model);
    void FollowAlternateRoute(const Ref<Route>& route);
    static void TellMissionsOfLanding(Character& character);
    Routine HideDustLater();
    Routine ResetAfterRouteNextFrame();
    static Routine DecayStumble(Ref<Character> runner, float seconds);

    float _glideTime = 1;  ///< Seconds of glide or hover once a board starts to fall.
    HermiteCurve _glideVerticalSpeed = HermiteCurve::Linear(0, 0, 1, 1);
    float _characterAngle = 45;                ///< Degrees of lean at the middle of a lane change.
    float _trainJumpSampleLength = 10;         ///< Units between the probes for a train under a jump.
    float _verticalSpeed_jumpTolerance = -30;  ///< Units/s. Just off an edge a jump still counts as from the ground.
    int _killSwitchUpdates = 5;                ///< Stalled frames allowed before the kill switch; 10 once moving.
    Ref<zemlin::ReviveFX> _reviveFX;

    Ref<Game> _game;
    Ref<RouteManager> _routeManager;
    Ref<FollowingGuard> _guard;
    Ref<engine::CapsuleController> _controller;
    Ref<engine::CapsuleCollider> _trigger;
    Ref<CharacterRendering> _rendering;
    Ref<zemlin::CharacterModel> _characterModel;
    Ref<CharacterPickupParticles> _pickupParticles;
    Ref<Transform> _characterRoot;
    VariableBool _squeezeCollider;
    bool _initialized = false;

    int _trackIndex = InitialTrackIndex;
    int _trackIndexPrevious = InitialTrackIndex;
    int _trackIndexTarget = InitialTrackIndex;
    float _trackIndexPosition = InitialTrackIndex;
    int _trackMovement = 0;
    int _trackMovementNext = 0;
    int _ignoredMovement = 0;
    float _characterRotation = 0;

    bool _isJumping = false;
    bool _isFalling = false;
    bool _isRolling = false;
    bool _isTucked = false;
    bool _isInLipFlight = false;
    bool _willSecondJump = false;
    float _glideTimeLeft = 0;  ///< Despite its name, the seconds glided so far.
    bool _vTolEnded = false;
    std::optional<SuperSneakersJump> _superSneakersJump;
    float _originaljumpHeightSuperSneakers = 40;
    bool _startedJumpFromGround = false;
    bool _trainJump = false;
    float _trainJumpSampleGamePositionZ = 0;
    bool _isJumpingHigher = false;
    bool _isTeleboard = false;
    bool _isDoubleJumping = false;
    bool _isGliderboard = false;
    bool _isVTol = false;

    bool _jumpUpperCollision = false;
    float _jumpUpperCollisionColliderMinY = 0;
    bool _jumpUpperCollisionEvaded = true;

    float _offsetFromFloorY = 0;
    Vec3 _gamePosition;
    Vec3 _transformPosition;
    Vec3 _previousFixedUpdateTransformPosition;
    Vec3 _previousPreviousFixedUpdateTransformPosition;
    Vec3 _posFixedUpdateLast;
    Vec3 _posFixedUpdatePrevious;
    bool _movedSinceLastFixedUpdate = true;
    bool _placedSinceControllerMoved = false;

    bool _killSwitchEnabled = false;
    float _lastGamePositionZ = 0;
    ObstacleType _lastObstacleType = ObstacleType::None;
    float _lastCheckpointGamePositionZ = 0;

    Vec3 _controllerCentre{0, 5, 0};
    float _controllerHeight = 10;
    float _controllerSkin = 0.2f;
    Vec3 _triggerCentre{0, 6.5f, 1};
    float _triggerHeight = 9;

    StumbleState _stumbleState = StumbleState::Standard;
    bool _isStumbling = false;
    std::string _lastHitTag;
    ObstaclePassType _lastObstaclePassType = ObstaclePassType::None;
    int _lastObstaclePassTrackIndex = -1;
    std::unordered_set<InstanceId> zemlinColliders;  ///< The tunnel volumes that the runner is inside.
    bool _isInsideZemlin = false;
};

}  // namespace zemlin
