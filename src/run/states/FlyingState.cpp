/*
 * Carries the runner through a flight: a climb over a fixed distance, then level flight up to a
 * landing point. Enter works out that point, asks the route builder for a landing section there
 * and sets the speed. From then on progress is measured by the runner's game position, not by
 * time, and OnUpdate uses it to choose between climb, level flight and the change to running.
 * Enter also pauses modifiers, turns off collisions and the trigger, and locks the position root;
 * Leave undoes these.
 */
#include "run/states/FlyingState.h"

#include <algorithm>
#include <cmath>

#include "data/catalogues/Upgrades.h"
#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Transform.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "presentation/character/CharacterRendering.h"
#include "presentation/rendering/FlightClearing.h"
#include "run/camera/CameraData.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/DefaultRouteBuilder.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteManager.h"

namespace zemlin {

namespace {

/// Units behind the camera from which the climb's stretch is kept clear: what the near plane would cut open.
constexpr float CLEAR_BEHIND_CAMERA = 10;

/// The share of the climb at which it reaches that height, rising along a smooth step from one height to another;
/// 0 for a height at or under the first.
float ClimbShareAtHeight(float height, float fromY, float toY) {
    if (height <= fromY) {
        return 0;
    }
    if (height >= toY) {
        return 1;
    }
    float low = 0;
    float high = 1;
    // Halves the span from 0 to 1 until it is far finer than needed, which works because the
    // smooth step only rises. For a height midway between the two it settles on 0.5.
    for (int halving = 0; halving < 24; ++halving) {
        const float middle = (low + high) / 2;
        (SmoothStep(fromY, toY, middle) < height ? low : high) = middle;
    }
    // The upper end is the side where the height has been reached, so the tiny error falls on the
    // late side.
    return high;
}

/// The builder of the route that the runner is in; none while no track is laid.
RouteBuilder* RunnersRouteBuilder() {
    if (!RouteManager::IsInstantiated()) {
        return nullptr;
    }
    const Ref<Route> route = RouteManager::Instance()->CharacterRoute();
    // The route keeps the builder; the pointer is only borrowed.
    return route ? &route->Builder() : nullptr;
}

/// Where the last section laid ends at the earliest; 0, which no landing lies before, while no track is laid.
float LastSectionMinEndGamePosition() {
    const RouteBuilder* builder = RunnersRouteBuilder();
    return builder ? builder->GetLastSectionMinEndGamePosition() : 0;
}

}  // namespace

// The settings are bound by reference, so their instance must exist before a flying state is
// built, and must outlive it.
FlyingState::FlyingState(int id) : InGameState(id), _settings(FlyingStateSettings()) {}

zemlin::FlyingStateSettings& FlyingState::FlyingStateSettings() {
    // The qualifier is needed because the method's own name hides the type within the class.
    return *zemlin::FlyingStateSettings::instance();
}

Vec3 FlyingState::RoutePosition(float x, float z) {
    return Route::GetPosition(x, z);
}

void FlyingState::EnqueueLandingSection(int gamePositionZ) {
    RouteBuilder* builder = RunnersRouteBuilder();
    if (!builder) {
        return;
    }
    // Only the default route is ever laid, and only its builder knows the landing section.
    auto* defaultBuilder = dynamic_cast<DefaultRouteBuilder*>(builder);
    if (!defaultBuilder) {
        QuexDebug::LogErrorFormat("A flight cannot land on {0}: it has no landing section.", builder->ToString());
        return;
    }
    defaultBuilder->EnqueueJetpackEndSection(gamePositionZ);
}

int FlyingState::RoundUpToChunkBoundary(float gamePositionZ) {
    // A position already on a boundary stays there. If chunks were 90 long, 200 would become 270
    // and 180 would stay 180.
    return static_cast<int>(std::ceil(gamePositionZ / RouteChunk::MinChunkLength)) * RouteChunk::MinChunkLength;
}

float FlyingState::RunnerZ() const {
    return TheCharacter().GamePosition().z;
}

float FlyingState::GetTotalRemainingRatio() const {
    // Falls from 1 at the start of the flight to 0 at the landing point.
    return (_targetGamePositionZ - RunnerZ()) / (_targetGamePositionZ - _startGamePositionZ);
}

float FlyingState::GetRatioRemainingForFlyAhead() const {
    // Rises from 0 at the start to 1 at the end of the climb, despite the name, and goes on past
    // 1.
    return (RunnerZ() - _startGamePositionZ) / _flyAheadDistance;
}

float FlyingState::GetRatioRemainingForFlying() const {
    // Also rises: 0 where the climb ends, 1 at the landing point, and below 0 during the climb.
    return (RunnerZ() - _startGamePositionZ - _flyAheadDistance) /
           (_targetGamePositionZ - _startGamePositionZ - _flyAheadDistance);
}

float FlyingState::GetFlyingDuration() const {
    const zemlin::UpgradeType type = _powerup ? _powerup->type : UpgradeType();
    // The climb is taken out of the upgrade's duration, so that climb and level flight together
    // fill it.
    return Upgrades::GetUpgradeDuration(type) - _settings._flyAheadDuration;
}

void FlyingState::Enter(State& /*from*/) {
    Game& game = TheGame();
    Character& character = TheCharacter();
    GamePositionRoot::Instance()->AddLock(*this);
    // Must come before GetFlyingDuration, which takes the upgrade's type from this powerup.
    _powerup = GameStats::Instance().TriggerPowerup(UpgradeType(), false);
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        camera->SetCameraState(CharacterCamera::CameraState::Custom);
    }
    if (const Ref<CharacterRendering> rendering = CharacterRendering::Instance()) {
        rendering->ResetTeleportFx();
    }
    character.IsGrounded.SetValue(false);
    OnStart.Raise();
    // Runs over a copy, so a handler may add or remove handlers without upsetting the loop.
    for (const Callback<>& handler : std::vector(_startHandlers)) {
        handler();
    }
    game.Modifiers().PauseInJetpackMode();
    character.StopStumble();
    SetRunnerDetectsCollisions(false);
    SetRunnerTriggerEnabled(false);

