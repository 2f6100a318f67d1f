#include <gtest/gtest.h>

#include "data/catalogues/Characters.h"
#include "data/catalogues/IngameShopItems.h"
#include "data/catalogues/ItemIconSetup.h"
#include "data/catalogues/ItemInfo.h"
#include "data/catalogues/Outfits.h"
#include "data/catalogues/Trophies.h"
#include "data/colors/WelcomePopupTheme.h"
#include "data/consumables/SellableConsumable.h"
#include "data/texts/LocaleData.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Conversion.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// The binary search holds only while StringID::entries() is sorted.
bool IsTextKey(const std::string& key) {
    return std::ranges::binary_search(StringID::entries(), key);
}

class ShopCatalogues : public testing::Test {
protected:
    // The scene member is constructed before this body runs, so it already exists when the device
    // and the save are set up.
    ShopCatalogues() {
        DeviceStandIn::Install();
        SaveManager::Init();
    }

    // The order matters: the texts are loaded before Strings takes them, and Danish is chosen only
    // after Init. English stays the default language, which is what lets a test tell the two
    // apart.
    static void SpeakEnglishThenDanish() {
        const auto data = Resources::Load<LocaleData>("Texts/EnglishAndDanish");
        data->Load();
        Strings::Init(*data);
        const Strings::StringsLanguage danish{LocalizationManager::Locale::Parse("da"), ""};
        Strings::SetLanguage(&danish);
    }

    TestScene scene;
};

TEST_F(ShopCatalogues, CountEachTrophyInItsOwnStatisticAndBoxOnlyInOneKind) {
    using enum Trophy;
    const struct {
        Trophy trophy;
        Stat stat;
        MysteryBoxType box;
    } cases[] = {
        {diamond, Stat::Diamond, MysteryBoxType::Super},   {goldbar, Stat(2), MysteryBoxType::Super},
        {goldChainClock, Stat(3), MysteryBoxType::Normal}, {goldChainDollar, Stat(4), MysteryBoxType::Super},
        {goldSkull, Stat(5), MysteryBoxType::Super},       {headphones, Stat(6), MysteryBoxType::Normal},
        {lpBlack, Stat(7), MysteryBoxType::Normal},        {tapeBlack, Stat::TapeBlack, MysteryBoxType::Normal},
    };
    for (const auto& [trophy, stat, box] : cases) {
        EXPECT_EQ(Trophies::StatForTrophyType(trophy), stat) << EnumName(trophy);
        EXPECT_EQ(Trophies::TROPHY_DATA().at(trophy).obtainSource, box) << EnumName(trophy);
        EXPECT_TRUE(IsTextKey(Trophies::TROPHY_DATA().at(trophy).name));
    }
    // Numbers that name no trophy give NotSet instead of a neighbouring statistic.
    EXPECT_EQ(Trophies::StatForTrophyType(static_cast<Trophy>(8)), Stat::NotSet);
    EXPECT_EQ(Trophies::StatForTrophyType(static_cast<Trophy>(-1)), Stat::NotSet);

    // Two spawns raise the trophy's own statistic to 2, and the 0 for TapeBlack shows that nothing
    // spills into another one.
    Trophies::OldTrophySpawned(lpBlack);
    Trophies::OldTrophySpawned(lpBlack);
    EXPECT_EQ(PlayerSave::GetStatValue(Stat(7)), 2);
    EXPECT_EQ(PlayerSave::GetStatValue(Stat::TapeBlack), 0);
}

