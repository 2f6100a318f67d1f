// What the runner does when its trigger capsule touches something, and how its stumbles come and go.

#include <cmath>

#include "data/globals/Globals.h"
#include "debug/settings/DebugSettings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/Layers.h"
#include "powerups/coins/Coin.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "run/stats/GameStats.h"

namespace zemlin {

namespace {

/// A hit at the feet hops the runner up onto the obstacle: 8 units, or 1.5 on a glider board.
constexpr float FOOT_HOP_HEIGHT_TIMES_TWO = 16;
constexpr float GLIDER_FOOT_HOP_HEIGHT_TIMES_TWO = 3;
/// Seconds per lane of the bounce back from the side of an obstacle.
constexpr float SIDE_BOUNCE_TIME = 0.5f;
// The bounce in HitTheSide is quicker while the game runs on the tutorial track.
constexpr float TUTORIAL_SIDE_BOUNCE_TIME = 0.2f;
/// Beyond this length, each end of an obstacle is `stumbleCornerTolerance` long; a shorter one is split in half.
constexpr float LONG_OBSTACLE = 30;
// A share of ColliderTrackWidth, not of the obstacle's own width, so a corner is equally wide on a
// narrow and a broad obstacle.
constexpr double CORNER_SHARE = 0.33;
// These two shares cut the runner's height, not the obstacle's, into thirds for
// GetCharacterImpactY.
constexpr float LOWER_SHARE = 0.33f;
constexpr float MIDDLE_SHARE = 0.66f;
/// A tunnel's top, less this, is where a flight leaves it.
constexpr float ZEMLIN_TOP_MARGIN = 3;

struct TagMeaning {
    std::string_view tag;
    Character::ObstacleType type;
};

using Obstacle = Character::ObstacleType;
// Tags must match exactly. "Stumble" also marks the bushes that OnCharacterTriggerEnter tells
// apart from other triggers.
constexpr TagMeaning OBSTACLE_TAGS[] = {
    {"HitTrain", Obstacle::Train},
    {"HitMovingTrain", Obstacle::MovingTrain},
    {"HitTrainRamp", Obstacle::TrainRamp},
    {"HitBarrierStandard", Obstacle::BarrierStandard},
    {"HitBarrierJump", Obstacle::BarrierJump},
    {"HitBarrierRoll", Obstacle::BarrierRoll},
    {"HitPillar", Obstacle::Pillar},
    {"HitGates", Obstacle::Gates},
    {"HitStationPlatform", Obstacle::StationPlatform},
    {"HitBlocker", Obstacle::Blocker},
    {"Stumble", Obstacle::MinorObstacle},
};

/// The middle of where two ranges overlap.
float OverlapMiddle(float aMin, float aMax, float bMin, float bMax) {
    // Ranges 4 to 6 and 5 to 15 give (5 + 6) / 2 = 5.5. Ranges that don't meet give the middle of
    // the gap between them, as there is no check for an overlap.
    return (std::max(aMin, bMin) + std::min(aMax, bMax)) / 2;
}

}  // namespace

// An unknown tag gives None, which the caller takes as a reason to keep the type it recorded
// before.
Character::ObstacleType Character::GetObstacleTypeFromTag(std::string_view tag) {
    for (const TagMeaning& row : OBSTACLE_TAGS) {
        if (row.tag == tag) {
            return row.type;
        }
    }
    return ObstacleType::None;
}

Character::ObstaclePassType Character::GetPassTypeFromCollider(const Collider& collider) {
    if (collider.HasTag("RollBarrier")) {
        return ObstaclePassType::Roll;
    }
    if (collider.HasTag("JumpBarrier")) {
        return ObstaclePassType::Jump;
    }
    if (collider.HasTag("JumpHighBarrier")) {
        return ObstaclePassType::JumpHigh;
    }
    return ObstaclePassType::None;
}

// ---- Where a contact lies

Character::ImpactX Character::GetObstacleImpactX(const Collider& collider) const {
    // Measures the contact from the obstacle's left edge. With a ColliderTrackWidth of 20 a corner
    // is 6.6 wide, so on an obstacle 20 wide a contact at 5 is Left, at 10 Middle and at 14 Right.
    // Right is tested first, so it wins where the two corners of a narrow obstacle overlap.
    const Bounds runner = GetBounds();
    const Bounds obstacle = collider.WorldBounds();
    const float a =
        OverlapMiddle(runner.Min().x, runner.Max().x, obstacle.Min().x, obstacle.Max().x) - obstacle.Min().x;
    const double corner = static_cast<double>(ColliderTrackWidth) * CORNER_SHARE;
    if (a > obstacle.Size().x - corner) {
        return ImpactX::Right;
    }
    if (a < corner) {
        return ImpactX::Left;
    }
    return ImpactX::Middle;
}

// Tells which third of the runner was touched, by the middle of the shared height. For a runner
// from 0 to 10, an obstacle from 0 to 4 meets at 2, a share of 0.2, so Lower; one from 8 to 20
// meets at 9, so Upper. A wall taller than the runner gives 0.5, so Middle, although it touches
// the feet too.
Character::ImpactY Character::GetCharacterImpactY(const Collider& collider) const {
    const Bounds runner = GetBounds();
    const Bounds obstacle = collider.WorldBounds();
    const float middle = OverlapMiddle(runner.Min().y, runner.Max().y, obstacle.Min().y, obstacle.Max().y);
    const float r = (middle - runner.Min().y) / runner.Size().y;
    if (r < LOWER_SHARE) {
        return ImpactY::Lower;
    }
    if (r < MIDDLE_SHARE) {
        return ImpactY::Middle;
    }
    return ImpactY::Upper;
}

// Goes by the node's position, not the runner's box. For an obstacle from 100 to 160 and a
// stumbleCornerTolerance of 5, z below 105 is Before, 105 to 155 is Middle and beyond 155 is
// After.
Character::ImpactZ Character::GetObstacleImpactZ(const Collider& collider) const {
    const Bounds obstacle = collider.WorldBounds();
    const float z = Node().Position().z;
    const float tolerance = obstacle.Size().z > LONG_OBSTACLE ? stumbleCornerTolerance : obstacle.Size().z / 2;
    if (z > obstacle.Max().z - tolerance) {
        return ImpactZ::After;
    }
    if (z >= obstacle.Min().z + stumbleCornerTolerance) {
        return ImpactZ::Middle;
    }
    return ImpactZ::Before;
}

// Tells whether the path of the runner's top passes under the obstacle's lower front edge, judged
// by the last physics step. The cross product leaves only y and z, so sideways movement doesn't
// count. With the edge 2 up and 4 ahead, a step of 1 up and 4 on gives a positive sign (2 * 4 - 4
// * 1), so below; a step of 3 up and 4 on gives a negative one.
bool Character::EnteredColliderFromBelow(const Collider& collider, bool /*jumpUpperCollisionRepeated*/) const {
    const Bounds runner = GetBounds();
    const Vec3 top{runner.centre.x, runner.Max().y, runner.centre.z};
    const Vec3 d = glm::normalize(collider.WorldBounds().Min() - top);
    const Vec3 n = glm::cross(d, Vec3(-1, 0, 0));
    const Vec3 m = _posFixedUpdateLast - _posFixedUpdatePrevious;
    return glm::dot(n, m) > 0;
}

// ---- Contacts

void Character::OnCharacterTriggerEnter(Collider& collider) {
    hitPoistionDistance = Node().Position().z;
    if (!_game || !_game->IsInGame.Value()) {
        return;
    }
    // Handled ahead of the StopColliding and death checks, so that the set of tunnels the runner
    // is inside stays right while other contacts are ignored. With several, ZemlinMaxY follows the
    // one entered last.
    if (collider.HasTag("Zemlin")) {
        zemlinColliders.insert(collider.Id());
        _isInsideZemlin = !zemlinColliders.empty();
        ZemlinMaxY = collider.WorldBounds().Max().y - ZEMLIN_TOP_MARGIN;
        return;
    }
    const Layers& layers = Layers::Instance();
    const int layer = collider.Owner().Layer();
    if (StopColliding || layer == layers.Unremovable || _game->isInStumbleDeathSequence()) {
        return;
    }
    // Neither this step nor the coin step returns, so an object may carry both a spawn point and a
    // coin.
    if (layer == layers.Pickup) {
        if (const auto spawnPoint = collider.Owner().Get<PickupSpawnPoint>();
            spawnPoint && spawnPoint->CanTriggerCollisionWithCharacter()) {
            spawnPoint->TriggerCollisionWithCharacter(_pickupParticles);
        }
    }
    if (const auto coin = collider.Owner().Get<Coin>()) {
        coin->Pickup(_pickupParticles);
    }
    // Recorded before triggers and solid bodies part ways, so both kinds update the last obstacle
    // and the speed at which it was met.
    if (layer == layers.Hit) {
        if (const ObstacleType type = GetObstacleTypeFromTag(collider.Owner().Tag()); type != ObstacleType::None) {
            SetLastObstacleType(type);
        }
    }
    // Nothing on these layers is an obstacle, so the contact ends here. Their barrier triggers
    // note the way past and the lane, which OnCharacterTriggerExit compares when the runner
    // leaves.
    if (layer == layers.Default || layer == layers.Ramp) {
        if (collider.IsTrigger()) {
            // Contact can only confirm the ground here; it doesn't clear IsGrounded.
            if (ControllerGrounded()) {
                IsGrounded.SetValue(true);
            }
            if (const ObstaclePassType pass = GetPassTypeFromCollider(collider); pass != ObstaclePassType::None) {
                _lastObstaclePassType = pass;
                _lastObstaclePassTrackIndex = TrackIndexCurrent();
            }
        }
        return;
    }
    // A trigger on the Hit layer costs a plain stumble wherever it is touched: no bounce, no hop
    // and no critical hit.
    if (collider.IsTrigger()) {
        if (layer == layers.Hit) {
            const bool bush = collider.HasTag("Stumble");
            HandleStumble(bush ? StumbleType::Bush : StumbleType::Normal, StumbleHorizontalHit::Center,
                          bush ? StumbleVerticalHit::Lower : StumbleVerticalHit::Middle, collider.Owner().Name(), false,
                          false);
        }
        return;
    }
    HitObstacleBody(collider);
}

// Sorts the contact along three axes, then treats it as a side, a corner or a front. A contact
// behind the obstacle without a slide across its corner has no effect.
void Character::HitObstacleBody(Collider& collider) {
    if (Globals::DEBUG_SETTINGS && DebugSettings::CharacterInvincible()) {
        return;
    }
    const std::string& name = collider.Owner().Name();
    // Must be set before the handlers below run: HitTheCorner, HitTheFront and NotifyCriticalHit
    // all read it.
    _lastHitTag = collider.Owner().Tag();
    const ImpactX impactX = GetObstacleImpactX(collider);
    const ImpactY impactY = GetCharacterImpactY(collider);
    const ImpactZ impactZ = GetObstacleImpactZ(collider);

    const Bounds obstacle = collider.WorldBounds();
    const float runnerX = Node().Position().x;
    // True when the lane change leads to the obstacle's centre: a runner at x 12 with
    // _trackMovement 1 moves towards an obstacle centred at 20. Exactly in line counts as towards
    // even without a lane change, which is why headOn is needed further down.
    const bool towards = runnerX < obstacle.centre.x   ? _trackMovement == 1
                         : runnerX > obstacle.centre.x ? _trackMovement == -1
                                                       : true;
    const bool entered = GetBounds().centre.z >= obstacle.Min().z;
    const bool sliding = _trackMovement != 0;
    // Only an overhang met before this contact forgives a hit at head height by itself: the one met now must also
    // have been entered from below, or a jump into the face of a barrier would end on the kill switch.
    const bool underAnEarlierOverhang = _jumpUpperCollision && !(_jumpUpperCollisionColliderMinY < obstacle.Min().y);

    // A jump that meets something with the head stops rising. The height is kept from the first
    // overhang only, as the flag is already set for later ones. This has to follow
    // underAnEarlierOverhang, which would otherwise count the present contact as an earlier one.
    if (impactY == ImpactY::Upper && _isJumping && !ControllerGrounded()) {
        _jumpUpperCollisionEvaded = false;
        if (!std::exchange(_jumpUpperCollision, true)) {
            _jumpUpperCollisionColliderMinY = obstacle.Min().y;
        }
        verticalSpeed = 0;
    }

    // A runner that runs straight into the middle of a front has hit it head-on, even when its frame carried its box
    // past the front before the contact was seen: as a graze of the side it would stall until the kill switch. One
    // that is already under the obstacle, standing up from a roll, has not.
    const bool headOn = impactX == ImpactX::Middle && !sliding && Node().Position().z < obstacle.Min().z;
    // Order matters: a runner sliding in past the front face counts as a side hit even at a
    // corner, and only what is neither side nor corner is taken as a front.
    if (impactZ == ImpactZ::Middle || (impactZ == ImpactZ::Before && towards && entered && !headOn)) {
        HitTheSide(impactX, name);
    } else if (impactX != ImpactX::Middle && sliding) {
        HitTheCorner(impactX, impactZ == ImpactZ::Before && towards, name);
    } else if (impactZ == ImpactZ::Before) {
        HitTheFront(collider, impactY, underAnEarlierOverhang, name);
    }
}

void Character::HitTheSide(ImpactX impactX, const std::string& name) {
    // Negating the movement sends the runner back where it came from: a move of 1 becomes a change
    // by -1. A runner keeping its lane has nothing to undo.
    if (_trackMovement != 0) {
        const bool tutorial = _game && _game->IsRunningOnTutorialTrack;
        ChangeTrackBy(-_trackMovement, tutorial ? TUTORIAL_SIDE_BOUNCE_TIME : SIDE_BOUNCE_TIME);
    }
    if (impactX == ImpactX::Right) {
        HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Right, StumbleVerticalHit::Middle, name, false, false);
    } else if (impactX == ImpactX::Left) {
        HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle, name, false, false);
    }
}

