#include "run/states/PogostickState.h"

#include <limits>

#include "data/catalogues/Upgrades.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/application/Layers.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/scene/HierarchyUtility.h"
#include "powerups/coins/CoinManager.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "presentation/rendering/FlightClearing.h"
#include "run/camera/CameraData.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "storage/logging/QuexDebug.h"
#include "track/builder/RouteBuilder.h"
#include "track/objects/TrackObject.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteManager.h"

namespace zemlin {

namespace {

/// A solid that the runner passes through, and the switch of its stretch of track.
struct PassedThrough {
    Ref<Collider> box;
    Ref<TrackObject> inPlay;
};

/// The world z up to which a runner who has just come down can't leave her lane before she gets there: her front, as
/// the train clearing reckons it, and a lane change on.
float TooCloseToDodge(const Character& runner) {
    return runner.Node().Position().z + FlightClearing::PassageHalfWidth + InGameState::CharacterChangeTrackLength;
}

/// Where the far end of a train's solids lies now.
float FarEnd(const SceneObject& train) {
    float farEnd = -std::numeric_limits<float>::infinity();
    for (const Ref<Collider>& box : train.GetAll<Collider>(Reach::Subtree)) {
        farEnd = std::max(farEnd, box->WorldBounds().Max().z);
    }
    return farEnd;
}

/// Keeps those solids out of the runner's way until she is past each, it leaves play, or she stops running; the
/// trains among them stay hidden until the camera is past them too.
Routine KeepOutOfHerWayUntilPassed(std::vector<PassedThrough> solids, std::vector<Ref<SceneObject>> trains) {
    while (true) {
        const Ref<Character> runner = Character::Instance();
        const Shared<State> state = GameStateMachine::Instance().CurrentState();
        if (!runner || !state || state->Id() != GameStateMachine::RunningStateId) {
            break;
        }
        const Ref<CharacterCamera> camera = CharacterCamera::Instance();
        const float cameraZ = camera ? camera->Position().z : runner->Node().Position().z;
        std::erase_if(trains, [cameraZ](const Ref<SceneObject>& train) {
            if (train && train->IsActive() && FarEnd(*train) >= cameraZ) {
                return false;
            }
            FlightClearing::ShowPassedTrain(train);
            return true;
        });
        const float behind = runner->GetBounds().Min().z;
        std::erase_if(solids, [behind](const PassedThrough& solid) {
            if (!solid.box) {
                return true;
            }
            const bool leftPlay = !solid.box->Owner().IsActive() || (solid.inPlay && !solid.inPlay->Active());
            if (leftPlay || solid.box->WorldBounds().Max().z < behind) {
                solid.box->SetEnabled(true);
                return true;
            }
            return false;
        });
        if (solids.empty() && trains.empty()) {
            co_return;
        }
        co_await NextFrame();
    }
    for (const PassedThrough& solid : solids) {
        if (solid.box) {
            solid.box->SetEnabled(true);
        }
    }
    for (const Ref<SceneObject>& train : trains) {
        FlightClearing::ShowPassedTrain(train);
    }
}

}  // namespace

PogostickState::PogostickState(int id)
    : InGameState(id),
      _settings(*PogostickStateSettings::instance()),
      _pickupWeightedList(MakeWeightedList(_settings._pickupList)) {}

std::vector<PickupType> PogostickState::MakeWeightedList(const std::vector<PickupWeight>& pickupList) {
    std::vector<PickupType> weighted;
    const auto& upgrades = Upgrades::upgrades();
    for (const PickupWeight& entry : pickupList) {
        const auto found = upgrades.find(entry.UpgradeType);
        const int weight = found == upgrades.end() ? 0 : found->second.spawnProbability;
        weighted.insert(weighted.end(), std::max(weight, 0), entry.PickupType);
    }
    return weighted;
}

std::vector<float> PogostickState::CoinRowPositions(const PogostickStateSettings& settings, float runnerZ) {
    std::vector<float> rows;
    for (int slot = 0; slot < settings._endRowPosition; ++slot) {
        if (slot > settings._startRowPosition) {
            rows.push_back(settings._jumpDistance / static_cast<float>(settings._rows) * slot + runnerZ);
        }
    }
    return rows;
}

void PogostickState::NotifyOnStart() {
    OnStart.Raise();
    for (const Callback<>& handler : std::vector(_startHandlers)) {
        handler();
    }
}

void PogostickState::Enter(State& /*from*/) {
    Game& game = TheGame();
    Character& character = TheCharacter();
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        camera->SetCameraState(CharacterCamera::CameraState::Custom);
    }
    GamePositionRoot::Instance()->AddLock(*this);
    game.ResetEnemy();
    character.inAirJump = false;
    character.IsGrounded.SetValue(false);
    GameStats& stats = GameStats::Instance();
    stats.PickedUpPowerupsIncrement();
    stats.TriggerPowerup(UpgradeType::pogostick, false);
    NotifyOnStart();
    game.Modifiers().PauseInJetpackMode();
    character.StopStumble();
    SetRunnerDetectsCollisions(false);

