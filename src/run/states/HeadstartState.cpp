/*
 * Runs the head start on top of the common flight: it widens the camera's view, places three
 * pickups at the landing and lets the player extend the flight. A request from
 * ActivateLongHeadstart only raises the tier and sets a flag; the next UpdateFlying applies the
 * new speed, moves the landing and places the pickups again. The tier also chooses the flight
 * height and the speed after landing, so Leave resets it only once it has been used.
 */
#include "run/states/HeadstartState.h"

#include <algorithm>

#include "data/catalogues/Upgrades.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/motion/pTween.h"
#include "foundation/scene/HierarchyUtility.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "powerups/pickups/PickupManager.h"
#include "powerups/pickups/PickupSpawnPoint.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/TrackObject.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

namespace {

// Falls back to the default view when there is no main camera, so that a zoom still has a start
// value.
float FieldOfView() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->FieldOfView() : Game::DEFAULT_FIELD_OF_VIEW;
}

void SetFieldOfView(float fieldOfView) {
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->SetFieldOfView(fieldOfView);
    }
}

}  // namespace

// The three spawn points are made once and reused by each flight. Without a pickup manager the
// slots stay null, which PlacePickups and DeactivateSpawnPoints both allow for.
HeadstartState::HeadstartState(int id) : FlyingState(id), _headstartSettings(*HeadstartStateSettings::instance()) {
    const Ref<PickupManager> pickups = PickupManager::Instance();
    for (Ref<SceneObject>& spawnPoint : _spawnPoints) {
        spawnPoint = pickups ? pickups->SpawnPickupSpawnPoint() : nullptr;
        if (spawnPoint) {
            HierarchyUtility::ReparentByHierarchyPathType(spawnPoint->Node(), HierarchyPathType::Dynamic, Vec3(0));
        }
    }
}

void HeadstartState::Enter(State& from) {
    // The base enters first, because the pickups are placed from its landing position and speed
    // adjustment.
    FlyingState::Enter(from);
    PlacePickups(_targetGamePositionZ - _speedPositionAdjustment);
    TweenFieldOfView(Game::DEFAULT_FIELD_OF_VIEW + _headstartSettings._megaHeadstartFOVIncrease);
    OnActivateTurboHeadstart.Raise();
}

void HeadstartState::Leave(State& to) {
    FlyingState::Leave(to);
    DeactivateSpawnPoints();
    Game& game = TheGame();
    // Reads the tier, so it must come before ResetTurboHeadstart, which would make every landing
    // use tier 0.
    game.ChangeCurrentSpeed(game.speed.rampUpDuration * Upgrades::HEADSTART_TIERS.at(_turboHeadstart).landSpeed);
    ResetTurboHeadstart();
    TweenFieldOfView(Game::DEFAULT_FIELD_OF_VIEW + SpeedBoardFieldOfViewIncrease(game));
}

// Gives 0 for a board that is missing or not active. The high-speed test comes first, so a board
// that answers to both tests gets the larger class's view.
float HeadstartState::SpeedBoardFieldOfViewIncrease(const Game& game) {
    const Ref<Hoverboard> board = game.Modifiers().Hoverboard();
    if (!board || !game.Modifiers().IsActive(*board)) {
        return 0;
    }
    if (board->IsHighSpeedBoard()) {
        return game.HighSpeedFOVIncrease();
    }
    return board->IsSpeedBoard() ? game.SpeedFOVIncrease() : 0;
}

// Starts from the view of the moment, so a zoom begun halfway through another does not jump. From
// 68 to 86 degrees, t = 0.5 gives 77. Once the machine leaves the in-game states, each remaining
// step sets the default view instead, which keeps the zoom out of the menu.
void HeadstartState::TweenFieldOfView(float target) {
    const float start = FieldOfView();
    CoroutineUtil::StartCoroutine(pTween::To(
        _headstartSettings._fovTransitionTime, Unowned([start, target](float t) {
            SetFieldOfView(GameStateMachine::IsInGame() ? Lerp(start, target, t) : Game::DEFAULT_FIELD_OF_VIEW);
        })));
}

// Changes the tier at once but leaves speed and landing to the next UpdateFlying. Two calls before
// that update raise the tier by two and are applied together, as the higher tier.
void HeadstartState::ActivateLongHeadstart() {
    if (_deactivateTurboHeadstart) {
        return;
    }
    _activateTurboHeadstart = true;
    ++_turboHeadstart;
}

void HeadstartState::ResetTurboHeadstart() {
    _activateTurboHeadstart = false;
    _deactivateTurboHeadstart = false;
    _turboHeadstart = 0;
}

// The ratio counts as the share of level flight already flown, despite the parameter's name: the
// limits are passed as it rises.
void HeadstartState::UpdateFlying(float remainingRatio) {
    FlyingState::UpdateFlying(remainingRatio);
    // Raised again on each update between the two limits, so handlers must bear repeats. A jump
    // from 0.79 to 0.95 raises it once, just before the turbo ends.
    if (remainingRatio > HideButtonsRatio && !_deactivateTurboHeadstart) {
        OnHidTurboHeadstartButtons.Raise();
    }
    if (remainingRatio > TurboEndRatio && !_deactivateTurboHeadstart) {
        // Set before the event, so it is raised once a flight and a handler that asks for another
        // tier is refused.
        _deactivateTurboHeadstart = true;
        OnDeactivateTurboHeadstart.Raise();
    }
    // A request accepted earlier is still applied in the very update that turns the turbo off.
    if (_activateTurboHeadstart) {
        ApplyLongHeadstart();
        _activateTurboHeadstart = false;
    }
}