// headingInFront means the runner is crossing into the obstacle's path from before it. A moving
// train then hits it critically, a ramp lets the lane change go on, and anything else throws it
// back. When not heading in front, only a ramp throws it back.
void Character::HitTheCorner(ImpactX impactX, bool headingInFront, const std::string& name) {
    const bool ramp = _lastHitTag == "HitTrainRamp";
    if (headingInFront) {
        if (_lastHitTag == "HitMovingTrain") {
            HitByTrainSequence();
            NotifyCriticalHit();
        } else if (ramp) {
            if (!IsTeleboard()) {
                HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name, false,
                              false);
            }
        } else {
            ForceChangeTrack(-_trackMovement, SIDE_BOUNCE_TIME);
        }
    } else if (ramp) {
        ForceChangeTrack(-_trackMovement, SIDE_BOUNCE_TIME);
    }
    if (!IsTeleboard()) {
        HandleStumble(StumbleType::Normal,
                      impactX == ImpactX::Right ? StumbleHorizontalHit::RightCorner : StumbleHorizontalHit::LeftCorner,
                      StumbleVerticalHit::Middle, name, false, false);
    }
}

void Character::HitTheFront(Collider& collider, ImpactY impactY, bool underAnEarlierOverhang, const std::string& name) {
    // Comes before the moving train check, so even a moving train struck at foot height is hopped
    // onto and isn't critical.
    if (impactY == ImpactY::Lower) {
        // From v² = 2gh, the speed that just reaches height h. The constants already hold 2h: 16
        // for a hop of 8 units.
        verticalSpeed =
            std::sqrt(gravity * (IsGliderboard() ? GLIDER_FOOT_HOP_HEIGHT_TIMES_TWO : FOOT_HOP_HEIGHT_TIMES_TWO));
        if (IsTeleboard()) {
            // Counted by hand, because a teleboard skips HandleStumble, which would otherwise do
            // it.
            GameStats::Instance().StumbleCountIncrement();
            OnResetTeleportFX.Raise();
        } else {
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name, false,
                          false);
        }
        return;
    }
    if (_lastHitTag == "HitMovingTrain") {
        HitByTrainSequence();
        NotifyCriticalHit();
        return;
    }
    if (impactY == ImpactY::Middle) {
        if (IsTeleboard()) {
            OnResetTeleportFX.Raise();
        } else {
            HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Middle, name, false,
                          true);
        }
        NotifyCriticalHit();
        return;
    }
    // The top of the runner: a jump that rose into the obstacle's underside is forgiven.
    if (_isJumping && (underAnEarlierOverhang || (_jumpUpperCollision && EnteredColliderFromBelow(collider, false)))) {
        // Leaves without a stumble or a critical hit. HitObstacleBody may have set
        // _jumpUpperCollision for this very contact, so the flag alone doesn't forgive it.
        return;
    }
    if (IsTeleboard()) {
        GameStats::Instance().StumbleCountIncrement();
        OnResetTeleportFX.Raise();
    } else {
        HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Upper, name, false, true);
    }
    NotifyCriticalHit();
}