TEST_F(ShopCatalogues, NameEachUpgradeBoxAndKindByItsTitleId) {
    // Must be created before the table, because the ids are computed, and their messages logged,
    // while the array is being filled.
    const CapturedConsole console;
    // Mission slots count from zero while their ids count from one: slot 0 gives skipmission1 and
    // slot 2 gives skipmission3. Slots -1 and 3 are out of range and give an empty id. An upgrade
    // or item kind without an id gives an empty one too.
    const std::pair<std::string, std::string> cases[] = {
        {ItemInfo::GetItemTitleId(UpgradeType::hoverboard), "hoverboard"},
        {ItemInfo::GetItemTitleId(UpgradeType::headstart2000), "headstart"},
        {ItemInfo::GetItemTitleId(UpgradeType::scorebooster), "scorebooster"},
        {ItemInfo::GetItemTitleId(UpgradeType::doubleMultiplier), "doublemultiplier"},
        {ItemInfo::GetItemTitleId(UpgradeType::tokenmysterybox), "tokenmysterybox"},
        {ItemInfo::GetItemTitleId(UpgradeType::letters), ""},
        {ItemInfo::GetItemTitleId(UpgradeType::pogostick), ""},
        {ItemInfo::GetItemTitleId(UpgradeType::_notset), ""},
        {ItemInfo::GetItemTitleId(MysteryBoxType::Normal), "mysterybox"},
        {ItemInfo::GetItemTitleId(MysteryBoxType::Super), "mysterybox_super"},
        {ItemInfo::GetItemTitleId(MysteryBoxType::Mini), "mysterybox_mini"},
        {ItemInfo::GetItemTitleId(MysteryBoxType::Token), "tokenmysterybox"},
        {ItemInfo::GetItemTitleId(IngameShopItemType::fillersupermysterybox), "mysterybox_Super"},
        {ItemInfo::GetItemTitleId(ItemType::DoubleCoins), "doublecoins"},
        {ItemInfo::GetItemTitleId(ItemType::CharacterSkip), "characterskip"},
        {ItemInfo::GetItemTitleId(ItemType::Scoreboosters), "scorebooster"},
        {ItemInfo::GetItemTitleId(ItemType::Board), ""},
        {ItemInfo::GetSkipMissionItemTitleId(0), "skipmission1"},
        {ItemInfo::GetSkipMissionItemTitleId(2), "skipmission3"},
        {ItemInfo::GetSkipMissionItemTitleId(3), ""},
        {ItemInfo::GetSkipMissionItemTitleId(-1), ""},
    };
    for (const auto& [id, expected] : cases) {
        EXPECT_EQ(id, expected);
    }
    // Each message names the value it could not handle, so a count of 1 ties it to a single row of
    // the table.
    EXPECT_EQ(console.CountOf("Missing logic for deriving Item Title ID from powerup type 'letters'. Returning empty."),
              1);
    EXPECT_EQ(console.CountOf("Missing logic for deriving Item Title ID from item type 'Board'. Returning empty."), 1);
}

TEST_F(ShopCatalogues, NameCharactersBoardsAndThemesInTheDefaultLanguageWhateverThePlayersIs) {
    SpeakEnglishThenDanish();
    // Proves that Danish is really active; otherwise the English ids below would show nothing, so
    // the test stops here if it fails.
    ASSERT_EQ(Strings::Get("CHARACTERS_TRICKY"), "Pernille");
    EXPECT_EQ(ItemInfo::GetItemTitleId(CharacterId::tricky, std::nullopt), "pippa");
    // The outfit's name is appended to the character's after an underscore, all in lower case.
    // Passing no outfit, as above, gives the character's name alone.
    EXPECT_EQ(ItemInfo::GetItemTitleId(CharacterId::tricky, Outfits::GetOutfitForCharacter(CharacterId::tricky, 1)),
              "pippa_trailblazer");
    EXPECT_EQ(ItemInfo::GetItemTitleId(BoardId::theoriginal), "kapow");
    const auto& heroThemes = *HoverboardThemes::TryGetCustomThemesForBoard(BoardId::theoriginal);
    // Only the parts are joined by underscores; the space inside "super jump" stays. The next
    // check asks for the power name in the player's language and gets the Danish one, so the two
    // lookups must not share a language.
    EXPECT_EQ(ItemInfo::GetItemTitleId(BoardId::theoriginal, heroThemes[1]), "kapow_jumper_super jump");
    EXPECT_EQ(HoverboardThemes::GetBoardPowerName(BoardId::theoriginal, BoardAbility::Jumper), "Superhop");

    // The id of the token deal depends on the character stored in the save, so it has to be set
    // before the lookup.
    UserSave::currentStoreFillerDeal().fillerDealTokenType = CharacterId::tricky;
    EXPECT_EQ(ItemInfo::GetItemTitleId(IngameShopItemType::fillercharactertokens), "token_pippa");
}