    _startY = character.GamePosition().y;
    const float duration = GetFlyingDuration();
    const float speed = GetFlyingSpeed();
    _flyAheadDistance = speed * _settings._flyAheadDuration;

    const float z = RunnerZ();
    // At speed 100 with a 10-second upgrade and a 1-second climb, this is 900 + 100 units ahead of
    // the runner.
    const float naturalEnd = z + duration * speed + _flyAheadDistance;
    const float lastSectionEnd = LastSectionMinEndGamePosition();
    // Track already laid cannot be landed on before it ends, so a longer stretch pushes the
    // landing back to its end. Otherwise the natural end moves up to the next chunk boundary.
    _targetGamePositionZ =
        lastSectionEnd > naturalEnd ? static_cast<int>(lastSectionEnd) : RoundUpToChunkBoundary(naturalEnd);
    _speedPositionAdjustment = _settings._stopBeforeLandingChunkDistance * game.CurrentSpeedNormalized();
    EnqueueLandingSection(_targetGamePositionZ);
    _startGamePositionZ = z;

    const float flightTime = (_targetGamePositionZ - z - _speedPositionAdjustment) / speed;
    const float longestFlight = duration + MaxJetpackFlightDurationIncreaseSeconds;
    // A flight made too long by the later landing is flown faster, never slower. If 1500 units at
    // speed 100 may take only 12 seconds, the speed becomes 125. The climb's distance was fixed at
    // the old speed, so the climb gets shorter in time.
    game.SetCurrentSpeed(flightTime > longestFlight ? speed * flightTime / longestFlight : speed);

    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        _startCameraOffset = camera->Position() - character.Node().Position();
        _startCameraAimOffset = camera->CameraData() ? camera->CameraData()->CameraTargetOffset().y : 0;
        _cameraPositionStart = camera->Position();
        _cameraTargetStart = camera->Target();
        _smoothCameraX.emplace(camera->Position().x, _settings._smoothCameraXDuration);
    } else {
        // Without a camera the smoothing starts from 0, so later calls still find a value to
        // update.
        _smoothCameraX.emplace(0.0f, _settings._smoothCameraXDuration);
    }
    OnFlyAheadStart.Raise();
    _hasExploded = false;
}

void FlyingState::OnUpdate() {
    InGameState::OnUpdate();
    KeepClimbClear();
    const float flyAheadRatio = GetRatioRemainingForFlyAhead();
    // Taken before this frame's movement; the climb has to be over before the trigger comes back
    // on and level flight begins.
    if (flyAheadRatio < 1) {
        FlyAhead(flyAheadRatio);
        return;
    }
    if (!RunnerTriggerEnabled()) {
        SetRunnerTriggerEnabled(true);
    }
    const float flyingRatio = GetRatioRemainingForFlying();
    if (flyingRatio < 1) {
        UpdateFlying(flyingRatio);
    } else {
        GameStateMachine::Instance().ActivateTrigger(GameStateMachine::RunningTriggerId);
    }
}

void FlyingState::KeepClimbClear() const {
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    if (!camera) {
        return;
    }
    // The origin stands still in a flight, so one offset turns the climb's end into world z.
    const Character& character = TheCharacter();
    const float runnerZ = character.Node().Position().z;
    const float toWorldZ = runnerZ - character.GamePosition().z;
    const float fromZ = camera->Position().z - CLEAR_BEHIND_CAMERA;
    // Once the runner is up, nothing over the track reaches its height: the stretch ends where the climb does, and
    // empties as the camera passes that. Its end stays put from the climb's first frame, so that what it clears goes
    // at once, with the pickup's flash, and nothing goes later in view.
    FlightClearing::Clear(fromZ, _startGamePositionZ + _flyAheadDistance + toWorldZ);
    // A train ahead of her is in her way only until she has risen over its roof.
    const float overTrains = ClimbShareAtHeight(FlightClearing::TrainTop, _startY, _settings._flyHeight);
    FlightClearing::HideTrainsInTheWay({{runnerZ, _startGamePositionZ + overTrains * _flyAheadDistance + toWorldZ}},
                                       character.Node().Position());
}