void HeadstartState::ApplyLongHeadstart() {
    // Tier 0 is the plain head start and has nothing to apply; a tier past the table is ignored.
    if (_turboHeadstart < 1 || _turboHeadstart >= static_cast<int>(Upgrades::HEADSTART_TIERS.size())) {
        return;
    }
    const HeadstartTier& tier = Upgrades::HEADSTART_TIERS.at(_turboHeadstart);
    TheGame().SetCurrentSpeed(tier.speed);
    // The climb's seconds come off the tier's duration, as the runner is already up. With 10 s, a
    // climb of 1.5 s, speed 300 and the runner at 1000, the end is 8.5 * 300 + 1000 = 3550, which
    // rounds up to 3600 on boundaries 180 apart.
    const float end = (tier.duration - _settings._flyAheadDuration) * tier.speed + RunnerZ();
    _targetGamePositionZ = RoundUpToChunkBoundary(end);
    EnqueueLandingSection(_targetGamePositionZ);
    PlacePickups(static_cast<float>(_targetGamePositionZ));
}

float HeadstartState::GetFlyHeight() {
    if (_turboHeadstart == 0) {
        return _settings._flyHeight;
    }
    const float tierHeight = _turboHeadstart == 1 ? _headstartSettings._turboHeadstart1FlyHeight
                                                  : _headstartSettings._turboHeadstart2FlyHeight;
    // Climbs from the runner's present height at 50 units a second, capped at the tier's: a frame
    // of 0.02 s adds 1 unit, and 95 to 105 takes about 0.2 s.
    return std::min(TheCharacter().GamePosition().y + Time::Delta() * ChangeHeightSpeed, tierHeight);
}

float HeadstartState::GetFlyingSpeed() {
    const auto& upgrades = Upgrades::upgrades();
    const auto found = upgrades.find(UpgradeType::headstart2000);
    return found == upgrades.end() ? Upgrades::HEADSTART_TIER_ONE_SPEED : found->second.speed;
}

// Draws distinct positions in the list, not distinct types, so the list must hold no repeats for
// the pickups to differ.
std::vector<PickupType> HeadstartState::DrawLandingPickups(const std::vector<PickupType>& pickupTypes) {
    const int count = static_cast<int>(pickupTypes.size());
    if (count < LandingPickupCount) {
        // Three different draws from fewer would never end.
        QuexDebug::LogError("The head start needs at least three landing pickup types.");
        return {};
    }
    std::array<int, LandingPickupCount> chosen{};
    for (int lane = 0; lane < LandingPickupCount; ++lane) {
        int index = 0;
        do {
            // Searches only the entries filled so far; the rest are still 0 and would make index 0
            // look taken. For the first lane the range is empty, so the first draw stands.
            index = SharedRandom().Between(0, count);
        } while (std::find(chosen.begin(), chosen.begin() + lane, index) != chosen.begin() + lane);
        chosen.at(lane) = index;
    }
    std::vector<PickupType> drawn;
    for (const int index : chosen) {
        drawn.push_back(pickupTypes.at(index));
    }
    return drawn;
}

void HeadstartState::DeactivateSpawnPoints() {
    for (const Ref<SceneObject>& spawnPoint : _spawnPoints) {
        if (const Ref<TrackObject> trackObject = spawnPoint ? spawnPoint->Get<TrackObject>() : nullptr) {
            trackObject->Deactivate();
        }
    }
}

// The height at which the tier ends up, without the gradual climb of GetFlyHeight, since the
// pickups wait where the runner will be by then.
float HeadstartState::TierHeight() const {
    switch (_turboHeadstart) {
        case 0:
            return _settings._flyHeight;
        case 1:
            return _headstartSettings._turboHeadstart1FlyHeight;
        default:
            return _headstartSettings._turboHeadstart2FlyHeight;
    }
}

// The pickups wait above the landing, where the runner comes down through them.
void HeadstartState::PlacePickups(float gamePositionZ) {
    // Takes the former pickups away first, so an extended flight leaves none at the old landing,
    // even if the new draw fails.
    DeactivateSpawnPoints();
    const std::vector<PickupType> drawn = DrawLandingPickups(_headstartSettings._pickupTypes);
    const Ref<PickupManager> pickups = PickupManager::Instance();
    if (drawn.size() != _spawnPoints.size() || !pickups) {
        return;
    }
    const float height = TierHeight();
    // The landing is kept in game coordinates, while scene nodes are placed in world ones.
    const float worldZ = GamePositionRoot::Instance()->GetWorldPositionZ(gamePositionZ);
    for (std::size_t lane = 0; lane < _spawnPoints.size(); ++lane) {
        const Ref<SceneObject>& object = _spawnPoints.at(lane);
        const Ref<PickupSpawnPoint> spawnPoint = object ? object->Get<PickupSpawnPoint>() : nullptr;
        if (!spawnPoint) {
            continue;
        }
        spawnPoint->SetSpawnPointForced(drawn.at(lane), SpawnPointDifficulty::Easy, false, true, true);
        pickups->UpdatePickerCollectionForced();
        // Lanes 0, 1 and 2 lie at x = -20, 0 and 20. At a flight height of 95 the pickups hang at
        // 100.
        object->Node().SetPosition({-20 + 20 * static_cast<float>(lane), height + 5, worldZ});
        if (const Ref<TrackObject> trackObject = object->Get<TrackObject>()) {
            trackObject->Activate();
        }
    }
}

}  // namespace zemlin
