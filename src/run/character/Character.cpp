/*
 * Moves the runner, and keeps the state that jumps, rolls, falls and lane changes share. `Jump`
 * and `Roll` set flags and `verticalSpeed`, `ApplyGravity` changes that speed and detects
 * landings, and `MoveForward` spends it in one controller move. Lane changes run as routines that
 * write `x`, which the next `MoveForward` turns into a place on the route. Positions are read from
 * cached copies, refreshed after the node moves. The frame callbacks do not advance the run: they
 * straighten the model, lift a fallen runner and end a stalled run.
 */
#include "run/character/Character.h"

#include <algorithm>
#include <cmath>

#include "data/catalogues/MissionTarget.h"
#include "data/globals/Globals.h"
#include "debug/settings/DebugSettings.h"
#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/application/Layers.h"
#include "foundation/math/MathUtil.h"
#include "foundation/motion/pTween.h"
#include "foundation/scene/CollisionNotifier.h"
#include "meta/missions/MissionsManager.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/modifiers/DoubleJump.h"
#include "powerups/modifiers/LongMagnet.h"
#include "powerups/revive/ReviveFX.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterPickupParticles.h"
#include "presentation/character/CharacterRendering.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/RenderQueues.h"
#include "track/route/AlternateRoute.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteManager.h"
#include "track/route/RouteScoreChangeExplosion.h"
#include "track/route/TrackLane.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(Character);

namespace {

constinit Ref<Character> instance;

/// Units that `ExpandColliders` lifts the controller while it grows back, so that it never grows into the ground.
constexpr float UNSQUEEZE_LIFT = 2;
/// Height of both colliders while rolling, and where their centres then stand.
constexpr float SQUEEZED_HEIGHT = 4;
// With a height of 4, this centre lets the controller span local y 0 to 4, standing on the node's
// origin, while the trigger's centre of 4 gives it 2 to 6.
constexpr float SQUEEZED_CONTROLLER_CENTRE_Y = 2;
constexpr float SQUEEZED_TRIGGER_CENTRE_Y = 4;
/// Reach of the probe for the ground under a grounded runner.
constexpr float GROUND_PROBE_REACH = 2;
/// Seconds after a jump at which its dust stops.
constexpr float DUST_TIME = 0.5f;
/// Units/s of a roll that slams the runner down after a flight or a pogo-stick ride.
constexpr float ROLL_AFTER_HEIGHT_SPEED = -250;
/// Height of the air jump while jumping higher.
constexpr float HIGH_AIR_JUMP_HEIGHT = 18;
/// A revive launches the runner as a jump of half this height would.
constexpr float REVIVE_LAUNCH = 30;
/// Seconds after it was set up within which a set-piece jump is still granted.
constexpr float SET_PIECE_JUMP_GRACE = 0.15f;
/// Degrees per second at which the model straightens up.
constexpr float MODEL_UPRIGHT_SPEED = 90;
// As long as she moves, the countdown is put back to this. Ten stalled frames use it up and the
// eleventh may end the run.
constexpr int KILL_SWITCH_UPDATES_MOVING = 10;
/// Game z at or before which a stalled runner is never killed.
constexpr float KILL_SWITCH_START_Z = 10;
constexpr float TELEBOARD_EFFECT_DISTANCE = 17;
/// World height at which a runner that fell through the track is put back.
constexpr float FALLEN_THROUGH_RESCUE_Y = 1;
/// Where the score-change burst goes off, under the board's attach point: just behind the runner's feet.
constexpr Vec3 EXPLOSION_AT_FEET{0, 0, -7};
constexpr int LANE_COUNT = 3;

}  // namespace

void Character::Describe(TypeBuilder<Character>& type) {
    type.Base<Component>()
        .Field("gravity", &Character::gravity)
        .Field("jumpHeightNormal", &Character::jumpHeightNormal)
        .Field("jumpHeightSuperSneakers", &Character::jumpHeightSuperSneakers)
        .Field("superSneakersJumpApexRatio", &Character::superSneakersJumpApexRatio)
        .Field("superSneakersJumpCurve", &Character::superSneakersJumpCurve)
        .Field("verticalFallSpeedLimit", &Character::verticalFallSpeedLimit)
        .Field("gliderGravity", &Character::gliderGravity)
        .Field("_glideTime", &Character::_glideTime)
        .Field("_glideVerticalSpeed", &Character::_glideVerticalSpeed)
        .Field("stumbleCornerTolerance", &Character::stumbleCornerTolerance)
        .Field("stumbleDecayTime", &Character::stumbleDecayTime)
        .Field("ColliderTrackWidth", &Character::ColliderTrackWidth)
        .Field("_characterAngle", &Character::_characterAngle)
        .Field("_trainJumpSampleLength", &Character::_trainJumpSampleLength)
        .Field("_verticalSpeed_jumpTolerance", &Character::_verticalSpeed_jumpTolerance)
        .Field("_killSwitchUpdates", &Character::_killSwitchUpdates)
        .Field("_reviveFX", &Character::_reviveFX)
        .Field("HoverboardCrashParticleSystem", &Character::HoverboardCrashParticleSystem)
        .Field("MysteryPowerupParticleSystem", &Character::MysteryPowerupParticleSystem)
        .Field("TurboHeadstartParticleSystem", &Character::TurboHeadstartParticleSystem)
        .Field("CharacterTriggerNotifier", &Character::CharacterTriggerNotifier)
        .Field("CoinMagnetCollider", &Character::CoinMagnetCollider)
        .Field("CoinMagnetLongCollider", &Character::CoinMagnetLongCollider);
}

// Null if the scene holds no runner; the search is then repeated on the next call.
Ref<Character> Character::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<Character>();
    }
    return instance;
}

// ---- Set-up and the boundaries of a run

void Character::WhenCreated() {
    instance = *this;
    GamePositionRoot::Instance()->AddOffsetTransform(Node());
    if (const auto controller = Owner().Get<CapsuleController>()) {
        // Centre less half the height is the capsule's lowest point as seen from the node. The
        // skin and the route's base offset are added to it.
        _offsetFromFloorY = RouteChunk::GetBaseColliderOffsetY() + controller->Skin() + controller->Centre().y -
                            controller->Height() / 2;
    }
    IsGrounded.OnChange.Add(this, &Character::IsGroundedChanged);
}