void Character::OnCharacterTriggerExit(Collider& collider) {
    if (collider.HasTag("Zemlin")) {
        // Entering outside a game records nothing, so an exit may come for a tunnel that isn't in
        // the set; the flag is then left alone.
        if (zemlinColliders.erase(collider.Id()) > 0) {
            _isInsideZemlin = !zemlinColliders.empty();
        }
        return;
    }
    const ObstaclePassType pass = GetPassTypeFromCollider(collider);
    // The obstacle counts as passed only in the lane where it was entered; a runner that sidesteps
    // it on the way doesn't raise the event.
    if (pass == _lastObstaclePassType && TrackIndexCurrent() == _lastObstaclePassTrackIndex) {
        OnPassedObstacle.Raise(pass);
    }
    // Raised on leaving any roll barrier, whether or not it counted as passed.
    if (pass == ObstaclePassType::Roll) {
        OnRollGuard.Raise();
    }
}

// ---- Stumbles and critical hits

void Character::HandleStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                              StumbleVerticalHit verticalHit, const std::string& colliderName, bool safeStumble,
                              bool isCriticalHit) {
    // Critical hits stay out of the stumble count. Stumbles in jetpack or pogostick mode are
    // counted but go no further.
    if (!isCriticalHit) {
        GameStats::Instance().StumbleCountIncrement();
    }
    if (_game && (_game->IsInJetpackMode() || _game->IsInPogostickMode())) {
        return;
    }
    OnStumble.Raise(stumbleType, horizontalHit, verticalHit, colliderName, safeStumble);
    StartStumble(safeStumble);
}

