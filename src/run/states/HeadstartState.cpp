#include "run/states/HeadstartState.h"

#include <algorithm>

#include "data/catalogues/Upgrades.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Random.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/motion/pTween.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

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

HeadstartState::HeadstartState(int id) : FlyingState(id), _headstartSettings(*HeadstartStateSettings::instance()) {
    // TODO(powerups): take three spawn points from the pickup manager's pool, under "_Root/Dynamic"
}

void HeadstartState::Enter(State& from) {
    FlyingState::Enter(from);
    PlacePickups(_targetGamePositionZ - _speedPositionAdjustment);
    TweenFieldOfView(Game::DEFAULT_FIELD_OF_VIEW + _headstartSettings._megaHeadstartFOVIncrease);
    OnActivateTurboHeadstart.Raise();
}

void HeadstartState::Leave(State& to) {
    FlyingState::Leave(to);
    // TODO(powerups): deactivate the three spawn points
    Game& game = TheGame();
    game.ChangeCurrentSpeed(game.speed.rampUpDuration * Upgrades::HEADSTART_TIERS.at(_turboHeadstart).landSpeed);
    ResetTurboHeadstart();
    // TODO(powerups): zoom back to the speed board's view while one runs
    TweenFieldOfView(Game::DEFAULT_FIELD_OF_VIEW);
}

void HeadstartState::TweenFieldOfView(float target) {
    const float start = FieldOfView();
    CoroutineUtil::StartCoroutine(pTween::To(
        _headstartSettings._fovTransitionTime, Unowned([start, target](float t) {
            SetFieldOfView(GameStateMachine::IsInGame() ? Lerp(start, target, t) : Game::DEFAULT_FIELD_OF_VIEW);
        })));
}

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

void HeadstartState::UpdateFlying(float remainingRatio) {
    FlyingState::UpdateFlying(remainingRatio);
    if (remainingRatio > HideButtonsRatio && !_deactivateTurboHeadstart) {
        OnHidTurboHeadstartButtons.Raise();
    }
    if (remainingRatio > TurboEndRatio && !_deactivateTurboHeadstart) {
        _deactivateTurboHeadstart = true;
        OnDeactivateTurboHeadstart.Raise();
    }
    if (_activateTurboHeadstart) {
        ApplyLongHeadstart();
        _activateTurboHeadstart = false;
    }
}

void HeadstartState::ApplyLongHeadstart() {
    if (_turboHeadstart < 1 || _turboHeadstart >= static_cast<int>(Upgrades::HEADSTART_TIERS.size())) {
        return;
    }
    const HeadstartTier& tier = Upgrades::HEADSTART_TIERS.at(_turboHeadstart);
    TheGame().SetCurrentSpeed(tier.speed);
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
    return std::min(TheCharacter().GamePosition().y + Time::Delta() * ChangeHeightSpeed, tierHeight);
}

float HeadstartState::GetFlyingSpeed() {
    const auto& upgrades = Upgrades::upgrades();
    const auto found = upgrades.find(UpgradeType::headstart2000);
    return found == upgrades.end() ? Upgrades::HEADSTART_TIER_ONE_SPEED : found->second.speed;
}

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

void HeadstartState::PlacePickups(float /*gamePositionZ*/) {
    const std::vector<PickupType> drawn = DrawLandingPickups(_headstartSettings._pickupTypes);
    // TODO(powerups): force the three spawn points to the drawn pickups, easy, and place them across the lanes at
    // the tier's height plus 5, at the landing's world z
    static_cast<void>(drawn);
}

}  // namespace zemlin