void Character::WhenDestroyed() {
    if (_routeManager) {
        _routeManager->OnRouteCreated.RemoveAll(this);
    }
    // Leaves the slot alone if another runner has taken it.
    if (instance == this) {
        instance = {};
    }
}

void Character::Initialize() {
    // A second call would add the handlers below once more, and would take the sizes saved further
    // down from colliders that may be squeezed by then.
    if (std::exchange(_initialized, true)) {
        return;
    }
    instance = *this;
    _game = Game::Instance();
    _controller = Game::Charactercontroller();
    _rendering = CharacterRendering::Instance();
    _routeManager = RouteManager::Instance();
    if (const Ref<Renderer> crash =
            HoverboardCrashParticleSystem ? HoverboardCrashParticleSystem->Get<Renderer>() : nullptr) {
        if (const Ref<Material> material = crash->OwnMaterial()) {
            material->SetRenderQueue(RenderQueues::TransparentOverlay);
        }
    }
    if (_routeManager) {
        _routeManager->OnRouteCreated.Add(this, [this](RouteManager&, const RouteManager::RouteCreatedEventArgs& args) {
            FollowAlternateRoute(args.Route);
        });
    }
    if (_game) {
        _game->IsInGame.OnChange.Add(this, &Character::Game_IsInGameChanged);
    }
    _squeezeCollider.OnChange.Add(this, &Character::SqueezeColliderChanged);
    if (_rendering) {
        _rendering->Initialize();
        const Ref<zemlin::CharacterModel> model = _rendering->CharacterModel();
        if (model) {
            // The model has to be initialised before it is taken over, since its node becomes the
            // root that leaning and straightening turn.
            model->InitializeCharacter();
        }
        TakeCharacterModel(model);
    }
    _guard = FollowingGuard::Instance();
    _pickupParticles = Scene::FindFirst<CharacterPickupParticles>();
    // With no notifier set in the scene, the first direct child that has one serves instead.
    if (!CharacterTriggerNotifier) {
        for (Transform* child : Node().Children()) {
            if (auto notifier = child->Owner().Get<CollisionNotifier>()) {
                CharacterTriggerNotifier = notifier;
                break;
            }
        }
    }
    if (CharacterTriggerNotifier) {
        _trigger = CharacterTriggerNotifier->Owner().Get<CapsuleCollider>();
        CharacterTriggerNotifier->TriggerEnter.Add(this, &Character::CharacterTriggerEntered);
        CharacterTriggerNotifier->TriggerExit.Add(this, &Character::CharacterTriggerExited);
    }
    if (_controller) {
        // The standing sizes are read while nothing squeezes the colliders.
        // `SqueezeColliderChanged` goes back to them, so a value read during a roll would leave
        // her at rolling height for good.
        _controllerCentre = _controller->Centre();
        _controllerHeight = _controller->Height();
        _controllerSkin = _controller->Skin();
    }
    if (_trigger) {
        _triggerCentre = _trigger->Centre();
        _triggerHeight = _trigger->Height();
    }
    OnLanding.Add(&Character::TellMissionsOfLanding);
    // `StartHighJump` overwrites the public height, with 18 for a jump in the air. This copy gives
    // the next jump from the ground its full height again.
    _originaljumpHeightSuperSneakers = jumpHeightSuperSneakers;
}

void Character::Game_IsInGameChanged(bool isInGame) {
    if (isInGame) {
        return;
    }
    // A lane change that is cut off here leaves its movement fields as they stand; `Reset` clears
    // them before the next run.
    StopAllRoutines();
    ImmuneToCriticalHit = false;
    StopColliding = false;
    if (_controller) {
        _controller->SetEnabled(true);
        // A pogo-stick ride left for the menu never lands, so nothing else would let the world see the runner again.
        _controller->SetDetectCollisions(true);
    }
}

void Character::IsGroundedChanged(bool /*isGrounded*/) {
    // Runs on taking off as well as on landing. A lip flight must therefore be marked after the
    // grounded value has changed, or the mark is lost at once.
    _isInLipFlight = false;
}

// Swaps height and centre together, so the capsule shrinks towards the ground and not about its
// middle. The z of the centre is kept in both shapes.
void Character::SqueezeColliderChanged(bool squeezed) {
    if (_controller) {
        _controller->SetHeight(squeezed ? SQUEEZED_HEIGHT : _controllerHeight);
        _controller->SetCentre(squeezed ? Vec3(0, SQUEEZED_CONTROLLER_CENTRE_Y, _controllerCentre.z)
                                        : _controllerCentre);
    }
    if (_trigger) {
        _trigger->SetHeight(squeezed ? SQUEEZED_HEIGHT : _triggerHeight);
        _trigger->SetCentre(squeezed ? Vec3(0, SQUEEZED_TRIGGER_CENTRE_Y, _triggerCentre.z) : _triggerCentre);
    }
}

void Character::Reset() {
    LastDeathCause = DeathCause::None;
    ClearLastObstacleType();
    SetIsVisibleShadow(true);
    ResetCharacterModelLocalRotation();

    _stumbleState = StumbleState::Standard;
    _trackIndexTarget = InitialTrackIndex;
    SetTrackIndexCurrent(InitialTrackIndex);
    x = static_cast<float>(Route::GetTrackX(InitialTrackIndex));
    _trackIndexPosition = InitialTrackIndex;
    _trackMovement = 0;
    _trackMovementNext = 0;
    _ignoredMovement = 0;
    // Drops whatever holds the squeeze, not just the roll, so a run starts with standing
    // colliders.
    _squeezeCollider.Clear();

    constexpr float SETTLE = 5;
    // Put 5 units up and then moved down by the same 5. A placement marks the controller's ground
    // contact as stale; the move clears the mark and lets the controller meet the track.
    SetGamePosition(Route::GetPosition(x, 0) + Vec3(0, SETTLE, 0));
    if (ControllerEnabled()) {
        MoveController({0, -SETTLE, 0});
    }
    CachePositions();

    verticalSpeed = 0;
    _superSneakersJump.reset();
    inAirJump = false;
    _isJumping = false;
    _isRolling = false;
    _startedJumpFromGround = false;
    _trainJump = false;
    ClearUpperCollision();
    LastGroundedY = 0;
    JumpHeight = jumpHeightNormal;
    _isInLipFlight = false;
    ForceLeaveZemlin();
}

