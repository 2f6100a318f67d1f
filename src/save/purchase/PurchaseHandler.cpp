/*
 * Sells things for coins or keys. A purchase finds its price, checks the balance, pays, and then
 * raises one record for analytics with the balance left after paying; a refused one reports
 * failure and raises no record. Characters, boards, themes and upgrades are granted here, while
 * shop items and mission skips are left to the caller's success callback. Upgrades and shop items
 * save the game at the end, whether the purchase succeeded or not; the other purchases make no
 * such call.
 */
#include "save/purchase/PurchaseHandler.h"

#include "analytics/AnalyticsHelper.h"
#include "data/catalogues/Characters.h"
#include "data/catalogues/IngameShopItems.h"
#include "data/catalogues/ItemInfo.h"
#include "data/catalogues/Outfits.h"
#include "data/catalogues/Upgrades.h"
#include "data/globals/Globals.h"
#include "engine/runtime/FirstUse.h"
#include "foundation/random/TRandom.h"
#include "meta/missions/MissionsData.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "save/store/SaveManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/buttons/IBuyButton.h"
#include "ui/menus/boards/BoardSelectButton.h"
#include "ui/menus/characters/CharacterScreenManager.h"
#include "ui/popups/NotEnoughCurrencyPopup.h"

namespace zemlin {

namespace {

using UnlockType = PurchaseData::UnlockType;
using enum MissionTarget;

constinit FirstUse<PurchaseHandler> _instance;

constexpr char NO_SECONDARY_ID[] = "N/A";
// Mission slots count from 0, so -1 matches none of them.
constexpr int NO_MISSION_TO_SKIP = -1;

bool PaysWithKeys(UnlockType unlockType) {
    // Whatever is not `Keys` is handled as coins by the helpers below, which know the currency
    // only as this flag.
    return unlockType == UnlockType::Keys;
}

int BalanceOf(bool keys) {
    return keys ? InventorySave::keys() : InventorySave::coins();
}

/// Whether the balance covers the price. When it doesn't, asks for the popup that tells how much is missing.
bool CanAfford(bool keys, int price) {
    if (BalanceOf(keys) >= price) {
        return true;
    }
    // The popup is given the full price, not the gap: with 30 coins and a price of 100 it gets
    // 100.
    NotEnoughCurrencyPopup::RequestPopup(price, keys ? ItemType::Keys : ItemType::Coins);
    return false;
}

/// Boards and themes: with free purchases on, any balance is enough and is not raised.
bool CanAffordBoardOrTheme(bool keys, int price) {
    // Free purchases are tested first, so a low balance asks for no popup then.
    return Globals::DEBUG_FREE_PURCHASES || CanAfford(keys, price);
}

/// Counts the spending for the missions, except for the mission in the slot `missionToSkip`.
void CountSpending(bool keys, int price, int missionToSkip = NO_MISSION_TO_SKIP) {
    MissionsManager::Instance().PlayerDidThis(keys ? SpendKeys : SpendCoin, price, missionToSkip);
}

/// Takes the price from the balance; analytics learn what it bought by the two ids.
void Pay(bool keys, int price, const std::string& itemId, const std::string& secondaryItemId) {
    if (keys) {
        InventorySave::DecreaseKeys(price, itemId, secondaryItemId);
    } else {
        InventorySave::DecreaseCoins(price, itemId, secondaryItemId);
    }
}

struct UpgradeOutcome {
    ItemType itemType;
    std::vector<MissionTarget> alsoCounted;  ///< Each by 1, besides the spending.
};

/// How a purchase of that type is granted and recorded; none for a type that can't be bought.
std::optional<UpgradeOutcome> OutcomeOf(UpgradeType type) {
    using enum UpgradeType;
    // A type can be bought only if it has a case here and an entry in the upgrade catalogue;
    // `PurchaseUpgrade` refuses it when either is lacking. The targets listed are counted once for
    // each purchase, whatever the price.
    switch (type) {
        case hoverboard:
            return UpgradeOutcome{ItemType::Hoverboards, {}};
        case headstart2000:
            return UpgradeOutcome{ItemType::Headstarts, {HaveHeadStartLarge}};
        case scorebooster:
            return UpgradeOutcome{ItemType::Scoreboosters, {}};
        case mysterybox:
            return UpgradeOutcome{ItemType::Gachabox, {BuyMysterybox}};
        case tokenmysterybox:
            return UpgradeOutcome{ItemType::tokenMysteryBox, {}};
        case jetpack:
            return UpgradeOutcome{ItemType::Jetpack, {HaveUpgrades}};
        case supersneakers:
            return UpgradeOutcome{ItemType::SuperSneakers, {HaveUpgrades}};
        case coinmagnet:
            return UpgradeOutcome{ItemType::CoinMagnet, {HaveUpgrades}};
        case doubleMultiplier:
            return UpgradeOutcome{ItemType::DoubleMultiplier, {HaveUpgrades}};
        default:
            return std::nullopt;
    }
}

/// Adds what was bought, and answers how many the player has of it now. Boxes are opened by the caller.
int Grant(UpgradeType type) {
    // The answer is a count for a consumable and a tier for a permanent upgrade. For anything else
    // it is 1, the box just bought, and the inventory is not changed.
    if (Upgrades::IsConsumable(type)) {
        InventorySave::IncreaseAmount(type, 1);
        return InventorySave::GetAmount(type);
    }
    if (Upgrades::IsPermanent(type)) {
        InventorySave::IncreaseTier(type);
        return InventorySave::GetTier(type);
    }
    return 1;
}

}  // namespace

PurchaseHandler& PurchaseHandler::Instance() {
    return *_instance;
}

void PurchaseHandler::PurchaseCharacter(CharacterId characterId, int outfit, int priceOverride) {
    const Characters::Model& model = Characters::characterData().at(characterId);
    // When the catalogue has no outfit at this index, the purchase is one of the character itself.
    const std::optional<Outfit> bought = Outfits::GetOutfitForCharacter(characterId, outfit);
    // An outfit's own price wins over the override. Without an outfit, an override of 1 or more
    // replaces the character's price, and 0 or less means that there is no override. An override
    // of 10 thus has no effect on an outfit that costs 40.
    const int price = bought ? bought->price : priceOverride >= 1 ? priceOverride : model.Price;
    const UnlockType unlockType = bought ? bought->unlockType : model.unlockType;
    CharacterScreenManager& screen = CharacterScreenManager::Instance();

    // Only these two types have a balance to pay from. Any other must be turned away here, as
    // `PaysWithKeys` would take it for coins.
    if (unlockType != UnlockType::Coins && unlockType != UnlockType::Keys) {
        screen.CharacterPurchaseFailure();
        return;
    }
    const bool keys = PaysWithKeys(unlockType);
    // Has to come before the balance check, which would otherwise refuse the purchase and ask for
    // the popup.
    CheckForDebugFreePurchases(unlockType, price);
    if (!CanAfford(keys, price)) {
        screen.CharacterPurchaseFailure();
        return;
    }

    CountSpending(keys, price);
    Pay(keys, price, EnumName(characterId), outfit == 0 ? NO_SECONDARY_ID : std::to_string(outfit));
    // The character's own mission target moves on only for purchases with coins, and by 1 whatever
    // the price.
    if (!keys && model.missionTargetKey != MissionTarget::none) {
        MissionsManager::Instance().PlayerDidThis(model.missionTargetKey, 1);
    }
    if (bought) {
        CharacterManager::UnlockOutfit(characterId, outfit);
    } else {
        // False, because this is a new purchase and not a restored one.
        CharacterManager::UnlockCharacter(characterId, false);
    }

    // Payment and unlocking are done by now, so the screen and the handlers of
    // `characterPurchased` find the new ownership and the new balance.
    screen.CharacterPurchaseSuccessful(characterId, outfit);
    characterPurchased.Raise(characterId, outfit);
    const InGameCurrencyType currency = GetIngameCurrencyTypeFromUnlockType(unlockType);
    RaiseQuexInGameCurrencyPurchaseEvent(
        ItemInfo::GetItemTitleId(characterId, bought), bought ? ItemType::CharacterOutfit : ItemType::Character, 1, 1,
        ObtainableItemSource::IngameCurrencyPurchase, currency, GetIngameCurrencyAmount(currency), price);
}

// Returns false with nothing changed when the balance is short. `CanAfford` has asked for the
// popup by then, so callers only have to report the failure.
bool PurchaseHandler::MakeHoverboardPurchase(BoardId boardId, const Boards::Board& board) {
    const bool keys = PaysWithKeys(board.unlockType);
    if (!CanAffordBoardOrTheme(keys, board.price)) {
        return false;
    }
    CountSpending(keys, board.price);
    BoardManager::UnlockBoard(boardId);
    Pay(keys, board.price, EnumName(boardId), NO_SECONDARY_ID);
    return true;
}

void PurchaseHandler::PurchaseHoverboard(BoardId boardId, Ref<BoardSelectButton> sender) {
    // A null `sender` is allowed: the purchase goes ahead and no button is told. The arguments
    // `false, 0` say that the board itself was bought; `PurchaseHoverboardTheme` passes `true` and
    // the theme's index.
    PurchaseHoverboard(boardId, Unowned([sender] {
                           if (sender) {
                               sender->PurchaseSuccessful(false, 0);
                           }
                       }),
                       Unowned([sender] {
                           if (sender) {
                               sender->PurchaseFailure();
                           }
                       }));
}

void PurchaseHandler::PurchaseHoverboard(BoardId boardId, const Callback<>& onSuccess, const Callback<>& onFailure) {
    const Boards::Board& board = Boards::boardData().at(boardId);
    if (!MakeHoverboardPurchase(boardId, board)) {
        onFailure();
        return;
    }
    // Runs before the record is raised. The balance in the record is read afterwards, so it
    // includes whatever the callback itself spends or earns.
    onSuccess();
    const InGameCurrencyType currency = GetIngameCurrencyTypeFromUnlockType(board.unlockType);
    RaiseQuexInGameCurrencyPurchaseEvent(ItemInfo::GetItemTitleId(boardId), ItemType::Board, 1, 1,
                                         ObtainableItemSource::IngameCurrencyPurchase, currency,
                                         GetIngameCurrencyAmount(currency), board.price);
}

bool PurchaseHandler::MakeHoverboardThemePurchase(BoardId boardId, const HoverboardThemes::HoverboardTheme& theme) {
    const bool keys = PaysWithKeys(theme.unlockType);
    if (!CanAffordBoardOrTheme(keys, theme.price)) {
        return false;
    }
    CountSpending(keys, theme.price);
    // Must come before `SetThemeActive`, which accepts only an owned theme. A theme without an
    // earlier record starts switched off, so the second call is what makes a newly bought theme
    // show at once.
    BoardManager::SetThemeAcquired(boardId, theme.identifier);
    BoardManager::SetThemeActive(boardId, theme.identifier, true);
    // The board's name is the first id and the theme's power the second, which lets analytics tell
    // a theme from the board it belongs to.
    Pay(keys, theme.price, EnumName(boardId), theme.GetAnalyticsReadablePowerName());
    return true;
}

void PurchaseHandler::PurchaseHoverboardTheme(BoardId boardId, int themeIndex, Ref<BoardSelectButton> sender) {
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(boardId);
    // Covers a board without custom themes, for which the pointer is null, and an index out of
    // range. With two themes, 0 and 1 pass while -1 and 2 fail.
    const bool exists = themes && themeIndex >= 0 && themeIndex < static_cast<int>(themes->size());
    // The order of the two tests matters: the list is indexed only once the index is known to
    // exist. An unknown theme and a short balance end in the same failure, but only the short
    // balance asks for the popup.
    if (!exists || !MakeHoverboardThemePurchase(boardId, (*themes)[themeIndex])) {
        if (sender) {
            sender->PurchaseFailure();
        }
        return;
    }
    const HoverboardThemes::HoverboardTheme& theme = (*themes)[themeIndex];
    if (sender) {
        sender->PurchaseSuccessful(true, themeIndex);
    }
    const InGameCurrencyType currency = GetIngameCurrencyTypeFromUnlockType(theme.unlockType);
    RaiseQuexInGameCurrencyPurchaseEvent(ItemInfo::GetItemTitleId(boardId, theme), ItemType::BoardAbility, 1, 1,
                                         ObtainableItemSource::IngameCurrencyPurchase, currency,
                                         GetIngameCurrencyAmount(currency), theme.price);
}

void PurchaseHandler::PurchaseUpgrade(UpgradeType upgradeType, IBuyButton& sender) {
    // Capturing `sender` by reference is enough, since the other overload calls one of the two
    // callbacks before it returns and keeps neither.
    PurchaseUpgrade(upgradeType, Unowned([&sender] { sender.OnPurchaseSuccessful(); }),
                    Unowned([&sender] { sender.OnPurchaseFailure(); }));
}

void PurchaseHandler::PurchaseUpgrade(UpgradeType upgradeType, const Callback<>& onSuccess,
                                      const Callback<>& onFailure) {
    // Called last on every way out, after the callbacks, so that what they change is saved too.
    const auto saveAfterwards = [] { SaveManager::Save(); };
    const auto entry = Upgrades::upgrades().find(upgradeType);
    const std::optional<UpgradeOutcome> outcome = OutcomeOf(upgradeType);
    if (entry == Upgrades::upgrades().end() || !outcome) {
        QuexDebug::LogErrorFormat("Missing logic for handling purchase of powerup '{0}'. Fail purchase.", upgradeType);
        onFailure();
        saveAfterwards();
        return;
    }
    const Upgrade& upgrade = entry->second;
    // An upgrade with 0 tiers can be bought again and again; the check for the last tier applies
    // only to the others.
    const bool hasTiers = upgrade.numberOfTiers != 0;
    if (hasTiers && Upgrades::IsCompleted(upgradeType)) {
        // The inventory would count on past the last tier, whose price the catalogue repeats.
        QuexDebug::LogErrorFormat("The powerup '{0}' is at its last tier. Fail purchase.", upgradeType);
        onFailure();
        saveAfterwards();
        return;
    }

    // The tier has to be read before `Grant` raises it. At tier 2 this asks for the price of the
    // step from 2 to 3, and types without tiers ask with 0.
    int price = upgrade.GetPriceToIncreaseTier(hasTiers ? InventorySave::GetTier(upgradeType) : 0);
    // The first token mystery box is free. The flag is set at once, so the next one costs its
    // normal price. A price of 0 passes the balance check with an empty purse, and the record
    // marks it as a free unlock without a currency.
    if (upgradeType == UpgradeType::tokenmysterybox && !UserSave::hasUserRecievedFreeTokenMysteryBox()) {
        UserSave::SetHasUserRecievedFreeTokenMysteryBox(true);
        price = 0;
    }
    const bool keys = PaysWithKeys(upgrade.priceType);
    CheckForDebugFreePurchases(upgrade.priceType, price);
    // Nothing has been granted, counted or paid up to here, so a refusal needs no undoing.
    if (!CanAfford(keys, price)) {
        onFailure();
        saveAfterwards();
        return;
    }

    const int balanceAfter = Grant(upgradeType);
    CountSpending(keys, price);
    for (const MissionTarget target : outcome->alsoCounted) {
        MissionsManager::Instance().PlayerDidThis(target, 1, NO_MISSION_TO_SKIP);
    }
    // Read after `Grant`, so the id names the tier just reached: buying from tier 2 reports "Tier
    // 3". A type whose tier is 0 reports no secondary id.
    const int tierAfter = InventorySave::GetTier(upgradeType);
    Pay(keys, price, EnumName(upgradeType), tierAfter == 0 ? NO_SECONDARY_ID : "Tier " + std::to_string(tierAfter));

    // Drawn once and used twice, in the purchase record and, for a `Gachabox`, in the
    // `RewardManager`.
    const std::int64_t rewardUid = RewardManager::GenerateRewardUid();
    const InGameCurrencyType currency = GetIngameCurrencyTypeFromUnlockType(upgrade.priceType);
    RaiseQuexInGameCurrencyPurchaseEvent(ItemInfo::GetItemTitleId(upgradeType), outcome->itemType, balanceAfter, 1,
                                         ObtainableItemSource::IngameCurrencyPurchase, currency,
                                         GetIngameCurrencyAmount(currency), price, rewardUid);
    if (outcome->itemType == ItemType::Gachabox) {
        // Must be set before `onSuccess`, because the caller opens the box. This is the id from
        // the purchase record, so the box and its purchase share it.
        RewardManager::_nextRewardUid = rewardUid;
    }
    onSuccess();
    onUpgradePurchase.Raise(upgradeType, balanceAfter);
    saveAfterwards();
}

// Takes the payment and raises the record, but adds nothing to the inventory. Delivering the item
// is up to `onSuccess`, which receives the reward ids that the record names.
void PurchaseHandler::PurchaseShopItem(IngameShopItemType itemType, int amount, int tier,
                                       const Callback<std::vector<std::int64_t>>& onSuccess,
                                       const Callback<>& onFailure) {
    const Ref<IngameShopItems> items = IngameShopItems::instance();
    // A catalogue that isn't there gives an empty item, and so ends in the same failure as an
    // unknown item or tier.
    const std::optional<IngameShopItems::IngameShopItem> item =
        items ? items->GetItem(itemType) : std::optional<IngameShopItems::IngameShopItem>();
    const bool tierExists = item && tier >= 0 && tier < static_cast<int>(item->prices().size());
    if (!tierExists) {
        QuexDebug::LogErrorFormat("The shop item '{0}' has no tier {1}. Fail purchase.", itemType, tier);
        onFailure();
        SaveManager::Save();
        return;
    }
    // The price belongs to the tier as a whole and is not multiplied by `amount`.
    const int price = item->prices()[tier];
    const bool keys = PaysWithKeys(item->priceType);
    CheckForDebugFreePurchases(item->priceType, price);
    if (!CanAfford(keys, price)) {
        onFailure();
        SaveManager::Save();
        return;
    }

    Pay(keys, price, EnumName(itemType), NO_SECONDARY_ID);
    const ItemType boughtType = AnalyticsHelper::ItemTypeForIngameShopItemType(itemType);
    // The item has not been delivered yet, so the amount is added to the present count: with 3
    // owned and 5 bought, the record says 8.
    const std::int64_t balanceAfter = AnalyticsHelper::GetItemBalanceForIngameShopItem(itemType) + amount;
    const InGameCurrencyType currency = GetIngameCurrencyTypeFromUnlockType(item->priceType);
    std::vector<std::int64_t> rewardUids;
    // These boxes get a reward id each, so an amount of 3 gives three ids in one record. Any other
    // item has a single id for the whole amount.
    if (itemType == IngameShopItemType::fillersupermysterybox) {
        for (int box = 0; box < amount; ++box) {
            rewardUids.push_back(RewardManager::GenerateRewardUid());
        }
        RaiseQuexInGameCurrencyPurchaseMultiEvent(ItemInfo::GetItemTitleId(itemType), boughtType, balanceAfter, amount,
                                                  ObtainableItemSource::IngameCurrencyPurchase, currency,
                                                  GetIngameCurrencyAmount(currency), price, rewardUids);
    } else {
        rewardUids.push_back(RewardManager::GenerateRewardUid());
        RaiseQuexInGameCurrencyPurchaseEvent(ItemInfo::GetItemTitleId(itemType), boughtType, balanceAfter, amount,
                                             ObtainableItemSource::IngameCurrencyPurchase, currency,
                                             GetIngameCurrencyAmount(currency), price, rewardUids.front());
    }
    // Comes before the save, so that what the callback delivers is stored together with the
    // payment.
    onSuccess(rewardUids);
    SaveManager::Save();
}

void PurchaseHandler::PurchaseSkipMission(int missionIndex, IBuyButton& sender) {
    // The reference to `sender` has to last only for this call, in which one of the callbacks is
    // run.
    PurchaseSkipMission(missionIndex, Unowned([&sender] { sender.OnPurchaseSuccessful(); }),
                        Unowned([&sender] { sender.OnPurchaseFailure(); }));
}

void PurchaseHandler::PurchaseSkipMission(int missionIndex, const Callback<>& onSuccess, const Callback<>& onFailure) {
    const auto& skips = MissionsData::skipData();
    // The slot is checked before it is used as an index; the size of the skip list sets the limit.
    // Unlike a refused upgrade, a refusal here doesn't save.
    if (missionIndex < 0 || missionIndex >= static_cast<int>(skips.size())) {
        QuexDebug::LogErrorFormat("There is no mission slot {0} to skip. Fail purchase.", missionIndex);
        onFailure();
        return;
    }
    const int price = skips[missionIndex].GetPrice();
    // Skips are sold for coins only, so the currency is fixed here and in the steps below.
    CheckForDebugFreePurchases(UnlockType::Coins, price);
    if (!CanAfford(false, price)) {
        onFailure();
        return;
    }
    // The slot being skipped is left out, or a mission to spend coins would move on by the very
    // coins paid to skip it. The other missions do count them.
    CountSpending(false, price, missionIndex);
    Pay(false, price, "SkipMission", NO_SECONDARY_ID);
    RaiseQuexInGameCurrencyPurchaseEvent(ItemInfo::GetSkipMissionItemTitleId(missionIndex), ItemType::SkipMission, 1, 1,
                                         ObtainableItemSource::IngameCurrencyPurchase, InGameCurrencyType::Coins,
                                         InventorySave::coins(), price, RewardManager::GenerateRewardUid());
    // Nothing above completes the mission. The callback has to do it, and to see that the result
    // is saved.
    onSuccess();
}

void PurchaseHandler::PurchaseKeysIfNeeded(int keys) {
    // Buys nothing by itself: it asks for the popup when keys are short. Having exactly the number
    // needed is enough, so 5 keys for a need of 5 does nothing.
    if (InventorySave::keys() < keys) {
        NotEnoughCurrencyPopup::RequestPopup(keys, ItemType::Keys);
    }
}

// Lets a purchase with free purchases on go through the normal check and payment. A short balance
// is raised by the full price, not by the gap: 30 coins and a price of 100 make 130, and 30 are
// left after paying. A balance that covers the price is not raised, so the purchase then does
// lower it.
void PurchaseHandler::CheckForDebugFreePurchases(UnlockType unlockType, int price) {
    if (!Globals::DEBUG_FREE_PURCHASES) {
        return;
    }
    if (PaysWithKeys(unlockType)) {
        if (InventorySave::keys() < price) {
            InventorySave::IncreaseKeys(price, "");
        }
    } else if (InventorySave::coins() < price) {
        InventorySave::IncreaseCoins(price, "");
    }
}

InGameCurrencyType PurchaseHandler::GetIngameCurrencyTypeFromUnlockType(UnlockType unlockType) {
    switch (unlockType) {
        case UnlockType::Coins:
            return InGameCurrencyType::Coins;
        case UnlockType::Keys:
            return InGameCurrencyType::Keys;
        default:
            // Types that are paid with neither coins nor keys are recorded without a currency, and
            // `GetIngameCurrencyAmount` answers 0 for them.
            return InGameCurrencyType::None;
    }
}

int PurchaseHandler::GetIngameCurrencyAmount(InGameCurrencyType currency) {
    switch (currency) {
        case InGameCurrencyType::Keys:
            return InventorySave::keys();
        case InGameCurrencyType::Coins:
            return InventorySave::coins();
        default:
            return 0;
    }
}

void PurchaseHandler::RaiseQuexInGameCurrencyPurchaseEvent(const std::string& itemTitleId, ItemType itemType,
                                                           std::int64_t itemBalanceAfter, std::int64_t amountReceived,
                                                           ObtainableItemSource itemSource,
                                                           InGameCurrencyType currencyType,
                                                           std::int64_t currencyBalanceAfter, std::int64_t price,
                                                           std::optional<std::int64_t> instanceId) {
    // With no listener there is no record to build, and no ids are drawn for it.
    if (!OnIngameCurrencyPurchaseCompleted.HasHandlers()) {
        return;
    }
    // A price of 0 overrides what the caller passed: the source becomes `FreeUnlock`, the currency
    // `None` and the balance 0. Debug free purchases don't count as free here, because their price
    // is passed on unchanged.
    const bool free = price == 0;
    // A caller without an instance id gets one drawn for it, separately from the purchase id.
    // `InstanceIds` stays empty, which sets this record apart from one with several rewards.
    OnIngameCurrencyPurchaseCompleted.Raise(
        this, {
                  .PurchaseId = ZemlinRandom::DateTimeTicksRandomOffset(),
                  .ItemTitleId = itemTitleId,
                  .ItemType = itemType,
                  .ItemBalanceAfter = itemBalanceAfter,
                  .AmountReceived = amountReceived,
                  .ItemSource = free ? ObtainableItemSource::FreeUnlock : itemSource,
                  .InGameCurrencyType = free ? InGameCurrencyType::None : currencyType,
                  .CurrencyBalanceAfter = free ? 0 : currencyBalanceAfter,
                  .Price = price,
                  .InstanceId = instanceId.value_or(ZemlinRandom::DateTimeTicksRandomOffset()),
                  .InstanceIds = std::nullopt,
              });
}

// One record for a purchase that hands out several rewards, each with its own id.
void PurchaseHandler::RaiseQuexInGameCurrencyPurchaseMultiEvent(
    const std::string& itemTitleId, ItemType itemType, std::int64_t itemBalanceAfter, std::int64_t amountReceived,
    ObtainableItemSource itemSource, InGameCurrencyType currencyType, std::int64_t currencyBalanceAfter,
    std::int64_t price, std::vector<std::int64_t> instanceIds) {
    if (!OnIngameCurrencyPurchaseCompleted.HasHandlers()) {
        return;
    }
    // `InstanceId` is -1 because the ids are in `InstanceIds`. The list was taken by value, so it
    // can be moved into the record while the caller keeps its own for the success callback.
    OnIngameCurrencyPurchaseCompleted.Raise(this, {
                                                      .PurchaseId = ZemlinRandom::DateTimeTicksRandomOffset(),
                                                      .ItemTitleId = itemTitleId,
                                                      .ItemType = itemType,
                                                      .ItemBalanceAfter = itemBalanceAfter,
                                                      .AmountReceived = amountReceived,
                                                      .ItemSource = itemSource,
                                                      .InGameCurrencyType = currencyType,
                                                      .CurrencyBalanceAfter = currencyBalanceAfter,
                                                      .Price = price,
                                                      .InstanceId = -1,
                                                      .InstanceIds = std::move(instanceIds),
                                                  });
}

}  // namespace zemlin
