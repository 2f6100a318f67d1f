/*
 * Translates rewards, shop deals and device descriptions into the values that analytics records
 * carry. The main path is ConvertRewardToItemAddedParameters, which takes the source from the
 * reward's origin, the item and title from its type, and the balance from the save.
 * ShouldTrackRewardPayout is a separate question that the conversion does not ask, so a caller has
 * to ask it first. The Android functions draw a version and an API level from a text and check the
 * pair against two tables. Nothing is kept between calls but the two compiled patterns.
 */
#include "analytics/AnalyticsHelper.h"

#include <regex>
#include <string_view>
#include <utility>

#include "data/catalogues/Characters.h"
#include "data/catalogues/ItemInfo.h"
#include "data/catalogues/Outfits.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Text.h"
#include "engine/scene/Time.h"
#include "meta/rewards/CelebrationReward.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"
#include "storage/logging/Log.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {
namespace {

// clang-format off
/// The usual version of each API level.
constexpr std::pair<std::string_view, std::string_view> ANDROID_OS_VERSION_BY_API_VERSION[] = {
    {"14", "4.0.x"}, {"15", "4.0.x"}, {"16", "4.1.x"}, {"17", "4.2.x"}, {"18", "4.3.x"},
    {"19", "4.4.x"}, {"21", "5.0.x"}, {"22", "5.1.x"}, {"23", "6.0.x"}, {"24", "7.0.x"},
    {"25", "7.1.x"}, {"26", "8.0.x"}, {"27", "8.1.x"}, {"28", "9.0.x"},
};

/// The versions that each level may have, as prefixes of the version, in the order in which they are tried.
constexpr std::pair<std::string_view, std::string_view> ANDROID_API_VERSION_BY_OS_VERSION[] = {
    {"4.0.1", "14"}, {"4.0.2", "14"}, {"4.0.3", "15"}, {"4.0.4", "15"}, {"4.1", "16"},
    {"4.2", "17"},   {"4.3", "18"},   {"4.4.0", "19"}, {"4.4.1", "19"}, {"4.4.2", "19"},
    {"4.4.3", "19"}, {"4.4.4", "19"}, {"5.0", "21"},   {"5.1", "22"},   {"6.0", "23"},
    {"7.0", "24"},   {"7.1", "25"},   {"8.0", "26"},   {"8.1", "27"},   {"9.0", "28"},
};

/// The power-ups that a reward can be, as items.
constexpr std::pair<UpgradeType, ItemType> ITEM_TYPE_BY_POWERUP[] = {
    {UpgradeType::hoverboard,       ItemType::Hoverboards},
    {UpgradeType::headstart2000,    ItemType::Headstarts},
    {UpgradeType::mysterybox,       ItemType::Gachabox},
    {UpgradeType::tokenmysterybox,  ItemType::tokenMysteryBox},
    {UpgradeType::jetpack,          ItemType::Jetpack},
    {UpgradeType::supersneakers,    ItemType::SuperSneakers},
    {UpgradeType::coinmagnet,       ItemType::CoinMagnet},
    {UpgradeType::doubleMultiplier, ItemType::DoubleMultiplier},
    {UpgradeType::scorebooster,     ItemType::Scoreboosters},
};
// clang-format on

/// The free features whose rewards come from watching a video.
constexpr UnlockItemSource VIDEO_UNLOCK_SOURCES[] = {
    UnlockItemSource::NotEnoughCurrencyPopup,
    UnlockItemSource::VideoAdPrizeHome,
    UnlockItemSource::VideoAdPrizeEarn,
    UnlockItemSource::FreeHoverboards,
    UnlockItemSource::FreeCoins,
    UnlockItemSource::FreeHeadstart,
    UnlockItemSource::FreeScoreBooster,
    UnlockItemSource::GameOver,
    UnlockItemSource::WelcomeBackVideoReward,
};

/// A description whose name may be followed by letters, blanks, underscores and brackets before the version. The
/// characters before the version never match a digit, so a plain group finds what an atomic one would.
const std::regex& FullDescription() {
    // Compiled once, on first use. The three-part version has to be tried before the two-part one,
    // or "8.1.0" would be captured as "8.1" and the rest swallowed by the wildcard. Group 1 is the
    // version, group 2 the API level.
    static const std::regex pattern(
        R"(Android OS(?:[a-zA-Z]| |_|\[|\])+([0-9]{1,2}\.[0-9]\.[0-9]|[0-9]{1,2}\.[0-9]).*\/ API-([0-9]{2}))");
    return pattern;
}

// The fallback for a description whose version has no dot, such as "Android OS 9 / API-28", which
// the full pattern refuses. It needs two digits, so a level such as "API-9" does not match.
const std::regex& ApiLevelOnly() {
    static const std::regex pattern(R"(\/ API-([0-9]{2}))");
    return pattern;
}

template <std::size_t N>
bool Contains(const UnlockItemSource (&sources)[N], UnlockItemSource source) {
    return std::ranges::find(sources, source) != std::end(sources);
}

// The two welcome-back sources part here: the video one counts as RewardedVideo, the free one as
// FreeUnlock. Other sources give None without a log entry.
ObtainableItemSource SourceOfUnlockedItem(UnlockItemSource source) {
    if (Contains(VIDEO_UNLOCK_SOURCES, source)) {
        return ObtainableItemSource::RewardedVideo;
    }
    return source == UnlockItemSource::WelcomeBackFreeReward ? ObtainableItemSource::FreeUnlock
                                                             : ObtainableItemSource::None;
}

ObtainableItemSource SourceOfOrigin(const CelebrationReward& reward) {
    using enum CelebrationRewardOrigin;
    // The weekly challenge's plain prizes count as WeeklyHunt, but its boxes are not listed here
    // and fall to the default branch, where they count as Gachabox like other boxes.
    switch (reward.CelebrationRewardOrigin) {
        case WeeklyChallengeNormal:
        case WeeklyChallengeHiddenPrize:
            return ObtainableItemSource::WeeklyHunt;
        case CharacterUnlock:
            return ObtainableItemSource::CharacterTokens;
        case Award:
            return ObtainableItemSource::Award;
        case UnlockItem:
            return SourceOfUnlockedItem(reward.unlockItemSource);
        default:
            // Boxes are recognised by the shared test, so an origin added to IsMysteryBoxOrigin
            // gets its source here with no further change. What is left is logged and given as
            // None.
            if (AnalyticsHelper::IsMysteryBoxOrigin(reward.CelebrationRewardOrigin)) {
                return ObtainableItemSource::Gachabox;
            }
            QuexDebug::LogErrorFormat("Undefined item source from origin {0}", reward.CelebrationRewardOrigin);
            return ObtainableItemSource::None;
    }
}

// A linear search is enough for so short a table. A power-up that the table lacks is logged and
// comes back as Undefined, which ItemOfReward pairs with an empty title.
ItemType ItemTypeOfPowerup(UpgradeType upgrade) {
    for (const auto& [powerup, item] : ITEM_TYPE_BY_POWERUP) {
        if (powerup == upgrade) {
            return item;
        }
    }
    QuexDebug::LogErrorFormat("Missing logic for deriving item type from powerup type '{0}'. Returning '{1}'.", upgrade,
                              ItemType::Undefined);
    return ItemType::Undefined;
}

/// The item and its title, before the title is lower-cased.
std::pair<ItemType, std::string> ItemOfReward(const CelebrationReward& reward) {
    using enum CelebrationRewardType;
    switch (reward.rewardType) {
        case coins:
        // Coins doubled by a video are recorded as plain coins; the count comes from the reward's
        // amount, not from the item type.
        case doubleCoinsVideo:
            return {ItemType::Coins, ItemInfo::GetItemTitleId(ItemType::Coins)};
        case powerup: {
            const ItemType item = ItemTypeOfPowerup(reward.upgradeType);
            // The title is looked up by the power-up and not by the item. It is skipped for an
            // Undefined item, so that a power-up outside the table gets no title.
            return {item, item == ItemType::Undefined ? std::string() : ItemInfo::GetItemTitleId(reward.upgradeType)};
        }
        case token:
            // The prefix keeps the tokens of a character apart from the character itself, whose
            // title is built from the same id. No outfit is passed, since tokens belong to the
            // character.
            return {ItemType::CharacterToken, Format("token_{0}", ItemInfo::GetItemTitleId(reward.characterId, {}))};
        case trophy:
            return {ItemType::Trophy, std::string(EnumName(reward.trophyType))};
        case keys:
            return {ItemType::Keys, ItemInfo::GetItemTitleId(ItemType::Keys)};
        case specialBoard:
            return {ItemType::Board, ItemInfo::GetItemTitleId(reward.boardId)};
        case character:
            // The outfit index is resolved within the character's own outfits, so the title tells
            // one outfit of a character from another.
            return {ItemType::Character,
                    ItemInfo::GetItemTitleId(reward.characterId, Outfits::GetOutfitForCharacter(
                                                                     reward.characterId, reward.characterOutfitIndex))};
        default:
            QuexDebug::LogErrorFormat("Undefined item type & item source for reward type {0}", reward.rewardType);
            return {ItemType::Undefined, std::string()};
    }
}

}  // namespace