void Character::InitForRun() {
    StartStumble(false);
}

void Character::Revive() {
    LastDeathCause = DeathCause::None;
    ClearLastObstacleType();
    if (_rendering) {
        _rendering->ResetTeleportFx();
    }
    OnRevive.Raise();
    StopStumble();

    _isFalling = false;
    _isJumping = true;
    // The jump formula is the root of 2 * height * gravity, so 30 here is a height of 15.
    verticalSpeed = std::sqrt(REVIVE_LAUNCH * gravity);
    _superSneakersJump.reset();

    if (_jumpUpperCollision && _controller) {
        const float below = _jumpUpperCollisionColliderMinY - _controller->WorldBounds().Min().y;
        if (below > 0) {
            MoveController({0, -below, 0});
        }
    }
    CachePositions();
    // Has to wait until the block above has used the obstacle's lower edge. Cleared earlier, the
    // flag would skip the move.
    ClearUpperCollision();
}

void Character::RecreateCharacterModel() {
    if (_characterModel) {
        Destroy(_characterModel->Owner());
    }
    if (_rendering) {
        TakeCharacterModel(_rendering->RecreateCharacterModel());
    }
}

void Character::TakeCharacterModel(Ref<zemlin::CharacterModel> model) {
    _characterModel = model;
    // Without a model the root is emptied too, so turning the model does nothing and does not
    // reach a destroyed node.
    _characterRoot = model ? Ref<Transform>(model->Node()) : Ref<Transform>();
}

void Character::TellMissionsOfLanding(Character& character) {
    MissionsManager::Instance().OnChangeIsCharacterOnGround(character);
}

void Character::ClearUpperCollision() {
    _jumpUpperCollision = false;
    _jumpUpperCollisionEvaded = true;
}

// ---- Jumps and rolls

void Character::Jump() {
    // She has just run off an edge: not jumping, and falling no faster than the tolerance. With a
    // tolerance of -30, a speed of -10 still counts and one of -40 does not.
    const bool lateJump = !_isJumping && verticalSpeed <= 0 && verticalSpeed > _verticalSpeed_jumpTolerance;
    // Asked on every press, before the test, because the call also uses up the offer whether or
    // not it is granted.
    const bool granted = GrantSetPieceJump(lateJump);

    if (ControllerGrounded() || (lateJump && !TransitioningFromHeight) || granted) {
        // Arms the one extra jump. The second branch spends it, so a third press in the air does
        // not lift her.
        _willSecondJump = true;
        LeaveTheGround();
        if (IsJumpingHigher()) {
            // Starts from the saved height, since an earlier air jump may have left 18 in the
            // public one. The event below reports the value that this call stores.
            StartHighJump(_originaljumpHeightSuperSneakers);
        } else {
            verticalSpeed = CalculateJumpVerticalSpeed(granted ? SetPieceForgivingJumpHeight : JumpHeight);
        }
        OnJump.Raise(IsJumpingHigher() ? jumpHeightSuperSneakers : jumpHeightNormal, false);
        _isTucked = false;
        StartTrainProbe();
    } else if (IsDoubleJumping() && _willSecondJump) {
        _willSecondJump = false;
        LeaveTheGround();
        OnDoubleJump.Raise();
        _isTucked = false;
        if (IsJumpingHigher()) {
            StartHighJump(HIGH_AIR_JUMP_HEIGHT);
        } else {
            verticalSpeed = CalculateJumpVerticalSpeed(JumpHeight);
        }
        StartTrainProbe();
    } else if (verticalSpeed < 0) {
        // A press during the fall is remembered, and `CheckInAirJump` carries it out on touching
        // the ground. A press on the way up that earns no second jump is dropped.
        inAirJump = true;
    }
}

// Grants a jump in mid-air for 0.15 s after a set piece has offered it: offered at 10.00 s, a
// press at 10.10 is granted and one at 10.20 is not. On the ground the normal jump does, so
// nothing is raised.
bool Character::GrantSetPieceJump(bool lateJump) {
    bool granted = false;
    if ((lateJump || SetPieceForcedForgivingJump) &&
        Time::SinceSceneLoad() - SetPieceForgivingJumpTime < SET_PIECE_JUMP_GRACE) {
        SetPieceForcedForgivingJump = false;
        if (!IsGrounded.Value()) {
            OnSetPieceForgivingJump.Raise();
            granted = true;
        }
    } else {
        SetPieceForcedForgivingJump = false;
    }
    // Emptied on every call, granted or not, so a set piece's handlers are told once at most and
    // do not hear of a later jump.
    OnSetPieceForgivingJump = {};
    return granted;
}

void Character::LeaveTheGround() {
    // An obstacle that the last jump has already cleared is forgotten. One that is still overhead
    // goes on limiting this jump.
    if (_isJumping && _jumpUpperCollisionEvaded) {
        _jumpUpperCollision = false;
    }
    if (_isRolling) {
        ExpandColliders();
    }
    // Counts time used, upwards from 0 to `_glideTime`, whatever its name says. Zero therefore
    // gives a whole glide, and `Roll` sets the full time to refuse one.
    _glideTimeLeft = 0;
    _vTolEnded = false;
    _isFalling = false;
    _isJumping = true;
    IsGrounded.SetValue(false);
}

// Prepares the search for a train under the jump, for a take-off from the ground only. At z 100
// with a sample length of 5, `ApplyGravity` looks down once she has passed 105, then 110, and so
// on.
void Character::StartTrainProbe() {
    if (CurrentRunPosition == RunPositions::ground) {
        _startedJumpFromGround = true;
        _trainJump = false;
        _trainJumpSampleGamePositionZ = _gamePosition.z + _trainJumpSampleLength;
    }
}

// Makes the jump a curve over distance instead of a throw. Its length is that of a plain jump of
// this height, as in `JumpLength`, times the apex ratio. `MoveForward` reads the height from the
// curve, so the vertical speed starts at zero.
void Character::StartHighJump(float height) {
    jumpHeightSuperSneakers = height;
    const float length = 2 * CurrentSpeed() * CalculateJumpVerticalSpeed(height) / gravity * superSneakersJumpApexRatio;
    _superSneakersJump = SuperSneakersJump{_gamePosition.z, length, _gamePosition.z + length, _gamePosition.y};
    verticalSpeed = 0;
}