    _startGamePosition = character.GamePosition();
    _endGamePositionZ = _startGamePosition.z + _settings._jumpDistance;
    const float runnerWorldZ = character.Node().Position().z;
    for (const float rowZ : CoinRowPositions(_settings, runnerWorldZ)) {
        SpawnCoinRow(rowZ, (rowZ - runnerWorldZ) / _settings._jumpDistance);
    }
    SpawnPickup(_endGamePositionZ);
    ClearLanding(_endGamePositionZ);
    _reachedHangtime = false;
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance()) {
        _smoothCameraX.emplace(camera->Position().x, _settings._smoothCameraXDuration);
        _cameraPositionStart = camera->Position();
        _cameraTargetStartOffset = camera->Position() - camera->Target();
    } else {
        _smoothCameraX.emplace(0.0f, _settings._smoothCameraXDuration);
    }
}

// The bound comes down wherever the track has put its obstacles, and a barrier a few units past the landing can't be
// dodged. Only what she comes down through, or would meet just after, goes: the rest of the track about the landing is
// in view as she takes off, and what the bound passes high over stays. A train that she comes down through is the
// train clearing's, which looks at her lane.
void PogostickState::ClearLanding(float landingGamePositionZ) {
    const Ref<RouteManager> routes = RouteManager::Instance();
    const Ref<Route> route = routes ? routes->CharacterRoute() : nullptr;
    if (!route) {
        return;
    }
    const float clearToZ = landingGamePositionZ + LandingClearDistance * TheGame().CurrentSpeedNormalized();
    // What she rises over stands in front of her as she takes off: only what lies past the bound's top may go.
    float topRatio = 0;
    for (int step = 0; step <= TrainCheckSteps; ++step) {
        const float ratio = static_cast<float>(step) / TrainCheckSteps;
        topRatio = BoundHeight(ratio) > BoundHeight(topRatio) ? ratio : topRatio;
    }
    const float comingDownZ = _startGamePosition.z + topRatio * _settings._jumpDistance;
    route->Builder().HideLogicWhere(
        [&](Transform& logic) { return IsInTheLandingsWay(logic, comingDownZ, landingGamePositionZ, clearToZ); });
}

bool PogostickState::IsInTheLandingsWay(Transform& logic, float comingDownZ, float landingZ, float clearToZ) const {
    std::optional<Bounds> solid;
    bool train = false;
    for (const Ref<Collider>& collider : logic.Owner().GetAll<Collider>(Reach::Subtree)) {
        train = train || collider->Owner().HasTag("HitTrain") || collider->Owner().HasTag("HitMovingTrain");
        if (collider->IsTrigger()) {
            continue;
        }
        if (solid) {
            solid->Include(collider->WorldBounds());
        } else {
            solid = collider->WorldBounds();
        }
    }
    const GamePositionRoot& origin = *GamePositionRoot::Instance();
    const Vec3 from = origin.GetGamePosition(solid ? solid->Min() : logic.Position());
    const Vec3 to = origin.GetGamePosition(solid ? solid->Max() : logic.Position());
    if (to.z < _startGamePosition.z || from.z > clearToZ) {
        return false;
    }
    if (to.z >= landingZ) {
        return true;
    }
    if (train || from.z < comingDownZ) {
        return false;
    }
    // Coming down, she is lowest over its far end.
    const float ratio = (to.z - _startGamePosition.z) / _settings._jumpDistance;
    return to.y - Route::GetPosition(TheCharacter().x, to.z).y > BoundHeight(ratio);
}

