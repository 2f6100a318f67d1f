/*
 * Owns the list of coins in play and moves coins between pool and track. SpawnCoin takes a copy
 * from the pool and activates its coin; coins report their own changes through the Notify methods,
 * which keep the list. EachFrame steps the listed coins, and a coin that leaves play ends in
 * NotifyCoinDeactivated, which sends its copy back. Coins can leave in the middle of a loop, so
 * the loops that step or deactivate coins run over a copy of the list.
 */
#include "powerups/coins/CoinManager.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/scene/HierarchyUtility.h"
#include "net/device/DeviceInfo.h"
#include "powerups/coins/Coin.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "storage/logging/QuexDebug.h"
#include "track/objects/placeholders/Placeholder.h"
#include "track/objects/placeholders/PlaceholderLifecycle.h"

namespace zemlin {

ENGINE_REGISTER(CoinManager);

void CoinManager::Describe(TypeBuilder<CoinManager>& type) {
    type.Base<SingletonComponentBase>()
        .Mark(PrefabPathAttribute{PrefabPath})
        .Field("_coinTemplate", &CoinManager::_coinTemplate);
}

void CoinManager::WhenStarted() {
    HierarchyUtility::ReparentByHierarchyPathType(Node(), HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
    _character = Character::Instance();
    _coinsCopy.reserve(CoinsCopyCapacity);
}

Ref<Coin> CoinManager::SpawnCoin(Vec3 position, Ref<Transform> parent) {
    if (!_coinTemplate) {
        QuexDebug::LogError("[CoinManager] has no coin template", this);
        return nullptr;
    }
    const Ref<Transform> instance = PoolManager::Spawn(_coinTemplate);
    if (!instance) {
        return nullptr;
    }
    if (const Ref<PlaceholderLifecycle> lifecycle = instance->Owner().GetInChildren<PlaceholderLifecycle>()) {
        if (const Ref<Placeholder> placeholder = lifecycle->Placeholder();
            placeholder && !placeholder->HasSpawnedInstances()) {
            // The coin component is part of the content made here, so this must come before the
            // search for it below; a reused copy already has its content.
            lifecycle->Spawn();
        }
    }
    GameStats::Instance().CoinsSpawnedIncrement();
    const Ref<Coin> coin = instance->Owner().GetInChildren<Coin>();
    instance->SetPosition(position);
    if (parent) {
        instance->SetParent(parent);
    }
    if (!coin) {
        QuexDebug::LogError("[CoinManager] the coin template makes no coin", this);
        // The copy goes back, or a template without a coin would use up one copy at each call.
        PoolManager::Despawn(instance);
        return nullptr;
    }
    coin->Initialize();
    coin->Activate(false);
    return coin;
}

// The run controller counts a coin by where the runner took it; the raw count is the collected coins' own.
void CoinManager::RewardCoin() {
    if (const Ref<Game> game = Game::Instance()) {
        game->RewardCoin();
    }
    GameStats::Instance().CoinsCollectedRawIncrement();
}

void CoinManager::PickupCoin(Coin& /*coin*/) {
    // Payment comes before the event, so listeners read totals that already include this coin.
    RewardCoin();
    RaiseOnCoinCollected();
}

bool CoinManager::IsSpawned(const Coin& coin) const {
    return std::ranges::any_of(_activeCoins, [&](const Ref<Coin>& active) { return active == &coin; });
}

void CoinManager::ResetCoins() {
    const std::vector<Ref<Coin>> coins = _activeCoins;
    for (const Ref<Coin>& coin : coins) {
        if (coin) {
            coin->Deactivate(false);
        }
    }
}

void CoinManager::NotifyCoinActivated(Coin& coin) {
    // A second report changes nothing; a coin listed twice would be stepped twice a frame.
    if (!IsSpawned(coin)) {
        _activeCoins.emplace_back(&coin);
    }
}

void CoinManager::NotifyCoinDeactivated(Coin& coin) {
    NotifyCoinDestroyed(coin);
    // Only a pooled copy goes back: a coin placed by hand stays where it is, switched off.
    if (const Ref<Transform> copy = coin.Node().Parent(); copy && PoolManager::GetInstanceData(copy)) {
        PoolManager::Despawn(copy);
    }
}

void CoinManager::NotifyCoinDestroyed(Coin& coin) {
    // Also sweeps out entries whose coin is gone.
    std::erase_if(_activeCoins, [&](const Ref<Coin>& active) { return active == &coin || !active; });
}

void CoinManager::EachFrame() {
    if (_activeCoins.empty()) {
        return;
    }
    const float time = Time::Scaled();
    const bool isLowPerformance = DeviceInfo::Instance().performanceLevel() == DeviceInfo::PerformanceLevel::Low;
    // The runner may not be there yet when WhenStarted looks for her, so the search repeats until
    // she is found; until then both positions count as 0.
    if (!_character) {
        _character = Character::Instance();
    }
    // World z serves the drawing distance, game z the test for a coin that has been passed.
    const float characterWorldZ = _character ? _character->TransformPosition().z : 0.0f;
    const float characterGameZ = _character ? _character->GamePosition().z : 0.0f;
    // Reuses the list's storage; a coin activated during the loop gets its first step next frame.
    _coinsCopy.assign(_activeCoins.begin(), _activeCoins.end());
    for (const Ref<Coin>& coin : _coinsCopy) {
        if (coin) {
            coin->UpdateCoin(time, characterWorldZ, characterGameZ, isLowPerformance);
        }
    }
}

}  // namespace zemlin
