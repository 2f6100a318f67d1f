#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/IngameShopItemType.h"
#include "data/catalogues/ObtainableItemSource.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/CelebrationRewardOrigin.h"
#include "save/facades/ItemType.h"

namespace zemlin {

struct CelebrationReward;

/// What the analytics records say of the things that the player holds: rewards, shop items and the social network's
/// rewards as kinds of item, the player's balance of each, the mission set, and the phone's system as one text.
///
/// None of these fails: a kind that has no answer is logged and given as Undefined, the empty text or -1.
class AnalyticsHelper {
public:
    /// What "item_added" says of a reward that was paid out.
    struct ItemAddedParameters {
        ObtainableItemSource source = ObtainableItemSource::None;
        std::int64_t sourceId = -1;
        std::optional<std::string> sourceMeta;
        std::string itemTitleId;  ///< Lower case.
        ItemType itemType = ItemType::Undefined;
        int balanceAfter = 0;
        int delta = 0;
    };

    static bool ShouldTrackRewardPayout(const CelebrationReward& reward);
    /// Whether the reward is a box of some kind, to be opened.
    static bool IsMysteryBoxOrigin(CelebrationRewardOrigin origin);
    static ItemAddedParameters ConvertRewardToItemAddedParameters(const CelebrationReward& reward);
    /// 1 for what is owned once, such as a character or a board; the count of what is held in numbers.
    static int GetItemBalance(ItemType itemType, CharacterId character = {});
    static ItemType ConvertFacebookRewardToItemType(FacebookRewardsInfo::FacebookRewardType rewardType);

    static ItemType ItemTypeForIngameShopItemType(IngameShopItemType type);
    /// How many the player holds of what the deal sells: 0 for boxes, which are opened at once.
    static int GetItemBalanceForIngameShopItem(IngameShopItemType type);
    /// The current mission set, counted from 1, and the sets completed: "5_4".
    static std::string GetQuexAnalyticsMissionSetString();

    /// The system's description as "Android OS 8.1.0 / API-27". A version that does not fit its API level is given
    /// as the level's usual one with " fx" after it; without a level, "Android OS 0.0.0 / API-0".
    static std::string GetAndroidDeviceOsString(const std::string& description);
    static std::string GetAndroidDeviceOsString(const std::string& version, const std::string& apiLevel);
    /// "8.1.x" for "27"; "0.0.0" for a level that is not known.
    static std::string GetAndroidOsVersionFromApiVersion(const std::string& apiLevel);
    static std::string ValidateAndroidOsVersionFromApiVersion(const std::string& version, const std::string& apiLevel);
};

}  // namespace zemlin