// Three decisions rest on this list: the source in SourceOfOrigin, and the source id and the
// dropped metadata in ConvertRewardToItemAddedParameters. A new box origin left out of it is
// logged as undefined there.
bool AnalyticsHelper::IsMysteryBoxOrigin(CelebrationRewardOrigin origin) {
    using enum CelebrationRewardOrigin;
    switch (origin) {
        case MysteryBox:
        case SuperMysteryBox:
        case WeeklyChallengeMysteryBox:
        case WeeklyChallengeSuperMysteryBox:
        case MysteryBoxMini:
        case CharacterEventSuperMysteryBox:
        case TokenMysteryBox:
        case WeeklyChallengeTokenMysteryBox:
            return true;
        default:
            return false;
    }
}

// Decides by origin first, then by sale, then by unlock; the order matters, because a filler sale
// is settled before the character and board rules are reached.
bool AnalyticsHelper::ShouldTrackRewardPayout(const CelebrationReward& reward) {
    using enum CelebrationRewardOrigin;
    const CelebrationRewardOrigin origin = reward.CelebrationRewardOrigin;
    if (origin == NewHighScore || origin == TopRun) {
        return false;
    }
    // In a filler sale only the three plain box origins count; a token payout from the same sale
    // is not tracked.
    if (reward.unlockItemSource == UnlockItemSource::FillerSale) {
        return origin == MysteryBox || origin == SuperMysteryBox || origin == MysteryBoxMini;
    }
    if (origin == CharacterUnlock) {
        const auto& characters = Characters::characterData();
        const auto found = characters.find(reward.characterId);
        // A character counts only when it is unlocked with tokens. An id that the catalogue lacks
        // is not tracked.
        return found != characters.end() && found->second.unlockType == PurchaseData::UnlockType::Tokens;
    }
    return origin != BoardUnlock;
}