// Launches her whether or not she stands on the ground. Unlike `Jump`, it neither arms a second
// jump nor looks for trains, and without the animation `OnJump` is not raised.
void Character::JumpAdvanced(float jumpHeight, bool willPlaySound, bool willPlayAnimation) {
    verticalSpeed = CalculateJumpVerticalSpeed(jumpHeight);
    if (_isRolling) {
        ExpandColliders();
    }
    _isFalling = false;
    _isJumping = true;
    IsGrounded.SetValue(false);
    if (willPlayAnimation) {
        OnJump.Raise(jumpHeight, willPlaySound);
    }
    StartRoutine("HideDustLater", HideDustLater());
}

Routine Character::HideDustLater() {
    co_await Seconds(DUST_TIME);
    OnToggleDust.Raise(false);
    // Only a magnet that nothing holds any more: super sneakers and a glider board keep theirs through every jump.
    const Ref<Hoverboard> board = Hoverboard::Instance();
    const Ref<LongMagnet> longMagnet = board ? board->Owner().Get<LongMagnet>() : nullptr;
    if (longMagnet && !LongMagnet::ShouldBeActive()) {
        longMagnet->Deactivate();
    }
}

void Character::CheckInAirJump() {
    // The contact must be a real one: after a placement `ControllerGrounded` stays false until the
    // controller has moved.
    if (ControllerGrounded() && inAirJump) {
        Jump();
        inAirJump = false;
    }
}

void Character::Roll() {
    if (_isRolling) {
        return;
    }
    _isTucked = false;
    // Uses up the glide, so a glider or hovering board does not hold her in the air during the
    // roll.
    _glideTimeLeft = _glideTime;
    // The curve would otherwise go on setting her height in `MoveForward` and override the
    // downward speed below.
    _superSneakersJump.reset();
    _squeezeCollider.Add(this);
    // In the air a roll comes down as fast as a jump goes up: a height of 16 under a gravity of
    // 200 gives -80. On the ground the speed presses her against the track.
    verticalSpeed = TransitioningFromHeight ? ROLL_AFTER_HEIGHT_SPEED : -CalculateJumpVerticalSpeed(JumpHeight);
    _isRolling = true;
    inAirJump = false;
    OnRoll.Raise();
}

void Character::EndRoll() {
    ExpandColliders();
    _isRolling = false;
}

// Lifts her while the capsule is still small, lets it grow, and sets her down again with a
// controller move, which stops at the ground. Just the roll's own hold is released; with another
// one left the colliders stay small.
void Character::ExpandColliders() {
    // Read once, so the lift and the drop are made as a pair or not at all.
    const bool enabled = ControllerEnabled();
    if (enabled) {
        MoveController({0, UNSQUEEZE_LIFT, 0});
    }
    _squeezeCollider.Remove(this);
    if (enabled) {
        MoveController({0, -UNSQUEEZE_LIFT, 0});
    }
    CachePositions();
}

float Character::CalculateJumpVerticalSpeed(float jumpHeight) const {
    if (jumpHeight < 0) {
        QuexDebug::LogError("JumpHeight cannot be negative!", this);
    }
    // The speed that gravity uses up exactly at that height: for 16 units under a gravity of 200
    // it is the root of 6400, so 80. The height must not be negative.
    return std::sqrt(2 * jumpHeight * gravity);
}

float Character::JumpLength(float speed, float jumpHeight) const {
    // Rise and fall each take speed over gravity. With a take-off speed of 80 and a gravity of 200
    // that is 0.8 s in all, so 80 units at a forward speed of 100.
    return 2 * speed * CalculateJumpVerticalSpeed(jumpHeight) / gravity;
}

// ---- Gravity and forward motion

void Character::ApplyGravity() {
    const float dt = Time::Delta();
    // Contact counts as a landing only on the way down. In the first frames of a jump the
    // controller may still report the ground that she is leaving.
    if (verticalSpeed < 0 && ControllerGrounded()) {
        // Needs all three: the jump began on the ground, a train was seen below on the way, and
        // she is on the ground again.
        if (_startedJumpFromGround && _trainJump && CurrentRunPosition == RunPositions::ground) {
            OnJumpOverTrain.Raise();
        }
        // While the run position still says air, it is not known what she came down on, so the
        // mark is kept for a later frame.
        if (CurrentRunPosition != RunPositions::air) {
            _startedJumpFromGround = false;
        }
        IsGrounded.SetValue(true);
        // Contact is found again frame after frame while she runs. This lets a landing be raised
        // once, after a jump or a fall, with the flags already cleared when the handlers run.
        if (_isJumping || _isFalling) {
            ClearUpperCollision();
            _isFalling = false;
            _isJumping = false;
            _isTucked = false;
            OnLanding.Raise(*this);
        }
        // Follows the landing event, so a vertical speed set by one of its handlers does not last.
        verticalSpeed = 0;
    } else if (_startedJumpFromGround && _trainJumpSampleGamePositionZ < _gamePosition.z) {
        const auto hit = Physics::CastRay({_transformPosition, {0, -1, 0}});
        if (hit && (hit->collider->HasTag("HitMovingTrain") || hit->collider->HasTag("HitTrain"))) {
            _trainJump = true;
        }
        // Moves on by one sample, so a frame casts one ray at most, however far she has come.
        _trainJumpSampleGamePositionZ += _trainJumpSampleLength;
    }

    if (!_isFalling) {
        // Also taken on the ground. After the reset above it leaves a small downward speed, so the
        // next move keeps her in contact and the landing test holds again.
        verticalSpeed -= gravity * dt;
    } else if (IsGliderboard()) {
        if (_glideTimeLeft < _glideTime) {
            // During the glide the speed is read from a curve over the share of time used and not
            // summed up. After that it grows from the last value, under the glider's own gravity.
            verticalSpeed = gliderGravity * _glideVerticalSpeed.Evaluate(_glideTimeLeft / _glideTime);
            _glideTimeLeft += dt;
        } else {
            verticalSpeed -= gliderGravity * dt;
        }
    } else if (IsVTol()) {
        if (_glideTimeLeft < _glideTime) {
            // Hovers at one height until the glide time is used up, then falls as usual. The end
            // is raised once, until `LeaveTheGround` rearms it.
            verticalSpeed = 0;
            _glideTimeLeft += dt;
        } else {
            if (!std::exchange(_vTolEnded, true)) {
                OnVTolEnd.Raise();
            }
            verticalSpeed -= gravity * dt;
        }
    } else {
        verticalSpeed -= gravity * dt;
    }

    // A flight sets her down on the ground: she falls from there only once her controller has left it.
    const bool controllerTouchedGround = _controller && _controller->IsGrounded();
    // A fall begins at a certain speed and not on leaving the ground: from rest, with a gravity of
    // 200 and a limit of -50, after a quarter of a second. A roll is left out, since its speed may
    // pass the limit at once without a drop.
    if (!controllerTouchedGround && !_isFalling && !_isRolling && verticalSpeed < verticalFallSpeedLimit) {
        _isFalling = true;
        _isTucked = false;
        OnHangtime.Raise();
        IsGrounded.SetValue(false);
    }
}