void FlyingState::FlyAhead(float ratio) {
    Character& character = TheCharacter();
    const float z = character.GamePosition().z + TheGame().CurrentSpeed() * Time::Delta();
    // The route gives the position on the track; the flight's height is added on top.
    character.SetGamePosition(RoutePosition(character.x, z) +
                              Vec3(0, SmoothStep(_startY, _settings._flyHeight, ratio), 0));
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        const Vec3 runner = character.Node().Position();
        const float cameraX = FollowWithCameraX(character.GamePosition().x);
        const float toFlight = SmoothStep(0, 1, ratio);
        const Vec3 flightOffset =
            camera->CameraData() ? camera->CameraData()->CameraPositionOffset() : _startCameraOffset;
        const float blend = Clamp01(_settings._flyAheadCameraMovement.Evaluate(ratio));
        // At blend 0 the camera stands where the flight began, fixed in space; at 1 it moves with
        // the runner. In between, its offset also shifts from the old one to that of flight.
        Vec3 position = Lerp(_cameraPositionStart, runner + Lerp(_startCameraOffset, flightOffset, toFlight), blend);
        Vec3 target =
            Lerp(_cameraTargetStart,
                 runner + Vec3(0, Lerp(_startCameraAimOffset, _settings._cameraAimOffsetY, toFlight), 0), blend);
        // Camera and target share one x, so the view shifts sideways without turning.
        position.x = cameraX;
        target.x = cameraX;
        camera->SetPosition(position);
        camera->SetTarget(target);
    }
    OnFlyAheadUpdate.Raise(ratio);
    // Happens at most once a flight, when the runner rises above ZemlinMaxY while still inside.
    if (!_hasExploded && character.IsInsideZemlin() && character.Node().Position().y > character.ZemlinMaxY) {
        if (character.TurboHeadstartParticleSystem) {
            for (const Ref<ParticleEmitter>& emitter :
                 character.TurboHeadstartParticleSystem->GetAll<ParticleEmitter>(Reach::Self)) {
                emitter->Play(Reach::Subtree);
            }
        }
        _hasExploded = true;
        character.ForceLeaveZemlin();
    }
}

void FlyingState::UpdateFlying(float /*remainingRatio*/) {
    Character& character = TheCharacter();
    const float z = character.GamePosition().z + TheGame().CurrentSpeed() * Time::Delta();
    // The height is constant here, so the ratio passed in goes unused.
    character.SetGamePosition(RoutePosition(character.x, z) + Vec3(0, GetFlyHeight(), 0));
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        const Vec3 runner = character.Node().Position();
        const float cameraX = FollowWithCameraX(character.GamePosition().x);
        const Vec3 offset = camera->CameraData() ? camera->CameraData()->CameraPositionOffset() : _startCameraOffset;
        camera->SetPosition({cameraX, runner.y + offset.y, runner.z + offset.z});
        camera->SetTarget(Vec3(cameraX, runner.y, runner.z) + Vec3(0, _settings._cameraAimOffsetY, 0));
    }
}

float FlyingState::FollowWithCameraX(float runnerX) {
    if (!_smoothCameraX) {
        return runnerX;
    }
    // The camera heads for only a share of the runner's x, so it moves less far sideways than she
    // does.
    _smoothCameraX->Target = CameraFollowShare * runnerX;
    _smoothCameraX->Update();
    return _smoothCameraX->Value;
}

float FlyingState::GetFlyHeight() {
    return _settings._flyHeight;
}

void FlyingState::Leave(State& /*to*/) {
    // The ratios are meaningless from here until the next Enter sets a new landing point.
    _targetGamePositionZ = 0;
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        camera->ResetShake();
    }
    SetRunnerDetectsCollisions(true);
    // A flight left for the menu during its climb never turned the trigger back on.
    SetRunnerTriggerEnabled(true);
    Character& character = TheCharacter();
    character.verticalSpeed = character.CalculateJumpVerticalSpeed(0);
    TheGame().Modifiers().Resume();
    FlightClearing::End();
    OnStop.Raise();
    GamePositionRoot::Instance()->RemoveLock(*this);
}

void FlyingState::HandleSwipe(SwipeDir swipeDir) {
    if (swipeDir != SwipeDir::Left && swipeDir != SwipeDir::Right) {
        return;
    }
    // The change covers a fixed length of track, so it takes less time at higher speed: 30 units
    // at speed 100 take 0.3 seconds.
    TheCharacter().ChangeTrackBy(swipeDir == SwipeDir::Left ? -1 : 1,
                                 _settings._characterChangeTrackLength / TheGame().CurrentSpeed());
}

}  // namespace zemlin
