/*
 * Changes what the player holds in the active cloud record and tells the rest of the game about
 * it. Coin and key changes pass through SetCoins and SetKeys, which raise the events, while the
 * Increase and Decrease methods add an analytics event. Powerups and upgrades change only where
 * the record already has an entry. Pending rewards form a queue sorted by priority, with the last
 * added one remembered outside the record.
 */
#include "save/facades/InventorySave.h"

#include <algorithm>

#include "analytics/Flurry.h"
#include "meta/rewards/CelebrationReward.h"

namespace zemlin {

// The amount is stored before the event is raised, so a listener that calls coins() reads the new
// balance.
void InventorySave::SetCoins(int newAmount) {
    cloud().coins = newAmount;
    coinsChanged.Raise();
}

void InventorySave::SetKeys(int newAmount) {
    cloud().keys = newAmount;
    keysChanged.Raise();
}

void InventorySave::IncreaseCoins(int amount, const std::string& sourceId) {
    SetCoins(coins() + amount);
    LogEarnedEvent(amount, ItemType::Coins, sourceId);
}

void InventorySave::IncreaseKeys(int amount, const std::string& sourceId) {
    SetKeys(keys() + amount);
    LogEarnedEvent(amount, ItemType::Keys, sourceId);
}

void InventorySave::DecreaseCoins(int amount, const std::string& itemId, const std::string& secondaryItemId) {
    SetCoins(coins() - amount);
    LogSpentEvent(amount, ItemType::Coins, itemId, secondaryItemId);
}

// The spending is logged before the balance changes, so keysChanged listeners run after the
// analytics call; for coins they run before it.
void InventorySave::DecreaseKeys(int amount, const std::string& itemId, const std::string& secondaryItemId) {
    LogSpentEvent(amount, ItemType::Keys, itemId, secondaryItemId);
    SetKeys(keys() - amount);
}

void InventorySave::LogEarnedEvent(int amount, ItemType currency, const std::string& sourceId) {
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_SOFT_CURRENCY_EARNED,
                                          {{Flurry::EVENT_ARGKEY_AMOUNT, std::to_string(amount)},
                                           {Flurry::EVENT_ARGKEY_CURRENCY_ID, EnumName(currency)},
                                           {Flurry::EVENT_ARGKEY_SOURCE_ID, sourceId}});
}

void InventorySave::LogSpentEvent(int amount, ItemType currency, const std::string& itemId,
                                  const std::string& secondaryItemId) {
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_SOFT_CURRENCY_SPENT,
                                          {{Flurry::EVENT_ARGKEY_AMOUNT, std::to_string(amount)},
                                           {Flurry::EVENT_ARGKEY_CURRENCY_ID, EnumName(currency)},
                                           {Flurry::EVENT_ARGKEY_ITEM_ID, itemId},
                                           {Flurry::EVENT_ARGKEY_SECOND_ITEM_ID, secondaryItemId}});
}

// Adds the waiting coins and then clears them, so a second call pays nothing: 100 coins with 30
// waiting become 130 and 0. It goes through SetCoins, so no earned event is logged.
void InventorySave::RewardUnrewardedCoins() {
    if (unrewardedCoins() > 0) {
        SetCoins(coins() + unrewardedCoins());
        SetUnrewardedCoins(0);
    }
}

int InventorySave::GetAmount(UpgradeType type) {
    return cloud().powerups.contains(type) ? cloud().powerups.at(type) : 0;
}

// The amount may be negative, as in Use, and the sum is not clamped at zero. The event carries the
// new total, not the change.
void InventorySave::IncreaseAmount(UpgradeType type, int amount) {
    if (cloud().powerups.contains(type)) {
        cloud().powerups[type] += amount;
        powerupsChanged.Raise(type, GetAmount(type));
    }
}

// The check keeps a count of 0 from becoming -1.
void InventorySave::Use(UpgradeType type) {
    if (GetAmount(type) > 0) {
        IncreaseAmount(type, -1);
    }
}

int InventorySave::GetTier(UpgradeType type) {
    return upgrades().contains(type) ? upgrades().at(type) : 0;
}

void InventorySave::IncreaseTier(UpgradeType type) {
    if (upgrades().contains(type)) {
        ++upgrades()[type];
    }
}

void InventorySave::ResetTier(UpgradeType type) {
    if (upgrades().contains(type)) {
        upgrades()[type] = 0;
    }
}

// Counts list entries over all characters: lists of 2 and 3 outfits give 5.
int InventorySave::GetOutfitCount() {
    int count = 0;
    for (const auto& [character, outfits] : unlockedOutfits()) {
        count += static_cast<int>(outfits.size());
    }
    return count;
}

void InventorySave::AddPendingReward(Shared<CelebrationReward> reward,
                                     const Delegate<int(CelebrationRewardOrigin)>& priority) {
    auto& queue = pendingRewards();
    if (std::ranges::any_of(queue, [&](const auto& queued) { return queued->Uid == reward->Uid; })) {
        return;
    }
    // Must come before the push, which moves the handle out of reward and leaves nothing to
    // remember.
    _lastAddedReward = reward;
    queue.push_back(std::move(reward));
    // A stable sort keeps rewards of equal priority in the order they were added: a new 1 put
    // behind 1, 2 ends up between them.
    std::stable_sort(queue.begin(), queue.end(), [&](const auto& a, const auto& b) {
        return priority(a->CelebrationRewardOrigin) < priority(b->CelebrationRewardOrigin);
    });
}

void InventorySave::RemovePendingReward(const CelebrationReward& rewardToRemove) {
    auto& queue = pendingRewards();
    const CelebrationRewardOrigin origin = rewardToRemove.CelebrationRewardOrigin;
    const bool isBox =
        origin == CelebrationRewardOrigin::MysteryBox || origin == CelebrationRewardOrigin::SuperMysteryBox;
    auto found = std::ranges::find(queue, rewardToRemove.Uid, [](const auto& queued) { return queued->Uid; });
    if (found == queue.end() && isBox) {
        found = std::ranges::find(queue, origin, [](const auto& queued) { return queued->CelebrationRewardOrigin; });
    }
    if (found == queue.end()) {
        return;
    }
    // Compares with the entry found, not with rewardToRemove, since the box fallback may have
    // picked another reward. It must run before the erase, which invalidates the iterator.
    if (_lastAddedReward && _lastAddedReward->Uid == (*found)->Uid) {
        _lastAddedReward = nullptr;
    }
    queue.erase(found);
}

}  // namespace zemlin