AnalyticsHelper::ItemAddedParameters AnalyticsHelper::ConvertRewardToItemAddedParameters(
    const CelebrationReward& reward) {
    ItemAddedParameters parameters;
    parameters.sourceId = reward.quexAnalyticsSourceId;
    // Empty metadata is treated like none, so the record holds either a real text or no value.
    if (reward.quexAnalyticsSourceMetaOrNull && !reward.quexAnalyticsSourceMetaOrNull->empty()) {
        parameters.sourceMeta = reward.quexAnalyticsSourceMetaOrNull;
    }
    parameters.source = SourceOfOrigin(reward);
    // A box is identified by the reward's own Uid, which replaces the source id set above; the
    // metadata belonged to that earlier id and goes with it. This has to follow the general
    // assignments, or they would overwrite it.
    if (IsMysteryBoxOrigin(reward.CelebrationRewardOrigin)) {
        parameters.sourceId = reward.Uid;
        parameters.sourceMeta.reset();
    }
    auto [item, title] = ItemOfReward(reward);
    parameters.itemType = item;
    parameters.itemTitleId = Text::ToLower(title);
    // The balance is read as it stands and the amount is not added, so the payout must already be
    // in the save. With 500 coins and a reward of 100, a call after the payout gives balance 600
    // and delta 100. The character matters only for tokens.
    parameters.balanceAfter = GetItemBalance(item, reward.characterId);
    parameters.delta = reward.amount;
    return parameters;
}

// Kinds without a case, Gachabox among them, are logged and give -1, so -1 means no known balance
// and not a debt.
int AnalyticsHelper::GetItemBalance(ItemType itemType, CharacterId character) {
    using enum ItemType;
    switch (itemType) {
        case Character:
        case CharacterOutfit:
        case Board:
        case BoardAbility:
        case Trophy:
            return 1;
        case Coins:
        case DoubleCoins:
            return InventorySave::coins();
        case Keys:
            return InventorySave::keys();
        case Hoverboards:
            return InventorySave::GetAmount(UpgradeType::hoverboard);
        case Headstarts:
            return InventorySave::GetAmount(UpgradeType::headstart2000);
        case Scoreboosters:
            return InventorySave::GetAmount(UpgradeType::scorebooster);
        // Tokens are counted per character, so this is the one case that needs the second
        // argument.
        case CharacterToken:
            return CharacterManager::GetCollectedTokens(character);
        default:
            constexpr int UNDEFINED = -1;
            Log::Analytics().LogErrorFormat(
                "[QUEX Analytics] - {0:0.00}s : Undefined item balance for item type '{1}'. Returning '{2}'.",
                Time::Real(), itemType, UNDEFINED);
            return UNDEFINED;
    }
}

