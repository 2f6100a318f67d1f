/*
 * Checks what a purchase through PurchaseHandler does from end to end: the price taken in coins or
 * keys, the item granted, the success or failure callback, the popup data on a shortfall, the
 * completion event and the analytics call. The fixture prepares the device, the save, the texts
 * and a screen controller, and records the completion event of the one shared shop. Tests set a
 * balance, buy, and compare what is left. Rows of a table share one save, so a later row runs on
 * what earlier ones bought. The popup data is static and outlasts a purchase, so it is reset
 * between checks.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/Flurry.h"
#include "analytics/sdk/FlurryAnalyticsAndroid.h"
#include "data/catalogues/IngameShopItems.h"
#include "data/texts/LocaleData.h"
#include "data/texts/Strings.h"
#include "engine/platform/native/NativeBridge.h"
#include "engine/scene/Scene.h"
#include "meta/rewards/RewardManager.h"
#include "save/facades/InventorySave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "save/purchase/PurchaseHandler.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "ui/UIScreenController.h"
#include "ui/buttons/IBuyButton.h"
#include "ui/popups/NotEnoughCurrencyPopup.h"

namespace zemlin {
namespace {

using Args = PurchaseHandler::QuexInGameCurrencyPurchaseEventArgs;

// There is one shared instance, so the fixture's recorder hears the purchases made through this
// function.
PurchaseHandler& Shop() {
    return PurchaseHandler::Instance();
}

// Stands in for a shop button in the overloads that take one instead of two callbacks. It counts
// its calls, so being told twice would show.
struct CountingButton : IBuyButton {
    void OnPurchaseSuccessful() override { ++successes; }
    void OnPurchaseFailure() override { ++failures; }

    int successes = 0;
    int failures = 0;
};

/// Runs a purchase with callbacks, and answers whether it succeeded.
bool Succeeds(const std::function<void(const Callback<>&, const Callback<>&)>& purchase) {
    // Stays empty until a callback runs, so a purchase that gives no answer fails the check below
    // instead of passing for a refusal. Both callbacks write to this local, so the answer has to
    // come before the function returns.
    std::optional<bool> succeeded;
    purchase(Unowned([&succeeded] { succeeded = true; }), Unowned([&succeeded] { succeeded = false; }));
    EXPECT_TRUE(succeeded.has_value());
    return succeeded.value_or(false);
}

// Sets only the currency in question; the other keeps its balance.
void SetBalance(bool keys, int amount) {
    if (keys) {
        InventorySave::SetKeys(amount);
    } else {
        InventorySave::SetCoins(amount);
    }
}

int Balance(bool keys) {
    return keys ? InventorySave::keys() : InventorySave::coins();
}

/// The parameters of each "Soft currency spent" event that reaches the analytics plug-in, from now on.
class SpentEvents {
public:
    SpentEvents() {
        // The callback captures its own share of the list and not this object, so a native call
        // that arrives after the object is gone still has a list to write to.
        NativeBridge::OnCall().Add(Unowned([sent = _sent](const NativeCall& call) {
            // The order of the conditions matters: the number of arguments is checked before any
            // is read, and the first one's type before its text.
            if (call.className == FlurryAnalyticsAndroid::NATIVE_CLASS && call.arguments.size() == 2 &&
                call.arguments[0].IsText() && call.arguments[0].AsText() == Flurry::EVENT_SOFT_CURRENCY_SPENT) {
                // Parsing and dumping again removes differences in spacing, while ordered_json
                // keeps the order of the keys, so the result can be compared as plain text.
                sent->push_back(nlohmann::ordered_json::parse(call.arguments[1].AsText()).dump());
            }
        }));
    }

    /// Those since the last time, in compact JSON.
    std::vector<std::string> Take() { return std::exchange(*_sent, {}); }

private:
    // Take() empties this list in place and does not replace it, so the callback goes on filling
    // the same one.
    Shared<std::vector<std::string>> _sent = MakeShared<std::vector<std::string>>();
};

class Purchases : public testing::Test {
protected:
    Purchases() {
        DeviceStandIn::Install();
        SaveManager::Init();
        Strings::Init(*LocaleData::instance());
        Strings::SetLanguage(Strings::DetermineBestLanguage());
        // Without a screen controller the shop asks for no popup, and the shortfall checks would
        // find no data.
        screens = scene.Add<UIScreenController>();
    }

    // For tests that expect exactly one purchase so far. Each recorded event is a pair of sender
    // and arguments, of which this returns the second.
    const Args& OnlyPurchase() const {
        EXPECT_EQ(purchases.Count(), 1);
        return std::get<1>(purchases.Raises().back());
    }

    // Has to be declared before the recorder below, which is made from it: members are built in
    // the order of their declaration.
    TestScene scene;
    Ref<UIScreenController> screens;
    Recording<const PurchaseHandler*, Args> purchases = scene.Record(Shop().OnIngameCurrencyPurchaseCompleted);
};

TEST_F(Purchases, BuyEveryKindWithExactlyThePriceAndNothingWithOneLess) {
    const struct {
        const char* what;
        bool keys;
        int price;
        // Answers whether the purchase went through. Characters, outfits and themes are bought
        // without callbacks, so their rows compare ownership before and after.
        std::function<bool()> buy;
        // Looks for the item in the save. It is null where the shop itself grants nothing, and the
        // checks then skip it.
        std::function<bool()> granted;
        ItemType itemType;
        const char* titleId;
    } cases[] = {
        {"character", false, 40000,
         [] {
             const int before = CharacterManager::IsCharacterOwned(CharacterId::frank);
             Shop().PurchaseCharacter(CharacterId::frank, 0, 0);
             return before != CharacterManager::IsCharacterOwned(CharacterId::frank);
         },
         [] { return CharacterManager::IsCharacterOwned(CharacterId::frank); }, ItemType::Character, "dapper dov"},
        {"outfit", true, 20,
         [] {
             const bool before = CharacterManager::IsOutfitUnlocked(CharacterId::frank, 1);
             // The last argument would replace a character's price, but an outfit ignores it: the
             // row still costs 20 keys and not 99.
             Shop().PurchaseCharacter(CharacterId::frank, 1, 99);
             return before != CharacterManager::IsOutfitUnlocked(CharacterId::frank, 1);
         },
         [] { return CharacterManager::IsOutfitUnlocked(CharacterId::frank, 1); }, ItemType::CharacterOutfit, ""},
        {"board", false, 280000,
         [] {
             return Succeeds(
                 [](const auto& yes, const auto& no) { Shop().PurchaseHoverboard(BoardId::bouncer, yes, no); });
         },
         [] { return BoardManager::IsBoardOwned(BoardId::bouncer); }, ItemType::Board, "boing"},
        {"theme", true, 50,
         [] {
             const bool before = BoardManager::IsThemeOwned(BoardId::rome, ThemeIdentifier::romeTheme02);
             // Themes are chosen by position, so index 1 is the second one, romeTheme02.
             Shop().PurchaseHoverboardTheme(BoardId::rome, 1, {});
             return before != BoardManager::IsThemeOwned(BoardId::rome, ThemeIdentifier::romeTheme02);
         },
         [] { return BoardManager::IsThemeActive(BoardId::rome, ThemeIdentifier::romeTheme02); },
         ItemType::BoardAbility, ""},
        {"consumable", false, 300,
         [] {
             // A new player already has three hoverboards, so the row looks for 4 after buying
             // one.
             return Succeeds(
                 [](const auto& yes, const auto& no) { Shop().PurchaseUpgrade(UpgradeType::hoverboard, yes, no); });
         },
         [] { return InventorySave::GetAmount(UpgradeType::hoverboard) == 4; }, ItemType::Hoverboards, "hoverboard"},
        {"upgrade", false, 500,
         [] {
             return Succeeds(
                 [](const auto& yes, const auto& no) { Shop().PurchaseUpgrade(UpgradeType::jetpack, yes, no); });
         },
         [] { return InventorySave::GetTier(UpgradeType::jetpack) == 1; }, ItemType::Jetpack, "jetpack"},
        {"mystery box", false, 500,
         [] {
             // A box leaves nothing in the inventory to look for; that a reward id has been set
             // aside is the sign that it was granted.
             return Succeeds(
                 [](const auto& yes, const auto& no) { Shop().PurchaseUpgrade(UpgradeType::mysterybox, yes, no); });
         },
         [] { return RewardManager::_nextRewardUid != RewardManager::NO_REWARD_UID; }, ItemType::Gachabox,
         "mysterybox"},
        {"mission skip", false, 1500,
         [] { return Succeeds([](const auto& yes, const auto& no) { Shop().PurchaseSkipMission(0, yes, no); }); },
         nullptr, ItemType::SkipMission, "skipmission1"},  // The caller completes the mission.
    };
    // Every row is tried with one coin or key too few and then with the exact price. The refusal
    // comes first, so that the item is still missing when it is checked.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The recorder counts across all rows, so each row compares with its own starting count.
        const int purchasesBefore = purchases.Count();
        NotEnoughCurrencyPopup::popupData.reset();
        SetBalance(row.keys, row.price - 1);
        EXPECT_FALSE(row.buy());
        EXPECT_EQ(Balance(row.keys), row.price - 1);
        EXPECT_FALSE(row.granted && row.granted());
        // Stops the test here, since the next lines read through the popup data.
        ASSERT_TRUE(NotEnoughCurrencyPopup::popupData);
        // The price less the balance: for the character, 40,000 - 39,999 = 1.
        EXPECT_EQ(NotEnoughCurrencyPopup::popupData->currencyMissing, 1);
        EXPECT_EQ(NotEnoughCurrencyPopup::popupData->isCoinsPack, !row.keys);
        EXPECT_EQ(purchases.Count(), purchasesBefore);

        NotEnoughCurrencyPopup::popupData.reset();
        SetBalance(row.keys, row.price);
        EXPECT_TRUE(row.buy());
        EXPECT_EQ(Balance(row.keys), 0);
        EXPECT_TRUE(!row.granted || row.granted());
        EXPECT_FALSE(NotEnoughCurrencyPopup::popupData);
        // Stops the test unless this row added an event, as back() would otherwise show an earlier
        // row's purchase.
        ASSERT_EQ(purchases.Count(), purchasesBefore + 1);
        const Args& purchase = std::get<1>(purchases.Raises().back());
        EXPECT_EQ(purchase.Price, row.price);
        EXPECT_EQ(purchase.ItemType, row.itemType);
        EXPECT_EQ(purchase.ItemSource, ObtainableItemSource::IngameCurrencyPurchase);
        EXPECT_EQ(purchase.InGameCurrencyType, row.keys ? InGameCurrencyType::Keys : InGameCurrencyType::Coins);
        EXPECT_EQ(purchase.CurrencyBalanceAfter, 0);
        EXPECT_EQ(purchase.AmountReceived, 1);
        // The title is compared only in the rows that give one.
        if (*row.titleId) {
            EXPECT_EQ(purchase.ItemTitleId, row.titleId);
        }
    }
}

TEST_F(Purchases, TellAnalyticsWhatEachPaymentBought) {
    Flurry::StartSession("KEY");
    SpentEvents spent;
    // Enough for the whole table, which costs 327,500 coins and 74 keys, so no row can fail for
    // lack of money.
    InventorySave::SetCoins(1'000'000);
    InventorySave::SetKeys(1'000);
    // Starting from tier 2, the next step is reported as "Tier 3" and costs 3,000, where the first
    // tier costs 500.
    InventorySave::upgrades()[UpgradeType::jetpack] = 2;
    // The second item id depends on the kind: the tier reached, the outfit's index or the theme's
    // text, and "N/A" for the others. Amounts are sent as text.
    const struct {
        const char* what;
        std::function<void()> buy;
        const char* parameters;
    } cases[] = {
        {"an upgrade from tier 2", [] { Shop().PurchaseUpgrade(UpgradeType::jetpack, {}, {}); },
         R"({"Amount":"3000","currency_id":"Coins","item_id":"jetpack","item_id_2":"Tier 3"})"},
        {"a consumable", [] { Shop().PurchaseUpgrade(UpgradeType::scorebooster, {}, {}); },
         R"({"Amount":"3000","currency_id":"Coins","item_id":"scorebooster","item_id_2":"N/A"})"},
        {"a character", [] { Shop().PurchaseCharacter(CharacterId::frank, 0, 0); },
         R"({"Amount":"40000","currency_id":"Coins","item_id":"frank","item_id_2":"N/A"})"},
        {"an outfit", [] { Shop().PurchaseCharacter(CharacterId::frank, 1, 0); },
         R"({"Amount":"20","currency_id":"Keys","item_id":"frank","item_id_2":"1"})"},
        {"a board", [] { Shop().PurchaseHoverboard(BoardId::bouncer, {}); },
         R"({"Amount":"280000","currency_id":"Coins","item_id":"bouncer","item_id_2":"N/A"})"},
        {"a theme", [] { Shop().PurchaseHoverboardTheme(BoardId::rome, 1, {}); },
         R"({"Amount":"50","currency_id":"Keys","item_id":"rome","item_id_2":"Speed up"})"},
        {"a filler deal", [] { Shop().PurchaseShopItem(IngameShopItemType::fillersupermysterybox, 1, 0, {}, {}); },
         R"({"Amount":"4","currency_id":"Keys","item_id":"fillersupermysterybox","item_id_2":"N/A"})"},
        {"a mission skip", [] { Shop().PurchaseSkipMission(0, {}, {}); },
         R"({"Amount":"1500","currency_id":"Coins","item_id":"SkipMission","item_id_2":"N/A"})"},
    };
    for (const auto& [what, buy, parameters] : cases) {
        buy();
        // Take() also empties the list, so each row sees only its own event, and comparing whole
        // lists rules out a second one.
        EXPECT_EQ(spent.Take(), std::vector<std::string>{parameters}) << what;
    }
}

TEST_F(Purchases, ChargeTheCatalogueUnlessAnOverrideOfOneOrMoreReplacesACharactersPrice) {
    const auto bought = scene.Record(Shop().characterPurchased);
    InventorySave::SetCoins(100);
    // An override of 0 counts as none, so the 100 coins are far too few.
    Shop().PurchaseCharacter(CharacterId::elftricky, 0, 0);  // The catalogue asks 95,000.
    EXPECT_FALSE(CharacterManager::IsCharacterOwned(CharacterId::elftricky));
    // Now the override is the price: 100 - 60 leaves 40.
    Shop().PurchaseCharacter(CharacterId::elftricky, 0, 60);
    EXPECT_TRUE(CharacterManager::IsCharacterOwned(CharacterId::elftricky));
    EXPECT_EQ(InventorySave::coins(), 40);
    // The refused attempt raised nothing. The 0 is the outfit's index, which stands for the
    // character itself.
    EXPECT_EQ(bought.Raises(), (std::vector{std::tuple(CharacterId::elftricky, 0)}));

    // The refusal above filled the popup data, which must be empty for the check below to mean
    // anything.
    NotEnoughCurrencyPopup::popupData.reset();
    InventorySave::SetCoins(1'000'000);
    Shop().PurchaseCharacter(CharacterId::veniceBeachCharacter01, 0, 0);  // Sold only for money.
    EXPECT_FALSE(CharacterManager::IsCharacterOwned(CharacterId::veniceBeachCharacter01));
    EXPECT_EQ(InventorySave::coins(), 1'000'000);
    // Coins are not what is lacking here, so the refusal must not offer more of them.
    EXPECT_FALSE(NotEnoughCurrencyPopup::popupData);

    Shop().PurchaseHoverboard(BoardId::losangelesBoard01, {});  // Also sold for money, but a board costs coins then.
    EXPECT_TRUE(BoardManager::IsBoardOwned(BoardId::losangelesBoard01));
    EXPECT_EQ(InventorySave::coins(), 1'000'000 - 50'000);
}

TEST_F(Purchases, RecordAFreeBoardOrThemeAsAFreeUnlock) {
    // With nothing to spend, the purchases can only succeed if they cost nothing.
    InventorySave::SetCoins(0);
    InventorySave::SetKeys(0);
    Shop().PurchaseHoverboard(BoardId::starboard, {});
    Shop().PurchaseHoverboardTheme(BoardId::jakBoard, 0, {});
    EXPECT_TRUE(BoardManager::IsBoardOwned(BoardId::starboard));
    EXPECT_TRUE(BoardManager::IsThemeActive(BoardId::jakBoard, ThemeIdentifier::jakBoardTheme01));
    ASSERT_EQ(purchases.Count(), 2);
    for (const auto& [sender, purchase] : purchases.Raises()) {
        EXPECT_EQ(purchase.ItemSource, ObtainableItemSource::FreeUnlock);
        EXPECT_EQ(purchase.InGameCurrencyType, InGameCurrencyType::None);
    }
    // Events come in the order of the purchases, so the second is the theme's.
    EXPECT_EQ(std::get<1>(purchases.Raises()[1]).ItemType, ItemType::BoardAbility);
    EXPECT_FALSE(NotEnoughCurrencyPopup::popupData);
}

TEST_F(Purchases, GiveTheFirstTokenBoxAwayAndChargeForTheNext) {
    // No keys at all, so the first box has to be free. Getting it sets the flag checked below, and
    // from then on the price applies.
    InventorySave::SetKeys(0);
    EXPECT_TRUE(Succeeds(
        [](const auto& yes, const auto& no) { Shop().PurchaseUpgrade(UpgradeType::tokenmysterybox, yes, no); }));
    EXPECT_TRUE(UserSave::hasUserRecievedFreeTokenMysteryBox());
    const Args& free = OnlyPurchase();
    EXPECT_EQ(free.ItemSource, ObtainableItemSource::FreeUnlock);
    EXPECT_EQ(free.InGameCurrencyType, InGameCurrencyType::None);
    EXPECT_EQ(free.ItemType, ItemType::tokenMysteryBox);
    EXPECT_EQ(RewardManager::_nextRewardUid, RewardManager::NO_REWARD_UID);  // Only mystery boxes take the id.

    InventorySave::SetKeys(5);
    EXPECT_FALSE(Succeeds(
        [](const auto& yes, const auto& no) { Shop().PurchaseUpgrade(UpgradeType::tokenmysterybox, yes, no); }));
    // A later box costs 6 keys: 5 were refused above, and 6 are spent to the last.
    InventorySave::SetKeys(6);
    EXPECT_TRUE(Succeeds(
        [](const auto& yes, const auto& no) { Shop().PurchaseUpgrade(UpgradeType::tokenmysterybox, yes, no); }));
    EXPECT_EQ(InventorySave::keys(), 0);
}

TEST_F(Purchases, RefuseAnUpgradeAtItsLastTierAndATypeThatIsNotSold) {
    const CapturedConsole console;
    const auto upgraded = scene.Record(Shop().onUpgradePurchase);
    InventorySave::SetCoins(1'000'000);
    // One step below the last tier, so the first purchase still succeeds, for 60,000 coins, and
    // the second has nowhere to go.
    InventorySave::upgrades()[UpgradeType::coinmagnet] = 5;
    EXPECT_TRUE(
        Succeeds([](const auto& yes, const auto& no) { Shop().PurchaseUpgrade(UpgradeType::coinmagnet, yes, no); }));
    EXPECT_EQ(InventorySave::coins(), 1'000'000 - 60'000);
    EXPECT_EQ(upgraded.Raises(), (std::vector{std::tuple(UpgradeType::coinmagnet, 6)}));

    NotEnoughCurrencyPopup::popupData.reset();
    EXPECT_FALSE(
        Succeeds([](const auto& yes, const auto& no) { Shop().PurchaseUpgrade(UpgradeType::coinmagnet, yes, no); }));
    EXPECT_EQ(InventorySave::GetTier(UpgradeType::coinmagnet), 6);
    EXPECT_EQ(InventorySave::coins(), 1'000'000 - 60'000);
    // The balance of 940,000 would have paid for another step, so the refusal is about the tier
    // and must not ask for coins.
    EXPECT_FALSE(NotEnoughCurrencyPopup::popupData);
    EXPECT_EQ(console.CountOf("The powerup 'coinmagnet' is at its last tier. Fail purchase."), 1);

    CountingButton button;
    // This type has no way to be bought, so the shop must still answer with a failure, or the
    // button would wait for ever.
    Shop().PurchaseUpgrade(UpgradeType::pogostick, button);
    EXPECT_EQ(button.failures, 1);
    EXPECT_EQ(console.CountOf("Missing logic for handling purchase of powerup 'pogostick'. Fail purchase."), 1);
    Shop().PurchaseUpgrade(UpgradeType::scorebooster, button);
    EXPECT_EQ(button.successes, 1);
    // Only the coin magnet and the score booster were sold; neither refusal raised the event.
    EXPECT_EQ(upgraded.Count(), 2);
}

TEST_F(Purchases, HandOneRewardIdForEachBoxOfADeal) {
    const IngameShopItems::IngameShopItem boxes =
        *IngameShopItems::instance()->GetItem(IngameShopItemType::fillersupermysterybox);
    // Price and currency are read from the catalogue, so the test holds when the deal's numbers
    // change.
    const bool keys = boxes.priceType == PurchaseData::UnlockType::Keys;
    std::vector<std::int64_t> ids;
    // Buys at tier 1 each time, which is why the balances below use prices()[1]. The ids change
    // only on success, and value() throws if neither callback has run.
    const auto buy = [&](IngameShopItemType type, int amount) {
        std::optional<bool> succeeded;
        Shop().PurchaseShopItem(type, amount, 1, Unowned([&](std::vector<std::int64_t> given) {
                                    ids = std::move(given);
                                    succeeded = true;
                                }),
                                Unowned([&] { succeeded = false; }));
        return succeeded.value();
    };

    SetBalance(keys, boxes.prices()[1] - 1);
    EXPECT_FALSE(buy(IngameShopItemType::fillersupermysterybox, 3));
    ASSERT_TRUE(NotEnoughCurrencyPopup::popupData);
    SetBalance(keys, boxes.prices()[1]);
    EXPECT_TRUE(buy(IngameShopItemType::fillersupermysterybox, 3));
    EXPECT_EQ(Balance(keys), 0);
    // A set drops duplicates, so a size of 3 means that every box has an id of its own.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);
    const Args& multi = OnlyPurchase();
    EXPECT_EQ(multi.AmountReceived, 3);
    // With several boxes the single id is -1 and the list carries them all; a purchase with one
    // reward, as with the tokens below, fills the single id.
    EXPECT_EQ(multi.InstanceId, -1);
    EXPECT_EQ(multi.InstanceIds, ids);
    EXPECT_EQ(multi.ItemTitleId, "mysterybox_Super");
    EXPECT_EQ(multi.ItemBalanceAfter, 3);
    SetBalance(keys, boxes.prices()[1]);
    EXPECT_TRUE(buy(IngameShopItemType::fillersupermysterybox, 0));  // A deal's price is for its tier, not its amount.
    // An amount of 0 still succeeds at the full price, but there is no box to give an id to.
    EXPECT_TRUE(ids.empty());

    const IngameShopItems::IngameShopItem tokens =
        *IngameShopItems::instance()->GetItem(IngameShopItemType::fillercharactertokens);
    // The deal sells tokens for the character saved here, so this has to be set before buying.
    UserSave::currentStoreFillerDeal().fillerDealTokenType = CharacterId::tricky;
    CharacterManager::CollectToken(CharacterId::tricky, 1);
    SetBalance(tokens.priceType == PurchaseData::UnlockType::Keys, tokens.prices()[1]);
    EXPECT_TRUE(buy(IngameShopItemType::fillercharactertokens, 20));
    // The 20 tokens make up one reward and so take one id, unlike the boxes, which take one each.
    ASSERT_EQ(ids.size(), 1u);
    const Args& single = std::get<1>(purchases.Raises().back());
    EXPECT_EQ(single.InstanceId, ids[0]);
    // The one token collected above and the 20 bought.
    EXPECT_EQ(single.ItemBalanceAfter, 21);
    EXPECT_EQ(single.ItemType, ItemType::CharacterToken);
}

TEST_F(Purchases, AskForThePopupOnlyWhenKeysAreShort) {
    InventorySave::SetKeys(5);
    // Having exactly as many keys as needed is enough.
    Shop().PurchaseKeysIfNeeded(5);
    EXPECT_FALSE(NotEnoughCurrencyPopup::popupData);

    Shop().PurchaseKeysIfNeeded(8);
    ASSERT_TRUE(NotEnoughCurrencyPopup::popupData);
    EXPECT_EQ(NotEnoughCurrencyPopup::popupData->popupTitle, "Not enough keys");
    EXPECT_EQ(NotEnoughCurrencyPopup::popupData->popupDescription, "Keys still needed: 3");
    // 8 needed less 5 held. The same 3 appears in the popup's text.
    EXPECT_EQ(NotEnoughCurrencyPopup::popupData->currencyMissing, 3);
    EXPECT_FALSE(NotEnoughCurrencyPopup::popupData->isCoinsPack);

    // Clears the earlier request, so that only a new one could fill the data again.
    NotEnoughCurrencyPopup::popupData.reset();
    DestroyNow(Ref<Object>(screens));
    Shop().PurchaseKeysIfNeeded(8);  // Without a screen controller there is no one to ask.
    EXPECT_FALSE(NotEnoughCurrencyPopup::popupData);
}

TEST_F(Purchases, SkipAMissionOnlyInASlotThatExists) {
    CountingButton button;
    InventorySave::SetCoins(10'000);
    // The slots are 0 to 2, so 3 and -1 lie just outside on either side. Both must fail without
    // taking any coins.
    Shop().PurchaseSkipMission(3, button);
    Shop().PurchaseSkipMission(-1, button);
    EXPECT_EQ(button.failures, 2);
    EXPECT_EQ(InventorySave::coins(), 10'000);
    Shop().PurchaseSkipMission(2, button);
    EXPECT_EQ(button.successes, 1);
    EXPECT_EQ(InventorySave::coins(), 10'000 - 1500);
    // Titles count from one, so slot 2 is "skipmission3". That there is only one purchase also
    // shows that the two refusals raised no event.
    EXPECT_EQ(OnlyPurchase().ItemTitleId, "skipmission3");
}

}  // namespace
}  // namespace zemlin