void Character::MoveForward() {
    const float dt = Time::Delta();
    const Vec3 p = _gamePosition;
    const float s = CurrentSpeed();

    float dv = verticalSpeed * dt;
    const bool blockedAbove = _isJumping && _jumpUpperCollision;
    if (blockedAbove) {
        // The top of the trigger stands for her head. Without a trigger it is estimated from her
        // position and the saved height.
        const float capsuleTop = _trigger ? _trigger->WorldBounds().Max().y : _transformPosition.y + _triggerHeight;
        if (!_jumpUpperCollisionEvaded && _jumpUpperCollisionColliderMinY < capsuleTop) {
            // Her head is still above the obstacle's lower edge, so she does not climb. In place
            // of the rise she sinks by one frame's fall from rest: with a gravity of 200 and a
            // frame of 0.02 s, 0.08 units.
            dv = verticalSpeed >= 0 ? -gravity * dt * dt : verticalSpeed * dt;
        } else {
            // Her head has come below the edge. She holds her height until the speed turns
            // downwards, and the mark lets the next take-off forget the obstacle.
            _jumpUpperCollisionEvaded = true;
            dv = verticalSpeed < 0 ? verticalSpeed * dt : 0;
        }
    }

    const float z = p.z + s * dt;

    if (_superSneakersJump && _isJumping) {
        if (_gamePosition.z >= _superSneakersJump->EndGamePositionZ) {
            _superSneakersJump.reset();
            // `ApplyGravity` has kept lowering the speed during the curve, where it did not move
            // her. Without this reset she would drop with all of it at the curve's end.
            verticalSpeed = 0;
            dv = 0;
        } else if (!blockedAbove) {
            const SuperSneakersJump& jump = *_superSneakersJump;
            // The step is the curve's height at the new z less her present height, so small errors
            // are made good in the next frame instead of adding up. If the curve wants 16 and she
            // is at 15.5, she moves up by 0.5.
            dv =
                jump.StartGamePositionY +
                superSneakersJumpCurve.Evaluate((z - jump.StartGamePositionZ) / jump.Length) * jumpHeightSuperSneakers -
                p.y;
        } else {
            dv = 0;
        }
    }

    // `x` is what a running lane change wrote last, so the sideways slide takes effect here,
    // together with the forward motion.
    const Vec3 r = Route::GetPosition(x, z);
    if (ControllerEnabled()) {
        MoveController({r.x - p.x, dv + r.y, r.z - p.z});
    } else {
        // With the controller switched off she follows the route alone; `dv` is left out, and
        // nothing stops her at colliders.
        Node().SetPosition(Node().Position() + Vec3(r.x - p.x, r.y, r.z - p.z));
    }
    // The ground probe below starts from the cached position, so the copies have to be fresh by
    // then.
    CachePositions();

    FollowTheGroundHeight();
    _movedSinceLastFixedUpdate = true;
}

void Character::FollowTheGroundHeight() {
    const Vec3 o = _transformPosition;
    if (ControllerGrounded()) {
        if (const auto hit = Physics::CastRay({o, {0, -1, 0}}, GROUND_PROBE_REACH)) {
            // The controller floats above the surface by its skin, so the skin is added to match
            // her own height when she stands. The camera measures the height of a jump from this
            // value.
            LastGroundedY = hit->point.y + (_controller ? _controller->Skin() : _controllerSkin);
        }
    } else {
        // In the air just ramps count, and they can only raise the value. Flat ground passing
        // below during a jump leaves it alone.
        const LayerSet ramps = LayerBit(Layers::Instance().Ramp);
        if (const auto hit = Physics::CastRay({o, {0, -1, 0}}, RampingDistance, ramps);
            hit && hit->point.y > LastGroundedY) {
            LastGroundedY = hit->point.y;
        }
        if (const auto hit = Physics::CastRay({o, {0, 0, 1}}, RampingDistance, ramps);
            hit && hit->point.y > LastGroundedY) {
            // A ramp ahead draws the height up little by little, more strongly as it comes closer.
            // With a reach of 20 and a ramp 10 away, a frame closes (1 - 0.5) * 0.25 = 0.125 of
            // the gap.
            LastGroundedY = Lerp(LastGroundedY, hit->point.y, (1 - hit->distance / RampingDistance) * 0.25f);
        }
    }
}

void Character::MoveWithGravity() {
    if (!ControllerEnabled()) {
        return;
    }
    // Capped at zero, so a rise under way ends at once and she sinks straight down, with no step
    // forward.
    verticalSpeed = std::min(verticalSpeed - gravity * Time::Delta(), 0.0f);
    MoveController({0, verticalSpeed * Time::Delta(), 0});
    CachePositions();
}

void Character::UpdateInAirRunPosition() {
    if (!ControllerGrounded()) {
        CurrentRunPosition = RunPositions::air;
    }
}

void Character::UpdateGroundTag(Character& /*character*/) {
    // The probe starts at the model if there is one and has no reach set, so it also finds ground
    // far below. No hit, or a tag not listed here, leaves the run position as it was.
    const Vec3 from = _characterRoot ? _characterRoot->Position() : _transformPosition;
    const auto hit = Physics::CastRay({from, {0, -1, 0}});
    if (!hit) {
        return;
    }
    const Collider& ground = *hit->collider;
    if (ground.HasTag("Ground")) {
        CurrentRunPosition = RunPositions::ground;
        // Touching the ground breaks the row of trains; a station does not.
        MissionsManager::Instance().RemoveProgressForThis(MissionTarget::LandOnTrainInRow);
    } else if (ground.HasTag("HitTrain")) {
        CurrentRunPosition = RunPositions::train;
        LandedOnTrain(*hit->collider);
    } else if (ground.HasTag("HitMovingTrain")) {
        CurrentRunPosition = RunPositions::movingTrain;
        LandedOnTrain(*hit->collider);
    } else if (ground.HasTag("Station")) {
        CurrentRunPosition = RunPositions::station;
    }
}