void Character::RequestStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                               StumbleVerticalHit verticalHit, const std::string& colliderName) {
    HandleStumble(stumbleType, horizontalHit, verticalHit, colliderName, false, false);
}

void Character::RequestSafeStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                                   StumbleVerticalHit verticalHit, const std::string& colliderName) {
    HandleStumble(stumbleType, horizontalHit, verticalHit, colliderName, true, false);
    // HandleStumble returns early in jetpack and pogostick mode without touching the flag, so it
    // is cleared here for those cases too.
    _isStumbling = false;
}

void Character::StartStumble(bool safeStumble) {
    _isStumbling = !safeStumble;
    // The guard is looked up on first need and kept. It also runs the decay routine, so without a
    // guard neither the chase nor the decay starts.
    if (!_guard) {
        _guard = FollowingGuard::Instance();
    }
    if (!_guard) {
        return;
    }
    // On the tutorial track the guard doesn't close in, but the stumble still decays.
    if (!(_game && _game->IsRunningOnTutorialTrack)) {
        _guard->CatchUp();
    }
    _guard->StartRoutine(DecayStumble(*this, stumbleDecayTime));
}

// The runner is passed as a Ref held by the coroutine and tested after the wait, since it may be
// gone by then.
Routine Character::DecayStumble(Ref<Character> runner, float seconds) {
    co_await Seconds(seconds);
    if (runner) {
        runner->StopStumble();
    }
}