// Coins are the only reward type with an item; the others are logged and become Undefined.
ItemType AnalyticsHelper::ConvertFacebookRewardToItemType(FacebookRewardsInfo::FacebookRewardType rewardType) {
    if (rewardType == FacebookRewardsInfo::FacebookRewardType::Coins) {
        return ItemType::Coins;
    }
    QuexDebug::LogErrorFormat("Unhandled reward type {0} received when converting to item type.", rewardType);
    return ItemType::Undefined;
}

ItemType AnalyticsHelper::ItemTypeForIngameShopItemType(IngameShopItemType type) {
    // There is no default branch, so a compiler can warn when an enumerator is added without a
    // case. GetItemBalanceForIngameShopItem has the same cases and needs the same addition.
    switch (type) {
        case IngameShopItemType::fillercharactertokens:
            return ItemType::CharacterToken;
        case IngameShopItemType::fillersupermysterybox:
            return ItemType::Gachabox;
    }
    QuexDebug::LogErrorFormat("Missing logic for deriving Item Title ID from shop item type '{0}'. Returning empty.",
                              type);
    return ItemType::Undefined;
}

int AnalyticsHelper::GetItemBalanceForIngameShopItem(IngameShopItemType type) {
    switch (type) {
        case IngameShopItemType::fillersupermysterybox:
            return 0;
        case IngameShopItemType::fillercharactertokens:
            // The character comes from the deal now in the save, not from the argument, so the
            // call must be made while the deal in question is still the current one.
            return CharacterManager::GetCollectedTokens(UserSave::currentStoreFillerDeal().fillerDealTokenType);
    }
    QuexDebug::LogErrorFormat("Missing logic for deriving Item Balance from shop item type '{0}'. Returning -1.", type);
    return -1;
}

std::string AnalyticsHelper::GetQuexAnalyticsMissionSetString() {
    // The saved set counts from 0: a stored 4 with four sets completed gives "5_4".
    return Format("{0}_{1}", PlayerSave::currentMissionSet() + 1, PlayerSave::missionSetCompletedCount());
}

// Tries the full pattern, then the level alone, then gives a fixed text. "Android OS 9 / API-28"
// fails the first, yields level 28 from the second, and becomes "Android OS 9.0.x / API-28".
std::string AnalyticsHelper::GetAndroidDeviceOsString(const std::string& description) {
    std::smatch match;
    if (std::regex_search(description, match, FullDescription())) {
        return GetAndroidDeviceOsString(match[1].str(), match[2].str());
    }
    if (std::regex_search(description, match, ApiLevelOnly())) {
        const std::string level = match[1].str();
        return GetAndroidDeviceOsString(GetAndroidOsVersionFromApiVersion(level), level);
    }
    return "Android OS 0.0.0 / API-0";
}

std::string AnalyticsHelper::GetAndroidDeviceOsString(const std::string& version, const std::string& apiLevel) {
    return Format("Android OS {0} / API-{1}", ValidateAndroidOsVersionFromApiVersion(version, apiLevel), apiLevel);
}

// The result is a pattern such as "7.1.x", not an exact release, because several releases share a
// level.
std::string AnalyticsHelper::GetAndroidOsVersionFromApiVersion(const std::string& apiLevel) {
    for (const auto& [level, version] : ANDROID_OS_VERSION_BY_API_VERSION) {
        if (level == apiLevel) {
            return std::string(version);
        }
    }
    return "0.0.0";
}

std::string AnalyticsHelper::ValidateAndroidOsVersionFromApiVersion(const std::string& version,
                                                                    const std::string& apiLevel) {
    for (const auto& [prefix, level] : ANDROID_API_VERSION_BY_OS_VERSION) {
        // Prefix and level must agree in the same row, so the search goes on past a row whose
        // prefix alone fits. "4.1.2" with level 16 is kept as it is.
        if (version.starts_with(prefix) && level == apiLevel) {
            return version;
        }
    }
    // Here the level is believed over the version: "7.0" with level 26 becomes "8.0.x fx". A level
    // outside the table gives "0.0.0 fx".
    return GetAndroidOsVersionFromApiVersion(apiLevel) + " fx";
}

}  // namespace zemlin