void PogostickState::SpawnCoinRow(float worldZ, float ratio) {
    const Ref<CoinManager> coins = CoinManager::Instance();
    if (!coins) {
        return;
    }
    const float height = _settings._jumpCurve.Evaluate(ratio) * _settings._jumpHeight;
    for (const int lane : {-1, 0, 1}) {
        coins->SpawnCoin(Vec3(static_cast<float>(lane * RouteChunk::TrackLaneWidth), height, worldZ), nullptr);
    }
}

void PogostickState::SpawnPickup(float endGamePositionZ) {
    const float x = static_cast<float>(RouteChunk::TrackLaneWidth * (SharedRandom().Between(0, 3) - 1));
    if (_pickupWeightedList.empty()) {
        QuexDebug::LogError("The pogo stick has no landing pickup with a spawn probability.");
        return;
    }
    const PickupType pickup =
        _pickupWeightedList.at(SharedRandom().Between(0, static_cast<int>(_pickupWeightedList.size())));
    const float height = _settings._jumpCurve.Evaluate(1) * _settings._jumpHeight;
    const float worldZ = GamePositionRoot::Instance()->GetWorldPositionZ(endGamePositionZ);
    ReturnLandingSpawnPoint();
    const Ref<PickupManager> pickups = PickupManager::Instance();
    _landingSpawnPoint = pickups ? pickups->SpawnPickupSpawnPoint() : nullptr;
    const Ref<PickupSpawnPoint> spawnPoint = _landingSpawnPoint ? _landingSpawnPoint->Get<PickupSpawnPoint>() : nullptr;
    if (!spawnPoint) {
        return;
    }
    HierarchyUtility::ReparentByHierarchyPathType(_landingSpawnPoint->Node(), HierarchyPathType::Dynamic,
                                                  Vec3(x, height + 10, worldZ + 20));
    // It keeps its test of flights: nothing appears under a jetpack that the pickup starts.
    spawnPoint->SetSpawnPointForced(pickup, SpawnPointDifficulty::Easy, false, true, false);
    pickups->UpdatePickerCollectionForced();
    if (const Ref<TrackObject> trackObject = _landingSpawnPoint->Get<TrackObject>()) {
        trackObject->Activate();
    }
}

void PogostickState::ReturnLandingSpawnPoint() {
    const Ref<PickupManager> pickups = PickupManager::Instance();
    if (_landingSpawnPoint && pickups && pickups->IsSpawned(_landingSpawnPoint)) {
        pickups->Despawn(_landingSpawnPoint);
    }
    _landingSpawnPoint = nullptr;
}

void PogostickState::OnUpdate() {
    Character& character = TheCharacter();
    const Vec3 position = character.GamePosition();
    if (position.z >= _endGamePositionZ) {
        EndPogo(false);
        return;
    }
    const float z = position.z + TheGame().CurrentSpeed() * Time::Delta();
    const float ratio = (z - _startGamePosition.z) / _settings._jumpDistance;
    const float height = BoundHeight(ratio);
    if (!_reachedHangtime && ratio > _settings._hangtimePosition) {
        _reachedHangtime = true;
        NotifyHangtime();
    }
    character.SetGamePosition(Route::GetPosition(character.x, z) + Vec3(0, height, 0));
    InGameState::OnUpdate();
    FollowWithCamera(ratio);
    KeepBoundClear();
}

float PogostickState::BoundHeight(float ratio) const {
    const float height = _settings._jumpCurve.Evaluate(ratio) * _settings._jumpHeight;
    return ratio <= _settings._fadeInPosition ? Lerp(_startGamePosition.y, height, ratio / _settings._fadeInPosition)
                                              : height;
}

float PogostickState::LandingWorldZ() const {
    return GamePositionRoot::Instance()->GetWorldPositionZ(_endGamePositionZ);
}

