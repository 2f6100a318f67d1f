/*
 * Turns what the player buys, is given, skips and completes into analytics events. Handlers hooked
 * to the game's signals gather the facts of one occurrence and mostly hand them to PostItemAdded,
 * which fills one item event and passes it to PostEvent, where the checks for enabled analytics
 * and the sample are made. Purchases paid in game currency post a purchase event first, then item
 * events that carry the same purchase id. Two pieces of state last between calls: the menu history
 * that describes where a purchase began, and the id of a mission skip, which must be stored before
 * the completion that reports it.
 */
#include <charconv>

#include "ads/DoubleCoinsVideo.h"
#include "ads/OfferWallManager.h"
#include "analytics/AnalyticsHelper.h"
#include "analytics/events/ItemEvents.h"
#include "analytics/integration/AnalyticsIntegration.h"
#include "data/catalogues/ItemInfo.h"
#include "data/catalogues/Outfits.h"
#include "data/earning/EarnCoinsData.h"
#include "engine/runtime/text/Text.h"
#include "foundation/random/TRandom.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "meta/hunts/WordHuntManager.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "save/facades/QuexAnalyticsSave.h"
#include "ui/Navigation.h"
#include "ui/celebration/CelebrationPopup.h"
#include "ui/popups/consumables/SellConsumablesHelper.h"
#include "ui/social/crew/FriendHelperCrew.h"

// The events of items that the player receives and buys, and of completed missions.