void Character::LandedOnTrain(Collider& /*trainCollider*/) {
    MissionsManager::Instance().PlayerDidThis(MissionTarget::LandOnTrainInRow, 1, -1);
}

void Character::ForceLeaveZemlin() {
    zemlinColliders.clear();
    _isInsideZemlin = false;
}

void Character::SetGamePosition(Vec3 gamePosition) {
    Node().SetPosition(GamePositionRoot::Instance()->GetWorldPosition(gamePosition));
    // The controller was not part of this move, so what it last touched must not count as ground
    // until `MoveController` has run.
    _placedSinceControllerMoved = true;
    CachePositions();
}

// Has to follow every change of the node's place. Much of the class reads these two copies, and
// would go on working with the old place.
void Character::CachePositions() {
    _transformPosition = Node().Position();
    _gamePosition = GamePositionRoot::Instance()->GetGamePosition(_transformPosition);
}

// Sets her height from the distance covered, so something else has to carry her forward meanwhile.
// The end must lie beyond the start in z, since their distance is the divisor.
Routine Character::LaneSwitchJump(Vec3 start, Vec3 end, float jumpHeight, float jumpsPerLaneSwitch) {
    OnJump.Raise(jumpHeight, false);
    bool landed = false;
    for (;;) {
        const float p = (_gamePosition.z - start.z) / (end.z - start.z);
        const float q = p / jumpsPerLaneSwitch;
        // 4q(1 - q) is a parabola with its top of 1 at q = 0.5. With one jump per switch and a
        // height of 10, she is at 7.5 after a quarter of the way and at 10 halfway.
        SetGamePosition({_gamePosition.x, start.y + jumpHeight * 4 * q * (1 - q), _gamePosition.z});
        // The landing is raised once, at four fifths of the way and so ahead of the actual end.
        if (p >= 0.8f && !std::exchange(landed, true)) {
            OnLanding.Raise(*this);
        }
        if (p >= 1) {
            co_return;
        }
        co_await NextFrame();
    }
}

void Character::CreateExplosionAtCharactersFeet() {
    const Ref<RouteScoreChangeExplosion> explosion = RouteScoreChangeExplosion::CreateAtPosition(EXPLOSION_AT_FEET);
    const Ref<Transform> boardAttachPoint = _characterModel ? _characterModel->AttachPoint1() : nullptr;
    if (explosion && boardAttachPoint) {
        // Keeping the local placement makes the position given above an offset from the new
        // parent, so the burst travels with her.
        explosion->Node().SetParent(boardAttachPoint->Parent(), Keep::LocalPlacement);
    }
}

void Character::ToggleDust(bool active) {
    OnToggleDust.Raise(active);
}

// A route that is being torn down resets the modifiers and stops there. After one that ended or
// was skipped they are resumed and the enemy comes back.
void Character::ResetAfterRoute(bool isRouteDestructing) {
    OnRouteDone.Raise(isRouteDestructing);
    if (!IsBoardRunning() && _characterModel) {
        _characterModel->RemoveCurrentHoverboard();
    }
    if (!_game) {
        return;
    }
    if (isRouteDestructing) {
        _game->Modifiers().Reset();
        return;
    }
    _game->Modifiers().Resume();
    _game->EnableEnemy();
}

void Character::FollowAlternateRoute(const Ref<Route>& route) {
    // Other kinds of route need no handlers. Those added here are taken off again when the route
    // is torn down.
    if (!Ref<AlternateRoute>::Cast(route.Get())) {
        return;
    }
    route->OnCharacterEntrySkipped.Add(this, [this](Route&, const Route::CharacterEntrySkippedEventArgs& args) {
        AlternateRoute_OnEntrySkipped(args.HasCharacterStartedEntryTransition);
    });
    route->OnCharacterEntered.Add(
        this, [this](Route&, const Route::CharacterEnteredEventArgs&) { AlternateRoute_OnCharacterEntered(); });
    route->OnDestructing.Add(this, &Character::AlternateRoute_OnDestructing);
}

void Character::AlternateRoute_OnCharacterEntered() {
    SetIsVisibleShadow(false);
    // From here on a bump against the side asks for a safe stumble in `ChangeTrackCoroutine`, in
    // place of a real one.
    _stumbleState = StumbleState::Safe;
}

void Character::AlternateRoute_OnEntrySkipped(bool hasCharacterStartedEntryTransition) {
    // If the transition had not begun, there is nothing to undo. The reset waits for a frame, so
    // the other handlers of this event have run by then.
    if (hasCharacterStartedEntryTransition) {
        StartRoutine("ResetAfterRouteNextFrame", ResetAfterRouteNextFrame());
    }
}

Routine Character::ResetAfterRouteNextFrame() {
    co_await NextFrame();
    ResetAfterRoute(false);
}

void Character::AlternateRoute_OnDestructing(Route& route) {
    if (Navigation::GetTopScreenName() != "IngameUI") {
        ResetAfterRoute(true);
    }
    route.OnCharacterEntered.RemoveAll(this);
    route.OnDestructing.RemoveAll(this);
    route.OnCharacterEntrySkipped.RemoveAll(this);
}

void Character::SetCharacterModelLocalRotation(Quat rotation) {
    if (_characterRoot) {
        _characterRoot->SetLocalRotation(rotation);
    }
}

Quat Character::GetCharacterModelLocalRotation() const {
    return _characterRoot ? _characterRoot->LocalRotation() : Quat(1, 0, 0, 0);
}

void Character::ResetCharacterModelLocalRotation() {
    SetCharacterModelLocalRotation(Quat(1, 0, 0, 0));
}

bool Character::IsVisibleShadow() const {
    return _characterModel && _characterModel->IsVisibleShadow();
}

void Character::SetIsVisibleShadow(bool visible) {
    if (_characterModel) {
        _characterModel->SetIsVisibleShadow(visible);
    }
}

