#pragma once

#include "engine/runtime/Event.h"
#include "meta/rewards/CelebrationRewardOrigin.h"
#include "save/facades/DataManager.h"
#include "save/facades/ItemType.h"
#include "save/records/CloudData.h"

namespace zemlin {

/// What the player holds. It only keeps the numbers: nothing here checks a price, a balance or a last tier.
class InventorySave : DataManager {
public:
    static inline constinit Event<> coinsChanged;  ///< At every assignment, even of the same amount.
    static inline constinit Event<> keysChanged;   ///< Likewise.
    static inline constinit Event<UpgradeType, int /*amount*/> powerupsChanged;

    static int coins() { return cloud().coins; }
    static void SetCoins(int newAmount);

    static int keys() { return cloud().keys; }
    static void SetKeys(int newAmount);

    static int unrewardedCoins() { return cloud().unrewardedCoins; }
    static void SetUnrewardedCoins(int value) { cloud().unrewardedCoins = value; }

    static std::vector<Shared<CelebrationReward>>& pendingRewards() { return cloud().pendingRewards; }

    static OrderedMap<BoardId, OrderedMap<ThemeIdentifier, BoardThemeData>>& boardThemeData() {
        return cloud().boardThemeData;
    }

    static OrderedMap<CharacterId, int>& selectedOutfits() { return cloud().selectedOutfits; }

    static OrderedMap<CharacterId, std::vector<int>>& unlockedOutfits() { return cloud().unlockedOutfits; }

    static std::vector<CharacterId>& unlockedCharacters() { return cloud().unlockedCharacters; }

    static OrderedMap<CharacterId, int>& collectedCharacterTokens() { return cloud().collectedCharacterTokens; }

    static std::vector<BoardId>& unlockedBoards() { return cloud().unlockedBoards; }

    static OrderedMap<UpgradeType, int>& upgrades() { return cloud().upgrades; }

    // Unlike the setters, these report the change to analytics.
    static void IncreaseCoins(int amount, const std::string& sourceId);
    static void IncreaseKeys(int amount, const std::string& sourceId);
    static void DecreaseCoins(int amount, const std::string& itemId, const std::string& secondaryItemId);
    static void DecreaseKeys(int amount, const std::string& itemId, const std::string& secondaryItemId);

    static void LogEarnedEvent(int amount, ItemType currency, const std::string& sourceId);
    static void LogSpentEvent(int amount, ItemType currency, const std::string& itemId,
                              const std::string& secondaryItemId);

    /// Pays the coins of a run that never reached the game-over screen.
    static void RewardUnrewardedCoins();

    // A type that the record has no entry for reads as 0 and cannot be changed.
    static int GetAmount(UpgradeType type);
    static void IncreaseAmount(UpgradeType type, int amount);
    static void Use(UpgradeType type);
    static int GetTier(UpgradeType type);
    static void IncreaseTier(UpgradeType type);
    static void ResetTier(UpgradeType type);

    static int GetOutfitCount();

    /// Keeps the queue in ascending order of priority. A reward whose id is already queued is ignored.
    static void AddPendingReward(Shared<CelebrationReward> reward,
                                 const Delegate<int(CelebrationRewardOrigin)>& priority);
    /// By id. A normal or super mystery box that is not queued removes the first of its kind instead.
    static void RemovePendingReward(const CelebrationReward& rewardToRemove);

    /// Not saved.
    static Shared<CelebrationReward> lastAddedReward() { return _lastAddedReward; }
    static void SetLastAddedReward(Shared<CelebrationReward> value) { _lastAddedReward = std::move(value); }

private:
    static inline constinit Shared<CelebrationReward> _lastAddedReward;
};

}  // namespace zemlin