namespace zemlin {
namespace {

// These screen names are compared with the names the UI reports. If a screen is renamed there,
// nothing fails visibly: the comparison is just false, and the flush, the trimmed history or the
// meta text that hangs on it no longer happens.
constexpr const char* FRONT_SCREEN = "FrontScreen";
constexpr const char* NOT_ENOUGH_CURRENCY_POPUP = "NotEnoughCurrencyPopup";
constexpr const char* CELEBRATION_POPUP = "CelebrationPopup";
constexpr const char* CHALLENGES_SCREEN = "ChallengesScreen";
constexpr const char* PAUSE_SCREEN = "PauseUI";
constexpr const char* SKIP_CHARACTER_PREFIX = "skipcharacter_";

/// The number, or `fallback` for a text that is not one.
template <class Number>
Number ParseOr(const std::string& text, Number fallback) {
    // Only a text that is a number from end to end counts. "12" gives 12, while "12x", "", " 12"
    // and "+12" give the fallback, as does a value too large for the type.
    Number value = fallback;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check is needed because from_chars stops at the first foreign character without an
    // error: for "12x" it has already written 12 into the value.
    return fault == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Gives the zero-based number of the current game, or nothing outside a run, so that a purchase in
// the menus carries no game. The instance is asked for only after the check that it exists.
std::optional<std::int32_t> GameNumberIfInRun(int gameCountInSession) {
    if (Game::IsInstantiated() && Game::Instance()->IsInGame.Value()) {
        // Undoes the + 1 of GameCountInSession: with _lastGameIdInSession at 2 the count is 3 and
        // the result is 2 again.
        return gameCountInSession - 1;
    }
    return std::nullopt;
}

// Names the video offer for the source meta. Types without such an offer send the text "NotSet",
// which differs from the absent meta other grants use.
const char* MetaOfVideoConsumable(ItemType type) {
    switch (type) {
        case ItemType::Scoreboosters:
            return "FreeScoreBooster";
        case ItemType::Headstarts:
            return "FreeHeadstart";
        case ItemType::Hoverboards:
            return "FreeHoverboards";
        default:
            return "NotSet";
    }
}

}  // namespace

// Adds or removes the handlers of this group. The two branches must stay mirror images: a handler
// added above but not removed below would stay registered for this object. No record is kept here
// of whether the handlers are in place, so pairing the calls is up to the caller.
void AnalyticsIntegration::SubscribeItemEventHandlers(bool subscribe) {
    using Self = AnalyticsIntegration;
    // These three events belong to instances, unlike the static ones below, so the singletons are
    // fetched for unsubscribing as well.
    PurchaseHandler& purchases = PurchaseHandler::Instance();
    MissionsManager& missions = MissionsManager::Instance();
    OfferWallManager& offerWall = OfferWallManager::instance();
    if (subscribe) {
        purchases.OnIngameCurrencyPurchaseCompleted.Add(this, &Self::PurchaseHandler_OnIngameCurrencyPurchaseCompleted);
        RewardManager::OnMysteryBoxAddedForUnlock.Add(this, &Self::RewardManager_OnMysteryBoxAddedForUnlock);
        RewardManager::OnRewardPaidOut.Add(this, &Self::RewardManager_OnRewardPaidOut);
        CelebrationPopup::OnRewardMultiplied.Add(this, &Self::CelebrationPopup_OnRewardMultiplied);
        DoubleCoinsVideo::onDoubleCoinsReceived.Add(this, &Self::OnDoubleCoinsReceived);
        SellConsumablesHelper::OnRewardWithVideo.Add(this, &Self::OnRewardConsumablesWithVideo);
        WordHuntManager::OnDailyLetterCoinsRewarded.Add(this, &Self::PlayerInfo_OnDailyLetterCoinsRewarded);
        offerWall.onPendingRewardsReceived.Add(this, &Self::OfferWallManager_OnPendingRewardsReceived);
        EarnCoinsData::OnRewardURLOpened.Add(this, &Self::EarnCoinsData_OnRewardURLOpened);
        FacebookRewardsInfo::OnFacebookRewardPaidOut.Add(this, &Self::FacebookRewardsPopup_OnFacebookRewardPaidOut);
        FacebookRewardsInfo::OnFacebookCharacterReceived.Add(this,
                                                             &Self::FacebookRewardsPopup_OnFacebookCharacterReceived);
        FriendHelperCrew::OnFriendCoinsReceived.Add(this, &Self::FriendHelperCrew_OnFriendCoinsReceived);
        CharacterNameEventManager::OnCharacterSkippedWithKeys.Add(
            this, &Self::CharacterNameEventManager_OnCharacterSkippedWithKeys);
        CharacterNameEventManager::OnCharacterSkippedWithVideo.Add(
            this, &Self::CharacterNameEventManager_OnCharacterSkippedWithVideo);
        MissionsManager::onMissionComplete.Add(this, &Self::MissionManager_OnMissionComplete);
        missions.OnMissionSkipped.Add(this, &Self::MissionManager_OnMissionSkipped);
    } else {
        purchases.OnIngameCurrencyPurchaseCompleted.Remove(this,
                                                           &Self::PurchaseHandler_OnIngameCurrencyPurchaseCompleted);
        RewardManager::OnMysteryBoxAddedForUnlock.Remove(this, &Self::RewardManager_OnMysteryBoxAddedForUnlock);
        RewardManager::OnRewardPaidOut.Remove(this, &Self::RewardManager_OnRewardPaidOut);
        CelebrationPopup::OnRewardMultiplied.Remove(this, &Self::CelebrationPopup_OnRewardMultiplied);
        DoubleCoinsVideo::onDoubleCoinsReceived.Remove(this, &Self::OnDoubleCoinsReceived);
        SellConsumablesHelper::OnRewardWithVideo.Remove(this, &Self::OnRewardConsumablesWithVideo);
        WordHuntManager::OnDailyLetterCoinsRewarded.Remove(this, &Self::PlayerInfo_OnDailyLetterCoinsRewarded);
        offerWall.onPendingRewardsReceived.Remove(this, &Self::OfferWallManager_OnPendingRewardsReceived);
        EarnCoinsData::OnRewardURLOpened.Remove(this, &Self::EarnCoinsData_OnRewardURLOpened);
        FacebookRewardsInfo::OnFacebookRewardPaidOut.Remove(this, &Self::FacebookRewardsPopup_OnFacebookRewardPaidOut);
        FacebookRewardsInfo::OnFacebookCharacterReceived.Remove(
            this, &Self::FacebookRewardsPopup_OnFacebookCharacterReceived);
        FriendHelperCrew::OnFriendCoinsReceived.Remove(this, &Self::FriendHelperCrew_OnFriendCoinsReceived);
        CharacterNameEventManager::OnCharacterSkippedWithKeys.Remove(
            this, &Self::CharacterNameEventManager_OnCharacterSkippedWithKeys);
        CharacterNameEventManager::OnCharacterSkippedWithVideo.Remove(
            this, &Self::CharacterNameEventManager_OnCharacterSkippedWithVideo);
        MissionsManager::onMissionComplete.Remove(this, &Self::MissionManager_OnMissionComplete);
        missions.OnMissionSkipped.Remove(this, &Self::MissionManager_OnMissionSkipped);
    }
}

// Keeps the history that GetMenusBeforeString reads. A screen reported twice in a row is stored
// once, and the first screen is stored because an empty optional equals no name.
void AnalyticsIntegration::UIScreenController_OnChangedScreen(const std::string& name) {
    if (name != _menuScreenLast) {
        // Dropping the oldest before adding keeps the queue at four entries at most, one more than
        // is reported, so that three remain when the last one is dropped.
        if (_menuScreenQueue.size() >= MenuScreenHistoryCountTracked) {
            _menuScreenQueue.pop_front();
        }
        _menuScreenQueue.push_back(name);
        _menuScreenLast = name;
    }
    // Stands outside the check for a new name, so a repeated report of the front screen also
    // uploads a waiting purchase. PostEvent sets the flag for event types derived from
    // ZemlinPurchaseEvent.
    if (name == FRONT_SCREEN && _hasUnflushedPurchaseEvent) {
        Flush();
    }
}

// Works on a copy, so the history itself stays whole. With A, B, C, CelebrationPopup in the queue,
// dropping gives "A,B,C", and not dropping gives "B,C,CelebrationPopup". An empty history gives an
// empty list to join.
std::string AnalyticsIntegration::GetMenusBeforeString(bool dropMenuNotOrigin) const {
    std::vector<std::string> menus(_menuScreenQueue.begin(), _menuScreenQueue.end());
    // At least two entries are required because the next test looks at the last but one; it also
    // means that a single menu is never dropped.
    if (dropMenuNotOrigin && menus.size() >= 2) {
        // The popup that asked for more currency, or the celebration of what was bought, is not where it began.
        if (menus[menus.size() - 2] == NOT_ENOUGH_CURRENCY_POPUP || menus.back() == CELEBRATION_POPUP) {
            menus.pop_back();
        }
    }
    // Compares sizes before subtracting, since the sizes are unsigned and two menus minus three
    // would wrap around to a huge index.
    const std::size_t first =
        menus.size() > MenuScreenHistoryCountReported ? menus.size() - MenuScreenHistoryCountReported : 0;
    return Text::Join(std::vector<std::string>(menus.begin() + static_cast<std::ptrdiff_t>(first), menus.end()), ",");
}

// Common end of the item handlers. Callers pass -1 as source id where no purchase or offer stands
// behind the item. Balance and delta are neighbouring parameters of the same type, so the compiler
// won't notice if they are swapped: the balance after the grant comes first, then the change.
void AnalyticsIntegration::PostItemAdded(ObtainableItemSource source, std::int64_t sourceId,
                                         std::optional<std::string> sourceMeta, std::string itemTitleId,
                                         ItemType itemType, std::int64_t balanceAfter, std::int64_t delta,
                                         std::optional<std::int64_t> instanceId) {
    ZemlinItemAddedEvent event;
    event.Source = static_cast<std::int32_t>(source);
    event.SourceId = sourceId;
    event.SourceMeta = std::move(sourceMeta);
    event.ItemId = std::move(itemTitleId);
    event.ItemType = static_cast<std::int32_t>(itemType);
    event.ItemBalanceAfter = balanceAfter;
    event.ItemDelta = delta;
    // Callers that know an id for the item pass it, so that other events can refer to the same
    // item; otherwise one is drawn here.
    event.InstanceId = instanceId ? *instanceId : ZemlinRandom::DateTimeTicksRandomOffset();
    PostEvent(event);
}

// Chooses by source: a free unlock posts only the item, a purchase with game currency posts the
// payment and then the items, and other sources post nothing. A mission skip is remembered
// whichever source it has.
void AnalyticsIntegration::PurchaseHandler_OnIngameCurrencyPurchaseCompleted(
    const PurchaseHandler* /*sender*/, PurchaseHandler::QuexInGameCurrencyPurchaseEventArgs args) {
    try {
        const std::optional<std::int32_t> gameNo = GameNumberIfInRun(GameCountInSession());
        if (args.ItemSource == ObtainableItemSource::FreeUnlock) {
            PostItemAdded(ObtainableItemSource::FreeUnlock, -1, std::nullopt, args.ItemTitleId, args.ItemType,
                          args.ItemBalanceAfter, args.AmountReceived);
        } else if (args.ItemSource == ObtainableItemSource::IngameCurrencyPurchase) {
            // The price is sent as a change of the balance, hence the minus: a price of 500 is
            // reported as -500. The purchase id given here returns as source id of the item events
            // below, which ties them to the payment.
            PostEvent(ZemlinIngameCurrencyPurchaseEvent(args.ItemTitleId, args.ItemType, args.PurchaseId,
                                                        GetMenusBeforeString(true), gameNo, args.InGameCurrencyType,
                                                        -args.Price, args.CurrencyBalanceAfter));
            if (args.InstanceIds) {
                // Items with ids of their own are reported one by one: three ids make three
                // events, each with balance 1 and delta 1. A list that is present but empty makes
                // none.
                for (const std::int64_t instanceId : *args.InstanceIds) {
                    PostItemAdded(args.ItemSource, args.PurchaseId, std::nullopt, args.ItemTitleId, args.ItemType, 1, 1,
                                  instanceId);
                }
            } else {
                // Without a list, the whole amount goes into one event with the real balance and
                // delta.
                PostItemAdded(args.ItemSource, args.PurchaseId, std::nullopt, args.ItemTitleId, args.ItemType,
                              args.ItemBalanceAfter, args.AmountReceived, args.InstanceId);
            }
        }
        if (args.ItemType == ItemType::SkipMission) {
            // Kept for MissionManager_OnMissionComplete, which sends it as source id, so the
            // completion can be traced to the skip that was bought.
            _cachedMissionSkipPurchaseId = args.InstanceId;
        }
    } catch (const std::exception& error) {
        LogException("PurchaseHandler_OnIngameCurrencyPurchaseCompleted", error);
    }
}

// Lets the helper translate the reward into event values. A given source replaces only the
// reward's own source; source id and meta still come from the reward. No instance id is passed, so
// PostItemAdded draws one.
void AnalyticsIntegration::PostRewardItemAdded(const CelebrationReward& reward,
                                               std::optional<ObtainableItemSource> source) {
    const AnalyticsHelper::ItemAddedParameters item = AnalyticsHelper::ConvertRewardToItemAddedParameters(reward);
    PostItemAdded(source.value_or(item.source), item.sourceId, item.sourceMeta, item.itemTitleId, item.itemType,
                  item.balanceAfter, item.delta);
}

void AnalyticsIntegration::RewardManager_OnRewardPaidOut(Shared<CelebrationReward> reward) {
    try {
        // Only this path filters: doubled coins and multiplied rewards are posted without asking
        // the helper.
        if (AnalyticsHelper::ShouldTrackRewardPayout(*reward)) {
            PostRewardItemAdded(*reward, std::nullopt);
        }
    } catch (const std::exception& error) {
        LogException("RewardManager_OnRewardPaidOut", error);
    }
}

void AnalyticsIntegration::OnDoubleCoinsReceived(Shared<CelebrationReward> reward) {
    try {
        PostRewardItemAdded(*reward, std::nullopt);
    } catch (const std::exception& error) {
        LogException("OnDoubleCoinsReceived", error);
    }
}

void AnalyticsIntegration::CelebrationPopup_OnRewardMultiplied(Shared<CelebrationReward> reward) {
    try {
        // The source is overridden so that the extra amount can be told apart from the first
        // payout of the same reward.
        PostRewardItemAdded(*reward, ObtainableItemSource::GachaboxDuplication);
    } catch (const std::exception& error) {
        LogException("CelebrationPopup_OnRewardMultiplied", error);
    }
}

bool AnalyticsIntegration::IsRewardMysteryBox(const CelebrationReward& reward) {
    return AnalyticsHelper::IsMysteryBoxOrigin(reward.CelebrationRewardOrigin);
}

void AnalyticsIntegration::RewardManager_OnMysteryBoxAddedForUnlock(Shared<CelebrationReward> reward) {
    try {
        // A bought box is reported with its purchase.
        if (!IsRewardMysteryBox(*reward) ||
            reward->quexAnalyticsSource == ObtainableItemSource::IngameCurrencyPurchase) {
            return;
        }
        // Reached only with an origin that passed the mystery box test above, so the conversion
        // isn't asked about other rewards.
        const MysteryBoxType box = RewardManager::ConvertRewardOriginToBoxType(reward->CelebrationRewardOrigin);
        // The reward's Uid serves as instance id, so the box keeps an identity known outside this
        // event. Each box counts as one item of its own, hence 1 and 1.
        PostItemAdded(reward->quexAnalyticsSource, reward->quexAnalyticsSourceId, reward->quexAnalyticsSourceMetaOrNull,
                      ItemInfo::GetItemTitleId(box), ItemType::Gachabox, 1, 1, reward->Uid);
    } catch (const std::exception& error) {
        LogException("RewardManager_OnMysteryBoxAddedForUnlock", error);
    }
}

void AnalyticsIntegration::OnRewardConsumablesWithVideo(ItemType itemType, int amount) {
    try {
        PostItemAdded(ObtainableItemSource::RewardedVideo, -1, std::string(MetaOfVideoConsumable(itemType)),
                      ItemInfo::GetItemTitleId(itemType), itemType, AnalyticsHelper::GetItemBalance(itemType), amount);
    } catch (const std::exception& error) {
        LogException("OnRewardConsumablesWithVideo", error);
    }
}

// The coin balance is read when the handler runs, so it is the balance after the grant only if the
// coins are booked before the event is raised. The other handlers that read a balance here depend
// on the same order.
void AnalyticsIntegration::PlayerInfo_OnDailyLetterCoinsRewarded(int amount) {
    try {
        PostItemAdded(ObtainableItemSource::DailyLetters, -1, std::nullopt, ItemInfo::GetItemTitleId(ItemType::Coins),
                      ItemType::Coins, InventorySave::coins(), amount);
    } catch (const std::exception& error) {
        LogException("PlayerInfo_OnDailyLetterCoinsRewarded", error);
    }
}

void AnalyticsIntegration::EarnCoinsData_OnRewardURLOpened(std::string profileId, int coins) {
    try {
        // The profile id travels as meta in lower case, so spellings that differ only in case are
        // reported as one.
        PostItemAdded(ObtainableItemSource::SocialMedia, -1, Text::ToLower(profileId),
                      ItemInfo::GetItemTitleId(ItemType::Coins), ItemType::Coins, InventorySave::coins(), coins);
    } catch (const std::exception& error) {
        LogException("EarnCoinsData_OnRewardURLOpened", error);
    }
}

void AnalyticsIntegration::FacebookRewardsPopup_OnFacebookRewardPaidOut(
    FacebookRewardsInfo::FacebookRewardType rewardType, int amount) {
    try {
        const ItemType type = AnalyticsHelper::ConvertFacebookRewardToItemType(rewardType);
        // Carries the lower-case name of the FacebookLogin entry as meta, the same as the
        // character reward below, so both can be grouped under one origin.
        PostItemAdded(ObtainableItemSource::SocialMedia, -1, Text::ToLower(EnumName(EarnCoinsId::FacebookLogin)),
                      ItemInfo::GetItemTitleId(type), type, AnalyticsHelper::GetItemBalance(type), amount);
    } catch (const std::exception& error) {
        LogException("FacebookRewardsPopup_OnFacebookRewardPaidOut", error);
    }
}

void AnalyticsIntegration::FacebookRewardsPopup_OnFacebookCharacterReceived(CharacterId character, int outfitIndex) {
    try {
        // The title id is built from character and outfit together, so different outfits of one
        // character can be reported as different items.
        PostItemAdded(ObtainableItemSource::SocialMedia, -1, Text::ToLower(EnumName(EarnCoinsId::FacebookLogin)),
                      ItemInfo::GetItemTitleId(character, Outfits::GetOutfitForCharacter(character, outfitIndex)),
                      ItemType::Character, 1, 1);
    } catch (const std::exception& error) {
        LogException("FacebookRewardsPopup_OnFacebookCharacterReceived", error);
    }
}

void AnalyticsIntegration::FriendHelperCrew_OnFriendCoinsReceived(int coins) {
    try {
        PostItemAdded(ObtainableItemSource::FacebookFriends, -1, std::nullopt,
                      ItemInfo::GetItemTitleId(ItemType::Coins), ItemType::Coins, InventorySave::coins(), coins);
    } catch (const std::exception& error) {
        LogException("FriendHelperCrew_OnFriendCoinsReceived", error);
    }
}

// Splits one payout into its offers when the stored credits add up to it. With 100 for offer 7 and
// 50 for offer 9 pending, an amount of 150 gives two events; an amount of 200 gives a single event
// of 200 with source id -1.
void AnalyticsIntegration::OfferWallManager_OnPendingRewardsReceived(int amount) {
    try {
        const std::string coins = ItemInfo::GetItemTitleId(ItemType::Coins);
        const OrderedMap<std::string, std::string> pending = QuexAnalyticsSave::QuexAnalyticsGetPendingOfferRewards();
        std::int64_t pendingSum = 0;
        for (const auto& [reward, offer] : pending) {
            // The map's key is the credit as text and its value the offer. A credit that is no
            // number adds 0, which lets the sum fall short of the amount instead of stopping the
            // handler.
            pendingSum += ParseOr<std::int64_t>(reward, 0);
        }
        if (amount != pendingSum) {
            // The credits don't match the offers: they are reported as one grant of no known offer.
            PostItemAdded(ObtainableItemSource::OfferWall, -1, std::nullopt, coins, ItemType::Coins,
                          InventorySave::coins(), amount);
            // The stored offers must go here too, or they would be added to the sum of the next
            // payout and spoil that match as well.
            QuexAnalyticsSave::QuexAnalyticsClearPendingOffers();
            return;
        }
        for (const auto& [reward, offer] : pending) {
            // An offer id that is no number is sent as -1, like an unknown offer. The balance is
            // read after the whole payout, so it doesn't climb from one event to the next.
            PostItemAdded(ObtainableItemSource::OfferWall, ParseOr<std::int64_t>(offer, -1), std::nullopt, coins,
                          ItemType::Coins, InventorySave::coins(), ParseOr<std::int64_t>(reward, -1));
            // Removed one at a time, after its event: if posting throws midway, the offers not yet
            // reported stay stored.
            QuexAnalyticsSave::QuexAnalyticsRemovePendingOffer(reward);
        }
    } catch (const std::exception& error) {
        LogException("OfferWallManager_OnPendingRewardsReceived", error);
    }
}

void AnalyticsIntegration::CharacterNameEventManager_OnCharacterSkippedWithKeys(CharacterId character, int keys) {
    try {
        // One number is drawn for both events, as purchase id of the payment and as source id of
        // the skip. Drawing it twice would cut the link between them.
        const std::int64_t purchaseNo = ZemlinRandom::DateTimeTicksRandomOffset();
        // Spent keys are sent as a negative change, so 10 keys become -10, and the game number is
        // left out without asking whether a run is on.
        PostEvent(ZemlinIngameCurrencyPurchaseEvent(
            ItemInfo::GetItemTitleId(ItemType::CharacterSkip), ItemType::CharacterSkip, purchaseNo,
            GetMenusBeforeString(true), std::nullopt, InGameCurrencyType::Keys, -keys, InventorySave::keys()));
        PostCharacterSkippedEvent(character, ObtainableItemSource::IngameCurrencyPurchase, purchaseNo);
    } catch (const std::exception& error) {
        LogException("CharacterNameEventManager_OnCharacterSkippedWithKeys", error);
    }
}

void AnalyticsIntegration::CharacterNameEventManager_OnCharacterSkippedWithVideo(CharacterId character) {
    try {
        PostCharacterSkippedEvent(character, ObtainableItemSource::RewardedVideo, -1);
    } catch (const std::exception& error) {
        LogException("CharacterNameEventManager_OnCharacterSkippedWithVideo", error);
    }
}

// Shared by both ways of skipping, which differ only in source and source id. The prefix keeps the
// title id of a skip apart from that of the character itself, and the title is asked for without
// an outfit.
void AnalyticsIntegration::PostCharacterSkippedEvent(CharacterId character, ObtainableItemSource source,
                                                     std::int64_t sourceId) {
    PostItemAdded(source, sourceId, std::nullopt,
                  SKIP_CHARACTER_PREFIX + ItemInfo::GetItemTitleId(character, std::nullopt), ItemType::CharacterSkip, 1,
                  1);
}

void AnalyticsIntegration::MissionManager_OnMissionSkipped(bool skippedWithVideo, std::int32_t missionIndex) {
    if (!skippedWithVideo) {
        // Leaves the remembered id alone, because for a skip that was bought it may hold the one
        // stored by the purchase handler.
        return;
    }
    // Stays empty when the video was started from another screen or no screen is on top; an empty
    // name equals neither constant.
    std::optional<std::string> meta;
    const std::optional<std::string> top = Navigation::GetTopScreenName();
    if (top == CHALLENGES_SCREEN) {
        meta = "VideoAdPrizeChallenges";
    } else if (top == PAUSE_SCREEN) {
        meta = "VideoAdPrizePause";
    }
    const std::int64_t instanceId = ZemlinRandom::DateTimeTicksRandomOffset();
    // Stored before the event is posted, so the completion can still name the skip when posting
    // throws.
    _cachedMissionSkipPurchaseId = instanceId;
    try {
        PostItemAdded(ObtainableItemSource::RewardedVideo, -1, meta, ItemInfo::GetSkipMissionItemTitleId(missionIndex),
                      ItemType::SkipMission, -1, 1, instanceId);
    } catch (const std::exception& error) {
        LogException("MissionManager_OnMissionSkipped", error);
    }
}

// Reports a completed mission together with the skip that led to it, if one was remembered; a
// source id of -1 means that there was none.
void AnalyticsIntegration::MissionManager_OnMissionComplete(const std::string& /*message*/, std::int32_t missionIndex) {
    try {
        MissionCompletedEvent event;
        event.MissionSet = AnalyticsHelper::GetQuexAnalyticsMissionSetString();
        // Missions are counted from 1 in the event: index 0 is sent as 1.
        event.MissionIndex = static_cast<std::int16_t>(missionIndex + 1);
        event.SourceId = _cachedMissionSkipPurchaseId;
        PostEvent(event);
    } catch (const std::exception& error) {
        LogException("MissionManager_OnMissionComplete", error);
    }
    // Stands after the try block so that it also runs when posting failed. Otherwise the next
    // mission, completed by playing, would be reported with the id of this skip.
    _cachedMissionSkipPurchaseId = -1;
}

}  // namespace zemlin