void PogostickState::KeepBoundClear() const {
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    if (!camera) {
        return;
    }
    const float fromZ = camera->Position().z - ClearBehindCamera;
    FlightClearing::Clear(fromZ, LandingWorldZ());
    // A train ahead of the runner is in her way only where the bound is under its roof, as it rises and as it comes
    // down.
    const Vec3 runner = TheCharacter().Node().Position();
    const float toWorldZ = runner.z - TheCharacter().GamePosition().z;
    float risenAt = 1;
    float fallenAt = 1;
    for (int step = 0; step <= TrainCheckSteps; ++step) {
        const float ratio = static_cast<float>(step) / TrainCheckSteps;
        if (BoundHeight(ratio) >= FlightClearing::TrainTop) {
            risenAt = std::min(risenAt, ratio);
            fallenAt = ratio;
        }
    }
    const float startZ = _startGamePosition.z + toWorldZ;
    FlightClearing::HideTrainsInTheWay({{runner.z, startZ + risenAt * _settings._jumpDistance},
                                        {startZ + fallenAt * _settings._jumpDistance, LandingWorldZ()}},
                                       runner);
}

// The camera rises with the runner along its own curve, and its aim swings from straight ahead onto the runner.
void PogostickState::FollowWithCamera(float ratio) {
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    if (!camera || !_smoothCameraX) {
        return;
    }
    const Vec3 runner = TheCharacter().Node().Position();
    _smoothCameraX->Target = CameraFollowShare * runner.x;
    _smoothCameraX->Update();
    const float x = _smoothCameraX->Value;
    const Vec3 offset = camera->CameraData() ? camera->CameraData()->CameraPositionOffset() : _cameraTargetStartOffset;
    const Vec3 position(
        x, LerpUnclamped(_cameraPositionStart.y, runner.y + offset.y, _settings._cameraCurve.Evaluate(ratio)),
        runner.z + offset.z);
    const float aim = Clamp01(_settings._cameraAimFollowCurve.Evaluate(ratio));
    const Vec3 ahead = position - _cameraTargetStartOffset;
    const Vec3 onRunner = runner + _settings._cameraAimOffset;
    camera->SetPosition(position);
    camera->SetTarget({x, LerpUnclamped(ahead.y, onRunner.y, aim), LerpUnclamped(ahead.z, onRunner.z, aim)});
}

void PogostickState::EndPogo(bool roll) {
    Character& character = TheCharacter();
    SetRunnerDetectsCollisions(true);
    if (!character.IsGliderboard()) {
        character.verticalSpeed = character.CalculateJumpVerticalSpeed(_settings._finalJumpSpeed);
    }
    GameStateMachine::Instance().ActivateTrigger(GameStateMachine::RunningTriggerId);
    TheGame().Modifiers().Resume();
    NotifyOnStop();
    if (roll) {
        character.Roll();
    }
    LetHerThrough();
}

// The bound carries her through what stands in the track, drawn or hidden, and a dive ends it wherever she is. What she
// is inside then, or is carried so close to that she meets it before the dive has brought her down, she could never
// have dodged: she passes through it, and a train that the clearing hid stays hidden. What she comes down in front of,
// or sees again in time to leave its lane, is in her way as ever.
void PogostickState::LetHerThrough() const {
    Character& character = TheCharacter();
    // From her feet up: what lies under them she comes down onto.
    Bounds runner = character.GetBounds();
    const float feet = character.Node().Position().y;
    if (runner.Min().y < feet) {
        runner = Bounds::Between({runner.Min().x, feet, runner.Min().z}, runner.Max());
    }
    std::vector<PassedThrough> solids;
    const auto add = [&](const Ref<Collider>& box) {
        if (!box->IsTrigger() && box->IsActiveAndEnabled() &&
            std::ranges::none_of(solids, [&](const PassedThrough& solid) { return solid.box == box; })) {
            const Ref<TrackObject> inPlay = box->Owner().GetInParents<TrackObject>();
            solids.push_back({box, inPlay && inPlay->Active() ? inPlay : nullptr});
        }
    };
    const std::vector<Ref<SceneObject>> trains = FlightClearing::ShowTrainsAhead(runner, CharacterChangeTrackLength);
    for (const Ref<SceneObject>& train : trains) {
        for (const Ref<Collider>& box : train->GetAll<Collider>(Reach::Subtree)) {
            add(box);
        }
    }
    // Until she is down she goes on at the bound's height, and a frame more before she is seen to have gone under.
    const Vec3 at = character.GamePosition();
    const float above = std::max(0.0f, at.y - Route::GetPosition(character.x, at.z).y);
    const float comingDown = character.verticalSpeed < 0 ? above / -character.verticalSpeed : 0;
    Bounds carriedInto = runner;
    carriedInto.Include(runner.Max() + Vec3(0, 0, TheGame().CurrentSpeed() * (comingDown + Time::Delta())));
    // The pillars in her lane that the clearing of what spans the track still leaves out just ahead, too close to
    // dodge once they show.
    Bounds unseenAhead = runner;
    unseenAhead.Include({runner.Max().x, runner.Max().y, std::min(LandingWorldZ(), TooCloseToDodge(character))});
    const int obstacles = Layers::Instance().Hit;
    for (const Ref<Collider>& box : Scene::FindAll<Collider>()) {
        if (box->Owner().Layer() != obstacles) {
            continue;
        }
        const Bounds bounds = box->WorldBounds();
        if (bounds.Intersects(carriedInto) || (box->Owner().HasTag("HitPillar") && bounds.Intersects(unseenAhead))) {
            add(box);
        }
    }
    for (const PassedThrough& solid : solids) {
        solid.box->SetEnabled(false);
    }
    if (!solids.empty() || !trains.empty()) {
        CoroutineUtil::StartCoroutine(KeepOutOfHerWayUntilPassed(std::move(solids), trains));
    }
}