// The power-up matters only for the kind "powerup": jetpack gives an empty sprite there, yet
// "keys" with jetpack still gives the key icon. A kind without an icon, such as "token", gives an
// empty name whatever the power-up.
TEST_F(ShopCatalogues, PickARewardIconForCoinsKeysAndThreePowerUps) {
    const struct {
        const char* kind;
        const char* powerUp;
        const char* sprite;
    } cases[] = {
        {"coins", "_notset", "icon_coin_large"},
        {"keys", "jetpack", "icon_key"},
        {"powerup", "hoverboard", "icon_hoverboard"},
        {"powerup", "scorebooster", "icon_upgrade_score_booster"},
        {"powerup", "headstart2000", "icon_upgrades_headstart2000_large"},
        {"powerup", "jetpack", ""},
        {"token", "hoverboard", ""},
    };
    for (const auto& [kind, powerUp, sprite] : cases) {
        ItemIconSetup setup;
        // Fills the fields by their serialized names, with enum values given as text, so renaming
        // a field or a value breaks this test.
        FromValue(TypedPointer::To(setup), ValueMap{{"_itemType", kind}, {"_upgradeType", powerUp}});
        EXPECT_EQ(setup.GetIconSpriteName(), sprite) << kind << " " << powerUp;
    }
}

TEST_F(ShopCatalogues, LoadTheStoresFillerDealsAndTheWelcomeColours) {
    const Ref<IngameShopItems> items = IngameShopItems::instance();
    ASSERT_TRUE(items);
    for (const IngameShopItemType type : EnumValues<IngameShopItemType>()) {
        const auto item = items->GetItem(type);
        ASSERT_TRUE(item) << EnumName(type);
        EXPECT_FALSE(item->prices().empty());
        // Prices and payout amounts must have the same length, one payout for each price.
        EXPECT_EQ(item->prices().size(), item->payoutAmounts().size()) << EnumName(type);
        EXPECT_TRUE(IsTextKey(item->nameStringID)) << item->nameStringID;
    }
    // The value 2 belongs to no item type, and the lookup answers with nothing instead of another
    // item.
    EXPECT_FALSE(items->GetItem(static_cast<IngameShopItemType>(2)));
    EXPECT_EQ(IngameShopItems::instance(), items);

    const Ref<WelcomePopupTheme> theme = WelcomePopupTheme::instance();
    ASSERT_TRUE(theme);
    // A copy, not a reference: the colours are overwritten below and compared with this
    // afterwards.
    const std::vector<Color32> authored = theme->colors;
    ASSERT_EQ(authored.size(), 2u);
    theme->colors[0] = Color32{1, 2, 3, 4};
    // Reset copies the backup over the colours, undoing the edit. UpdateBackupColors goes the
    // other way and makes the current colours the new backup, so after calling it a Reset would no
    // longer bring back the authored ones.
    theme->Reset();
    EXPECT_EQ(theme->colors, authored);
    theme->colors[1] = Color32{5, 6, 7, 8};
    theme->UpdateBackupColors();
    EXPECT_EQ(theme->backupColors()[1], (Color32{5, 6, 7, 8}));
    WelcomePopupTheme::RefreshWelcomePopup();  // No screen controller: nothing to refresh.
}

TEST_F(ShopCatalogues, NameOnlyKnownTextKeys) {
    // The list holds pointers because an initializer list cannot hold references.
    for (const SellableConsumable* offer :
         {&SellableConsumable::headstart(), &SellableConsumable::scorebooster(), &SellableConsumable::hoverboard()}) {
        EXPECT_TRUE(IsTextKey(offer->header)) << offer->header;
        EXPECT_TRUE(IsTextKey(offer->description)) << offer->description;
    }
    for (const auto& [board, themes] : HoverboardThemes::hoverboardCustomThemes()) {
        for (const auto& theme : themes) {
            EXPECT_TRUE(IsTextKey(theme.title)) << theme.title;
        }
    }
}

}  // namespace
}  // namespace zemlin