TrackLane Character::GetLaneFromIndex(int laneIndex) {
    switch (laneIndex) {
        case 0:
            return TrackLane::Left;
        case 1:
            return TrackLane::Mid;
        case 2:
            return TrackLane::Right;
        default:
            // An index outside 0 to 2 is logged and treated as the middle lane.
            QuexDebug::LogFormat("Cannot convert lane index {0} to lane. Return {1}", laneIndex, "Mid");
            return TrackLane::Mid;
    }
}

// ---- The runner's own frames

void Character::EachFrame() {
    // Comes before the pause test, so a runner below the track is lifted while the game is paused
    // too.
    LiftBackAboveTheWorld();
    if ((_game && _game->IsPaused()) || Time::Scale() == 0) {
        return;
    }
    if (_characterRoot) {
        const Vec3 euler = _characterRoot->LocalEuler();
        // Takes away the pitch and keeps the other two angles, so the lean of a lane change is
        // left alone. At 90 degrees a second a pitch of 45 is gone in half a second.
        const Quat upright = FromEuler({0, euler.y, euler.z});
        _characterRoot->SetLocalRotation(
            RotateTowards(_characterRoot->LocalRotation(), upright, MODEL_UPRIGHT_SPEED * Time::Delta()));
    }
    RunKillSwitch();
    // Written after the kill switch has compared it, so the comparison is with the frame before.
    _lastGamePositionZ = _gamePosition.z;
}

void Character::LiftBackAboveTheWorld() {
    // A runner run over by a train is sunk under the track on purpose, and stays there until it is revived.
    if (_game && _game->isDead) {
        return;
    }
    if (const Vec3 position = Node().Position(); position.y < 0) {
        Node().SetPosition({position.x, FALLEN_THROUGH_RESCUE_Y, position.z});
        CachePositions();
    }
}

void Character::RunKillSwitch() {
    if (Globals::DEBUG_SETTINGS && DebugSettings::CharacterInvincible()) {
        return;
    }
    // A stall is a game z exactly equal to last frame's, during a run that nothing else is ending.
    const bool stalled = _killSwitchEnabled && _gamePosition.z == _lastGamePositionZ && _game &&
                         _game->IsInGame.Value() && !_game->isInStumbleDeathSequence() && !_game->isDead;
    if (!stalled) {
        _killSwitchUpdates = KILL_SWITCH_UPDATES_MOVING;
        return;
    }
    if (_killSwitchUpdates >= 1) {
        --_killSwitchUpdates;
        return;
    }
    // Waits for a board that is ending its crash. The countdown stays at zero meanwhile, so the
    // test is made again in the next stalled frame.
    if (_gamePosition.z > KILL_SWITCH_START_Z && !_game->IsPaused() && !IsBoardEndingItsCrash()) {
        LastDeathCause = DeathCause::KillSwitch;
        _game->Die();
    }
}

void Character::EachFixedStep() {
    const Vec3 position = Node().Position();
    // Several fixed steps may fall between two frames. Moving on only after a `MoveForward` keeps
    // the two places those of different moves; otherwise a second step would make them equal.
    if (std::exchange(_movedSinceLastFixedUpdate, false)) {
        _posFixedUpdatePrevious = _posFixedUpdateLast;
        _posFixedUpdateLast = position;
    }
    // This pair moves on with any change of place, a direct placement included, so its two entries
    // differ as well.
    if (position != _previousFixedUpdateTransformPosition) {
        _previousPreviousFixedUpdateTransformPosition = _previousFixedUpdateTransformPosition;
        _previousFixedUpdateTransformPosition = position;
    }
    for (const Ref<CollisionNotifier>& notifier :
         {CharacterTriggerNotifier, CoinMagnetCollider, CoinMagnetLongCollider}) {
        if (notifier) {
            notifier->ClearFrame();
        }
    }
}

// ---- Properties that also ask the board

bool Character::IsJumpingHigher() const {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    // Her own flag counts by itself; the board's counts only while the board is active.
    return _isJumpingHigher || (board && board->isActive && board->isJumper);
}

bool Character::IsTeleboard() const {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    return _isTeleboard || (board && board->isActive && board->isTeleporter);
}

bool Character::IsDoubleJumping() const {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    return _isDoubleJumping || DoubleJump::doubleJumpEnabled() || (board && board->isDoubleJump);
}

bool Character::IsBoardRunning() const {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    return _game && board && _game->Modifiers().IsActive(*board);
}

bool Character::IsBoardEndingItsCrash() const {
    // The board needs no null test here, since `IsBoardRunning` has just found it.
    return IsBoardRunning() && Hoverboard::Instance()->stop != CharacterModifier::StopSignal::DONT_STOP;
}

bool Character::IsGliderboard() const {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    return _isGliderboard || (board && board->isActive && board->isGlider);
}

bool Character::IsVTol() const {
    const Ref<Hoverboard> board = Hoverboard::Instance();
    return _isVTol || (board && board->isActive && board->isVTol);
}

bool Character::IsAboveGroundOfCharacterRoute() const {
    const Ref<Route> route = _routeManager ? _routeManager->CharacterRoute() : nullptr;
    // Measured against the route she is on, which may lie higher or lower than the world's zero.
    // World height serves when there is none.
    const float y = route ? route->GetRelativePosition(_gamePosition).y : _transformPosition.y;
    return y > _HEIGHT_CONSIDERED_IS_ABOVE_ROUTES_GROUND;
}

bool Character::IsRunningFromTrain() const {
    return CurrentRunPosition == RunPositions::train || CurrentRunPosition == RunPositions::movingTrain;
}

bool Character::IsDescending() const {
    return _controller && _controller->Velocity().y < 0;
}

Bounds Character::GetBounds() const {
    return _trigger ? _trigger->WorldBounds() : Bounds{};
}

float Character::StandingTriggerTopY() const {
    // Worked out from the saved standing sizes, so the answer is the same during a roll, when the
    // trigger itself is lower.
    return _trigger ? _trigger->Node().PointToWorld(_triggerCentre + Vec3(0, _triggerHeight / 2, 0)).y
                    : _transformPosition.y + _triggerHeight;
}

bool Character::ControllerEnabled() const {
    return _controller && _controller->Enabled();
}