void PogostickState::HandleSwipe(SwipeDir swipeDir) {
    switch (swipeDir) {
        case SwipeDir::Down:
            EndPogo(true);
            break;
        case SwipeDir::Left:
        case SwipeDir::Right:
            TheCharacter().ChangeTrackBy(swipeDir == SwipeDir::Left ? -1 : 1,
                                         _settings._characterChangeTrackLength / TheGame().CurrentSpeed());
            break;
        default:
            break;
    }
}

void PogostickState::Leave(State& to) {
    if (to.Id() == GameStateMachine::RunningStateId) {
        // Ended early, the bound leaves her on the ground short of the landing, with the rest of the track to see:
        // only what lies just ahead of her stays out of the picture, for the camera to come down through.
        CoroutineUtil::StartCoroutine(
            ClearUntilTheCameraHasLanded(std::min(LandingWorldZ(), TooCloseToDodge(TheCharacter()))));
    } else {
        FlightClearing::End();
    }
    if (to.Id() == GameStateMachine::MenuStateId) {
        if (_landingSpawnPoint) {
            if (const Ref<TrackObject> trackObject = _landingSpawnPoint->Get<TrackObject>()) {
                trackObject->Deactivate();
            }
        }
        return;
    }
    CoroutineUtil::StartCoroutine(ReleaseAfterLanding(TheCharacter().GamePosition().z));
}

Routine PogostickState::ClearUntilTheCameraHasLanded(float landingWorldZ) {
    // The origin stays locked until the runner is well past the landing, so its world z holds meanwhile.
    while (true) {
        const Ref<CharacterCamera> camera = CharacterCamera::Instance();
        const float fromZ = camera ? camera->Position().z - ClearBehindCamera : landingWorldZ;
        const Shared<State> state = GameStateMachine::Instance().CurrentState();
        const bool running = state && (state->Id() == GameStateMachine::RunningStateId ||
                                       state->Id() == GameStateMachine::PogostickStateId);
        if (fromZ >= landingWorldZ || !running) {
            break;
        }
        FlightClearing::Clear(fromZ, landingWorldZ);
        co_await NextFrame();
    }
    FlightClearing::End();
}

Routine PogostickState::ReleaseAfterLanding(float leftAtZ) {
    while (Character::Instance() && Character::Instance()->GamePosition().z <= leftAtZ + LaneFreeDistanceAfterLanding) {
        co_await NextFrame();
    }
    if (const Shared<State> pogo = GameStateMachine::Instance().GetState(GameStateMachine::PogostickStateId)) {
        GamePositionRoot::Instance()->RemoveLock(*pogo);
        if (const Shared<PogostickState> state = pogo.As<PogostickState>()) {
            state->ReturnLandingSpawnPoint();
        }
    }
}

}  // namespace zemlin