void Character::StopStumble() {
    if (!_guard) {
        _guard = FollowingGuard::Instance();
    }
    if (_guard) {
        _guard->ResetCatchUp();
    }
    _isStumbling = false;
}

void Character::NotifyCriticalHit() {
    // Set before the check for handlers, so the cause is recorded even when nobody listens.
    LastDeathCause = DeathCause::CriticalHit;
    if (!OnCriticalHit.HasHandlers()) {
        return;
    }
    // Tags without a kind of their own, such as "HitPillar", still raise the event, with None.
    CriticalHitType type = CriticalHitType::None;
    if (_lastHitTag == "HitTrain") {
        type = CriticalHitType::Train;
    } else if (_lastHitTag == "HitBarrierStandard" || _lastHitTag == "HitBarrierJump" ||
               _lastHitTag == "HitBarrierRoll") {
        type = CriticalHitType::Barrier;
    } else if (_lastHitTag == "HitMovingTrain") {
        type = CriticalHitType::MovingTrain;
    }
    OnCriticalHit.Raise(type);
}

// On a board the jump event replaces the hit event. Both callers report a critical hit afterwards
// in either case.
void Character::HitByTrainSequence() {
    if (IsBoardRunning()) {
        OnJumpIfHitByTrain.Raise();
    } else {
        OnHitByTrain.Raise();
    }
}

void Character::SetLastObstacleType(ObstacleType ot) {
    _lastObstacleType = ot;
    if (_game) {
        _game->SpeedAtLastObstacleHit = _game->CurrentSpeed();
    }
}

void Character::ClearLastObstacleType() {
    _lastObstacleType = ObstacleType::None;
    if (_game) {
        // With no obstacle on record, the speed falls back to the minimum of the current speed
        // range.
        _game->SpeedAtLastObstacleHit = _game->currentSpeedInfo.min;
    }
}

}  // namespace zemlin
