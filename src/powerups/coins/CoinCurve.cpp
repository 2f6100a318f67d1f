/*
 * Lays a row of coins along a curve and keeps it fitted to the run's speed. Activation of the
 * track object fixes the number of slots, then EachFrame fills one slot at a time until the row is
 * whole or a coin leaves play. Positions are worked out from slot number and speed. Each placed
 * coin's slot is kept at the same index in a second list, so both lists must change together.
 */
#include "powerups/coins/CoinCurve.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "powerups/coins/Coin.h"
#include "powerups/coins/CoinManager.h"
#include "powerups/coins/CoinStats.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "run/states/HeadstartState.h"
#include "run/states/JetpackState.h"
#include "run/states/PogostickState.h"
#include "track/curves/CurveParent.h"
#include "track/objects/TrackObject.h"
#include "track/route/GamePositionRoot.h"

namespace zemlin {

ENGINE_REGISTER(CoinCurve);

void CoinCurve::Describe(TypeBuilder<CoinCurve>& type) {
    type.Base<Component>()
        .Field("_curveParent", &CoinCurve::_curveParent)
        .Field("_scaleMode", &CoinCurve::_scaleMode)
        .Field("_spacingMode", &CoinCurve::_spacingMode)
        .Field("_curveOffset", &CoinCurve::_curveOffset)
        .Field("_coinIndexToSkip", &CoinCurve::_coinIndexToSkip)
        .Field("_redistributeAlongCurveOnSpeedChange", &CoinCurve::_redistributeAlongCurveOnSpeedChange);
}

void CoinCurve::WhenCreated() {
    _game = Game::Instance();
    if (_curveParent) {
        _curveParent->ForceLinearZ(true);
    }
    _coinManager = CoinManager::Instance();
    _trackObject = Owner().Get<TrackObject>();
    if (_trackObject) {
        _trackObject->OnActivate.Add(this, &CoinCurve::TrackObject_OnActivate);
        _trackObject->OnDeactivate.Add(this, &CoinCurve::TrackObject_OnDeactivate);
        // The coins hang below the curve and come and go with it.
        _trackObject->SetPropagateActivationStateToChildren(true);
    }
    _character = Character::Instance();
    if (_game) {
        _placedCoins.reserve(static_cast<std::size_t>(NumberOfCoinsIgnoringSkip(_game->speed.max)));
        _game->RegisterSpeedChangeHandler({this, &CoinCurve::SpeedChanged});
    }
    StateMachine& machine = GameStateMachine::Instance();
    if (const auto pogostick = machine.GetState<PogostickState>(GameStateMachine::PogostickStateId)) {
        pogostick->RegisterStartHandler({this, &CoinCurve::PogostickStart});
    }
    if (const auto headstart = machine.GetState<HeadstartState>(GameStateMachine::HeadstartStateId)) {
        headstart->RegisterStartHandler({this, &CoinCurve::JetpackStart});
    }
    if (const auto jetpack = machine.GetState<JetpackState>(GameStateMachine::JetpackStateId)) {
        jetpack->RegisterStartHandler({this, &CoinCurve::JetpackStart});
    }
}

void CoinCurve::EachFrame() {
    if (_activating) {
        ActivateOneCoinUtilDone();
    }
}

// Queries ---------------------------------------------------------------------------------------------------------

float CoinCurve::SpeedForCurve() const {
    if (!_game) {
        return ReferenceSpeed;
    }
    return _game->IsInGame.Value() ? _game->CurrentLevelSpeed() : _game->speed.min;
}

// NoScale leaves the curve at its drawn length; otherwise a speed of 165 stretches it by 165 / 110
// = 1.5.
float CoinCurve::SpeedFactor(float speed) const {
    return _scaleMode == ScaleMode::NoScale ? 1.0f : speed / ReferenceSpeed;
}

float CoinCurve::UnscaledCoinSpacing() const {
    return _spacingMode == CoinSpaceMode::Straight ? StraightSpacing : NonStraightSpacing;
}

float CoinCurve::CoinSpacing(float speed) const {
    const float spacing = UnscaledCoinSpacing();
    return _scaleMode == ScaleMode::ScaleSpacing ? spacing * speed / ReferenceSpeed : spacing;
}

float CoinCurve::LengthOfCurve(float speed) const {
    if (!_curveParent) {
        return 0;
    }
    const float length = _curveParent->GetLocalPositionForTime(1).z - _curveParent->GetLocalPositionForTime(0).z;
    return length * SpeedFactor(speed);
}

// Both ends of the curve can hold a coin, hence the added 1. A drawn length of 90 at spacing 15
// gives 7 slots at speed 110. At 220, PreserveSpacing gives 180 / 15 + 1 = 13, while ScaleSpacing
// gives 180 / 30 + 1 = 7. With no curve the length is 0 and one slot remains.
int CoinCurve::NumberOfCoinsIgnoringSkip(float speed) const {
    return static_cast<int>(std::floor(std::abs(LengthOfCurve(speed)) / CoinSpacing(speed))) + 1;
}

int CoinCurve::NumberOfCoins(float speed) const {
    const int slots = NumberOfCoinsIgnoringSkip(speed);
    return IsSkippingCoin(speed) ? slots - 1 : slots;
}

// An index past the end skips nothing: 9 in a row of 7 slots leaves the row whole, as does -1.
bool CoinCurve::IsSkippingCoin(float speed) const {
    return _coinIndexToSkip >= 0 && _coinIndexToSkip < NumberOfCoinsIgnoringSkip(speed);
}

bool CoinCurve::IsOnTopLevel() const {
    return Node().Position().y > TOP_LEVEL_HEIGHT_THRESHOLD;
}

bool CoinCurve::IsZAvailableToJetpackState() const {
    const Shared<FlyingState> flight = GameStateMachine::Instance().TryGetCurrentState<FlyingState>();
    if (!flight) {
        return true;
    }
    // The flight's target is in game z, so the curve's position is converted before the two are
    // compared.
    const Ref<GamePositionRoot> origin = GamePositionRoot::Instance();
    const float gameZ = origin ? origin->GetGamePosition(Node()).z : Node().Position().z;
    return gameZ > static_cast<float>(flight->TargetGamePositionZ());
}

// Samples the shape at the unscaled z, then stretches only z, so heights stay as drawn. With z
// from 0 to 90, no offset and speed 220, t = 0.5 takes its height and sideways place from z 45 and
// puts the coin at z 90. Needs a curve parent, which GetCoinPosition checks first.
Vec3 CoinCurve::EvaluateCurve(float t, float speed) const {
    const float a = _curveParent->GetWorldPositionForTime(_curveParent->MinTime(), true).z;
    const float b = _curveParent->GetWorldPositionForTime(_curveParent->MaxTime(), true).z;
    const float time = _curveParent->GetTimeForWorldZ(a + (b - a) * t, true);
    const Vec3 p = _curveParent->GetWorldPositionForTime(time, true);
    return {p.x, p.y, a + (b - a) * (t - _curveOffset) * SpeedFactor(speed)};
}

Vec3 CoinCurve::GetCoinPosition(int index, float speed, bool speedHasChanged) const {
    // Fewer than two slots covers a curve of zero length, which would otherwise be a divisor
    // below.
    if (!_curveParent || NumberOfCoinsIgnoringSkip(speed) < 2) {
        return Node().Position();
    }
    float t = 0;
    if (_redistributeAlongCurveOnSpeedChange && speedHasChanged) {
        if (_coinsAtSpawn < 2) {
            return Node().Position();
        }
        // Spreads the slots counted at activation over the whole curve: with 7, slot 3 sits at t =
        // 0.5 and slot 6 at the end.
        t = static_cast<float>(index) / static_cast<float>(_coinsAtSpawn - 1);
    } else {
        // Fixed steps may stop short of the end: a length of 100 at spacing 15 puts the last of 7
        // slots at t = 0.9.
        t = static_cast<float>(index) * CoinSpacing(speed) / LengthOfCurve(speed);
    }
    return EvaluateCurve(t, speed);
}

std::vector<Vec3> CoinCurve::GetCoinPositions() const {
    std::vector<Vec3> positions;
    const int count = NumberOfCoins(SpeedForCurve());
    for (int index = 0; index < count; ++index) {
        positions.push_back(GetCoinPosition(index));
    }
    return positions;
}

float CoinCurve::JumpLength(float speed) const {
    return _character ? _character->JumpLength(speed, _character->jumpHeightNormal) : 0.0f;
}

// Laying and taking up ------------------------------------------------------------------------------------------------

void CoinCurve::TrackObject_OnActivate() {
    // Reset even when no row follows: a curve that a flight passes over keeps 0 slots, so its
    // deactivation reports none.
    _coinsAtSpawn = 0;
    _speedChangedSinceActivation = false;
    if (IsZAvailableToJetpackState()) {
        _coinsAtSpawn = NumberOfCoinsIgnoringSkip(SpeedForCurve());
        lastSpawnedCoinIndex = -1;
        _activating = true;
    }
}

void CoinCurve::TrackObject_OnDeactivate() {
    CoinStats::New.NotifySpawnPointDeactivated(_coinsAtSpawn);
    // A row still being laid stops too, even before its first coin: no coin comes after its curve has gone.
    _activating = false;
}

// Takes the next slot at each call, from 0, as activation sets the index to -1. A skipped slot
// uses up its frame and returns. When the skipped slot is the last one, say 4 in a row of 5, the
// next call reaches slot 5, lays nothing and only finishes the row.
void CoinCurve::ActivateOneCoinUtilDone() {
    const int slot = ++lastSpawnedCoinIndex;
    if (slot < _coinsAtSpawn) {
        if (slot == _coinIndexToSkip) {
            return;
        }
        SpawnCoinAtSlot(slot, SpeedForCurve(), _speedChangedSinceActivation);
    }
    if (!_activating) {
        return;  // The new coin left at once, and the rest of the row with it.
    }
    if (slot >= _coinsAtSpawn - 1) {
        CoinStats::New.NotifySpawnPointActivated(_coinsAtSpawn);
        // Waits for the end of the row, as ToggleRenderers reaches just the coins already placed.
        if (IsOnTopLevel()) {
            const bool reachable = _character && _character->GamePosition().y > TOP_LEVEL_HEIGHT_THRESHOLD &&
                                   !(_game && _game->IsInJetpackMode());
            ToggleRenderers(reachable);
        }
        _allCoinsActive = true;
        _activating = false;
    }
}

Ref<Coin> CoinCurve::SpawnCoinAtSlot(int slot, float speed, bool speedHasChanged) {
    return PlaceCoin(GetCoinPosition(slot, speed, speedHasChanged), slot);
}

// Numbers the new coin after the last one still in the row: with slots 2, 3 and 4 left it gets 5.
Ref<Coin> CoinCurve::SpawnCoin(Vec3 position) {
    return PlaceCoin(position, _placedSlots.empty() ? 0 : _placedSlots.back() + 1);
}

Ref<Coin> CoinCurve::PlaceCoin(Vec3 position, int slot) {
    if (!_coinManager) {
        _coinManager = CoinManager::Instance();
    }
    const Ref<Coin> coin = _coinManager ? _coinManager->SpawnCoin(position, Node()) : nullptr;
    if (!coin) {
        return nullptr;
    }
    coin->SetCurve(this);
    _placedCoins.push_back(coin);
    _placedSlots.push_back(slot);
    return coin;
}

// Clearing _allCoinsActive stops ResizeIfNeeded from taking the gap left by a collected coin for a
// shortage and laying a new one. The coin and its slot go from the same index, or later coins
// would be matched with the wrong slots.
void CoinCurve::DeactivateCoin(Coin& coin) {
    _allCoinsActive = false;
    _activating = false;
    for (std::size_t index = 0; index < _placedCoins.size(); ++index) {
        if (_placedCoins[index] == &coin) {
            _placedCoins.erase(_placedCoins.begin() + static_cast<std::ptrdiff_t>(index));
            _placedSlots.erase(_placedSlots.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }
}

void CoinCurve::ToggleRenderers(bool enabled) {
    for (const Ref<Coin>& coin : _placedCoins) {
        if (coin) {
            coin->ToggleRenderer(enabled);
        }
    }
}

// Speed changes and flights -------------------------------------------------------------------------------------------

void CoinCurve::SpeedChanged(float newSpeed) {
    if (!_trackObject || !_trackObject->Active() || _scaleMode == ScaleMode::NoScale) {
        return;
    }
    Game_OnSpeedChanged(newSpeed);
}

void CoinCurve::Game_OnSpeedChanged(float newSpeed) {
    _redistributeAlongCurveOnSpeedChange = true;
    RepositionCoins(newSpeed);
}

void CoinCurve::PogostickStart() {
    if (_trackObject && _trackObject->Active() && IsOnTopLevel()) {
        ToggleRenderers(true);
    }
}

void CoinCurve::JetpackStart() {
    if (_trackObject && _trackObject->Active() && IsOnTopLevel()) {
        _trackObject->Deactivate();
    }
}

// Each coin keeps the slot that it was laid at, so that a change while the row is still being laid, a skipped slot
// or coins already taken from its start move no coin to another's place.
void CoinCurve::RepositionCoins(float speed) {
    if (!_redistributeAlongCurveOnSpeedChange) {
        ResizeIfNeeded(speed);
    }
    _speedChangedSinceActivation = true;
    for (std::size_t index = 0; index < _placedCoins.size(); ++index) {
        const Ref<Coin> coin = _placedCoins[index];
        // The coin sits on a child of its pooled copy, so the copy's root is what must move.
        const Ref<Transform> copy = coin ? coin->Node().Parent() : nullptr;
        if (copy) {
            copy->SetPosition(GetCoinPosition(_placedSlots[index], speed, true));
        }
    }
}

// Runs just for a complete row, as a half-laid one would look short. From 7 placed to 13 wanted it
// adds slots 7 to 12; to shrink, it takes coins from the front.
void CoinCurve::ResizeIfNeeded(float speed) {
    if (!_allCoinsActive) {
        return;
    }
    const int wanted = NumberOfCoins(speed);
    int placed = static_cast<int>(_placedCoins.size());
    while (placed > wanted && !_placedCoins.empty()) {
        _placedCoins.front()->Deactivate(false);
        CoinStats::New.NotifySpawnPointDeactivated(1);
        --_coinsAtSpawn;
        --placed;
    }
    while (placed < wanted) {
        const int slot = _placedSlots.empty() ? 0 : _placedSlots.back() + 1;
        // Without this exit a spawner that keeps failing would hold the loop forever, as placed
        // would not grow.
        if (!SpawnCoinAtSlot(slot, SpeedForCurve(), false)) {
            break;
        }
        CoinStats::New.NotifySpawnPointActivated(1);
        ++_coinsAtSpawn;
        ++placed;
    }
    // Coins removed above report to DeactivateCoin, which clears this flag; setting it again lets
    // a later call resize the row.
    _allCoinsActive = true;
}

}  // namespace zemlin