// A flight or a bound carries her by placing her, so the ground that her controller last touched may lie far below:
// it counts again once the controller has moved from where she was put.
bool Character::ControllerGrounded() const {
    return _controller && _controller->IsGrounded() && !_placedSinceControllerMoved;
}

void Character::MoveController(Vec3 motion) {
    // The controller must exist; callers test for it first. Moving through here and not on the
    // controller directly is what makes its ground contact count again.
    _controller->Move(motion);
    _placedSinceControllerMoved = false;
}

float Character::CurrentSpeed() const {
    return _game ? _game->CurrentSpeed() : 0;
}

// ---- Lane changes

void Character::SetTrackIndexCurrent(int trackIndex) {
    // Setting the same lane again must not overwrite the previous one, or both would name the same
    // lane.
    if (trackIndex != _trackIndex) {
        _trackIndexPrevious = _trackIndex;
    }
    _trackIndex = trackIndex;
}

int Character::GetTrackX() const {
    return Route::GetTrackX(TrackIndexCurrent());
}

void Character::ChangeTrackBy(int trackDelta) {
    const float constant = IsTeleboard() ? TRACK_SWITCH_SPEED_CONSTANT_TELEBORD : TRACK_SWITCH_SPEED_CONSTANT_DEFAULT;
    // Dividing by the speed makes a change take the same forward distance at any pace: a constant
    // of 60 gives 0.5 s at speed 120 and 1 s at 60, which is 60 units both times.
    ChangeTrackBy(trackDelta, constant / CurrentSpeed());
}

void Character::ChangeTrackBy(int trackDelta, float duration) {
    if (trackDelta == _ignoredMovement) {
        return;
    }
    // The same direction again, during a change, is kept for afterwards, and one at most. The
    // opposite direction goes on below and cuts the running change short.
    if (trackDelta == _trackMovement) {
        _trackMovementNext = trackDelta;
        return;
    }
    ForceChangeTrack(trackDelta, duration);
    const bool flying = _game && (_game->IsInPogostickMode() || _game->IsInJetpackMode());
    if (IsTeleboard() && !flying) {
        if (trackDelta == -1) {
            Teleboard({-20, 0, 1});
        } else if (trackDelta == 1) {
            Teleboard({20, 0, 1});
        }
    }
}

void Character::ChangeTrackCenter() {
    if (TrackIndexCurrent() == 0) {
        ChangeTrackBy(1);
    } else if (TrackIndexCurrent() == 2) {
        ChangeTrackBy(-1);
    }
}

void Character::ForceChangeTrack(int movement, float duration) {
    // The running slide has to stop first, since two of them would write `x` and the lean in turn.
    StopAllRoutines();
    StartRoutine("ChangeTrackCoroutine", ChangeTrackCoroutine(movement, duration));
}

void Character::Teleboard(Vec3 offset) {
    const float speed = CurrentSpeed();
    OnTeleboardStart.Raise(TELEBOARD_EFFECT_DISTANCE / speed, offset, speed);
}

Routine Character::ChangeTrackCoroutine(int move, float duration) {
    if (move == _ignoredMovement) {
        co_return;
    }
    _trackMovement = move;
    _trackMovementNext = 0;

    // Counts from the lane she is heading for, while the slide starts from where she is. Turned
    // back at 1.4 on the way from 1 to 2, she heads for 1 and has 0.4 of a lane to go.
    const int to = _trackIndexTarget + move;
    const float from = _trackIndexPosition;
    const float startX = x;
    const float endX = static_cast<float>(Route::GetTrackX(to));
    const float dir = Sign(static_cast<float>(to - _trackIndexTarget));
    const float startLean = _characterRotation;

    // There is no lane there, so she stays in place and stumbles according to the state. The
    // target lane is left as it was.
    if (to < 0 || to >= LANE_COUNT) {
        SetLastObstacleType(ObstacleType::Sides);
        switch (_stumbleState) {
            case StumbleState::Standard:
                HandleStumble(StumbleType::Side, to < 0 ? StumbleHorizontalHit::Left : StumbleHorizontalHit::Right,
                              StumbleVerticalHit::Middle, "side", false, false);
                break;
            case StumbleState::Safe:
                RequestSafeStumble(StumbleType::Side,
                                   move < 1 ? StumbleHorizontalHit::Right : StumbleHorizontalHit::Left,
                                   StumbleVerticalHit::Middle, "setpiece_side");
                break;
            case StumbleState::None:
                break;
        }
        co_return;
    }

    OnChangeTrack.Raise(move >= 0 ? OnChangeTrackDirection::Right : OnChangeTrackDirection::Left);
    // Set before the wait, so a press during the slide counts from the new lane.
    _trackIndexTarget = to;
    // The duration is for a whole lane and is scaled by what is left: 0.4 of a lane takes 0.4 of
    // it.
    co_await pTween::To(std::abs(static_cast<float>(to) - from) * duration,
                        {this, [this, from, to, startX, endX, dir, startLean](float t) {
                             SlideForTheFrame(t, from, to, startX, endX, dir, startLean);
                         }});

    if (move != _ignoredMovement) {
        _ignoredMovement = 0;
    }
    // The current lane changes only when the slide is over. Until then `TrackIndexCurrent` gives
    // the old one.
    SetTrackIndexCurrent(to);
    const int next = std::exchange(_trackMovementNext, 0);
    _trackMovement = 0;
    // Starts the change that was kept, with the same duration. `_trackMovement` is already zero by
    // then, and the new routine sets its own.
    if (next != 0) {
        StartRoutine("ChangeTrackCoroutine", ChangeTrackCoroutine(next, duration));
    }
}

void Character::SlideForTheFrame(float t, float from, int to, float startX, float endX, float dir, float startLean) {
    _trackIndexPosition = Lerp(from, static_cast<float>(to), t);
    x = Lerp(startX, endX, t);
    // The lean is a bell over the slide, signed by its direction, plus what was left of the last
    // lean. That rest fades evenly, so a change begun at 10 degrees still carries 5 of them at t =
    // 0.5 and does not snap.
    _characterRotation = pMath::Bell(t) * dir * _characterAngle + Lerp(startLean, 0.0f, t);
    if (_characterRoot) {
        _characterRoot->SetLocalRotation(FromEuler({0, _characterRotation, 0}));
    }
}

}  // namespace zemlin
