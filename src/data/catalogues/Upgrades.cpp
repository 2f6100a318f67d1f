/*
 * Builds the table of upgrades and answers questions about it from the player's saved tiers. The
 * constructor creates the entries with their numbers, then adds the texts, then sets what only
 * single entries need. Queries by type go through `FindUpgrade` and take the tier from
 * `InventorySave`, so nothing about the player is kept here. A hoverboard won from a mystery
 * power-up is the one case whose duration comes from elsewhere.
 */
#include "data/catalogues/Upgrades.h"

#include <algorithm>

#include "engine/runtime/FirstUse.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/mystery/MysteryPowerup.h"
#include "save/facades/InventorySave.h"

namespace zemlin {

namespace {

using enum UpgradeType;

struct Catalogue {
    Catalogue();

    void AddNumbers();
    void AddTexts();

    OrderedMap<UpgradeType, Upgrade> upgrades;
};

// `constinit` rules out dynamic initialisation of this object, so using it doesn't depend on the
// order in which static objects are set up.
constinit FirstUse<Catalogue> catalogue;

Catalogue::Catalogue() {
    // This has to come first: it creates the entries, while `AddTexts` and the lines below look
    // them up with `at` and need them to exist.
    AddNumbers();
    AddTexts();
    // The other entries keep the default, `Coins`. The 6 in the number table is therefore a price
    // in keys.
    upgrades.at(tokenmysterybox).priceType = PurchaseData::UnlockType::Keys;
    // The duration is already in the number table. With these two, the entry matches the first of
    // `HEADSTART_TIERS`.
    upgrades.at(headstart2000).speed = Upgrades::HEADSTART_TIER_ONE_SPEED;
    upgrades.at(headstart2000).landSpeed = Upgrades::HEADSTART_TIER_ONE_LAND_SPEED;
}

void Catalogue::AddNumbers() {
    const std::vector<int> tierPrices = {500, 1500, 3000, 10000, 30000, 60000};
    // Six prices join seven tiers: 500 leads from tier 0 to tier 1 and 60000 from tier 5 to tier
    // 6, 105000 in all. Adding a tier takes one more price, one more duration and a higher tier
    // count in the rows.
    const std::vector<float> tierDurations = {10, 11.5f, 13.4f, 15.8f, 19, 24, 30};
    const std::vector<float> jetpackDurations = {8, 9, 10.5f, 12.5f, 15, 19, 25};
    const struct {
        UpgradeType type;
        int tiers;
        std::vector<float> durations;
        std::vector<int> prices;
        int spawnProbability;
        // Only the last three rows set this; the others leave it out and get 0.
        int mysteryWeight = 0;
    } rows[] = {
        {hoverboard, 0, {30}, {300}, 0},
        {scorebooster, 0, {}, {3000}, 0},
        {headstart2000, 0, {Upgrades::HEADSTART_TIER_ONE_DURATION}, {2000}, 0},
        {mysterybox, 0, {}, {500}, 18},
        {tokenmysterybox, 0, {}, {6}, 0},
        {dailyGiftMiniMysteryBox, 0, {}, {0}, 0},
        {jetpack, 7, jetpackDurations, tierPrices, 14},
        {supersneakers, 7, tierDurations, tierPrices, 26},
        {coinmagnet, 7, tierDurations, tierPrices, 29},
        {doubleMultiplier, 7, tierDurations, tierPrices, 29},
        {saveMeToken, 0, {}, {0}, 2},
        {letters, 0, {}, {}, Upgrades::SPAWNRATE_FOR_LETTERS},
        {characterLetter, 0, {}, {}, Upgrades::SPAWNRATE_FOR_CHARACTER_LETTERS},
        {mysteryPowerup, 7, tierDurations, tierPrices, Upgrades::SPAWNRATE_FOR_MYSTERYPOWERUP},
        {doubleCoinsMysteryPowerup, 0, {15}, {0}, 0, 16},
        {doubleJump, 0, {15}, {0}, 0, 31},
        {plusMultiplier, 0, {15}, {0}, 0, 31},
    };
    for (const auto& row : rows) {
        // The subscript creates the entry if it is absent. A second row for the same type would
        // overwrite the first one's numbers.
        Upgrade& upgrade = upgrades[row.type];
        upgrade.numberOfTiers = row.tiers;
        upgrade.durations = row.durations;
        upgrade.prices = row.prices;
        upgrade.spawnProbability = row.spawnProbability;
        upgrade.weight = row.mysteryWeight;
    }
}

void Catalogue::AddTexts() {
    const struct {
        UpgradeType type;
        const char* name;
        const char* runIcon;
        // The defaults let a row stop after its last text. Values go by position, so a row with a
        // description but no menu icon has to pass an empty string in between, as `doubleJump`
        // does.
        const char* menuIcon = "";
        const char* description = "";
        const char* mysteryBoxDescription = "";
        const char* nameTwoLines = "";
    } rows[] = {
        // clang-format off
        {hoverboard, "HOVERBOARD_TITLE", "icon_upgrades_hoverboard", "icon_upgrade_hoverboard", "UPGRADES_HOVERBOARD_DESCRIPTION", "UPGRADES_HOVERBOARD_DESCRIPTION_MYSTERY"},
        {scorebooster, "UPGRADES_SCOREBOOSTER", "icon_upgrades_scorebooster", "icon_upgrade_score_booster", "UPGRADES_SCOREBOOSTER_DESCRIPTION", "UPGRADES_SCOREBOOSTER_DESCRIPTION_MYSTERY"},
        {headstart2000, "UPGRADES_HEADSTART", "icon_upgrades_headstart2000", "icon_upgrade_headstart", "UPGRADES_MEGAHEADSTART_DESCRIPTION", "UPGRADES_MEGAHEADSTART_DESCRIPTION_MYSTERY", "UPGRADES_HEADSTART"},
        {mysterybox, "UPGRADES_MYSTERY_BOX", "icon_upgrades_mysteryBox", "icon_MysteryBox_big"},
        {tokenmysterybox, "TOKEN_MYSTERY_BOX_NAME", "icon_upgrades_tokenBox", "icon_TokenBox_big"},
        {dailyGiftMiniMysteryBox, "MINI_MYSTERY_BOX", "", "icon_big_mini_mysteryBox"},
        {jetpack, "UPGRADES_JETPACK", "icon_upgrades_jetpack", "icon_upgrade_jetpack", "UPGRADES_JETPACK_DESCRIPTION"},
        {supersneakers, "UPGRADES_SUPERSNEAKERS", "icon_upgrades_superSneakers", "icon_upgrade_super_sneaker", "UPGRADES_SUPERSNEAKERS_DESCRIPTION"},
        {coinmagnet, "UPGRADES_COIN_MAGNET", "icon_upgrades_coinMagnet", "icon_upgrade_coin_magnet", "UPGRADES_COIN_MAGNET_DESCRIPTION"},
        {doubleMultiplier, "UPGRADES_DOUBLE_MULTIPLIER", "icon_upgrades_doubleScore", "icon_upgrade_2x_multiplier", "UPGRADES_DOUBLE_MULTIPLIER_DESCRIPTION"},
        {saveMeToken, "UPGRADES_KEY", "icon_key"},
        {mysteryPowerup, "UPGRADES_MYSTERY_POWERUP", "icon_upgrades_mysteryBox"},
        {doubleCoinsMysteryPowerup, "MYESTERY_POWERUP_DOUBLE_COINS_DESCRIPTION", "icon_doubleCoins", "", "MYESTERY_POWERUP_DOUBLE_COINS_DESCRIPTION"},
        {doubleJump, "MYESTERY_POWERUP_DOUBLE_JUMP_DESCRIPTION", "icon_double_jump", "", "MYESTERY_POWERUP_DOUBLE_JUMP_DESCRIPTION"},
        {plusMultiplier, "MYESTERY_POWERUP_PLUS_MULTIPLIER_DESCRIPTION", "icon_plus_10", "", "MYESTERY_POWERUP_PLUS_MULTIPLIER_DESCRIPTION"},
        // clang-format on
    };
    for (const auto& row : rows) {
        // Each type here needs a row in `AddNumbers`. The reverse doesn't hold: `letters` and
        // `characterLetter` have no row here, and their texts stay empty.
        Upgrade& upgrade = upgrades.at(row.type);
        upgrade.name = row.name;
        upgrade.nameTwoLines = row.nameTwoLines;
        upgrade.description = row.description;
        upgrade.mysteryBoxDescription = row.mysteryBoxDescription;
        upgrade.iconNameIngame = row.runIcon;
        upgrade.iconNameMenu = row.menuIcon;
    }
}

// Null for a type without an entry, such as `pogostick`. The pointer leads into the catalogue, so
// the caller doesn't own it.
const Upgrade* FindUpgrade(UpgradeType type) {
    const auto found = catalogue->upgrades.find(type);
    return found == catalogue->upgrades.end() ? nullptr : &found->second;
}

float DurationAtTier(UpgradeType type, int tier) {
    const Upgrade* upgrade = FindUpgrade(type);
    // The tier needs no range check here, because `GetDuration` limits it to the tiers there are.
    return upgrade ? upgrade->GetDuration(tier) : 0;
}

bool IsBoardAMysteryReward() {
    // The reference is held for the whole check, and having no board counts as no reward.
    const Ref<Hoverboard> board = Hoverboard::Instance();
    return board && board->IsARewardFromMysteryPowerup();
}

}  // namespace

const OrderedMap<UpgradeType, Upgrade>& Upgrades::upgrades() {
    return catalogue->upgrades;
}

bool Upgrades::IsConsumable(UpgradeType type) {
    return std::ranges::count(consumableUpgradeTypes, type) > 0;
}

bool Upgrades::IsPermanent(UpgradeType type) {
    return std::ranges::count(permanentUpgradeTypes, type) > 0;
}

bool Upgrades::IsCompleted(UpgradeType type) {
    const Upgrade* upgrade = FindUpgrade(type);
    // Tiers count from 0, so an upgrade with seven is complete at tier 6. With `numberOfTiers` 0
    // the limit is -1, which makes a consumable at tier 0 complete; a type without an entry is
    // complete too.
    return !upgrade || InventorySave::GetTier(type) >= upgrade->numberOfTiers - 1;
}

float Upgrades::GetUpgradeDuration(UpgradeType type) {
    // The type is compared first, so other upgrades never ask for the board. A rewarded board
    // ignores the 30 seconds in the catalogue.
    if (type == hoverboard && IsBoardAMysteryReward()) {
        return MysteryPowerup::GetRandomHoverboardDuration();
    }
    return DurationAtTier(type, InventorySave::GetTier(type));
}

float Upgrades::GetNextUpgradeDuration(UpgradeType type) {
    // At the last tier this equals the current duration: tier 6 asks for 7, which is limited to 6
    // again. A rewarded hoverboard gets no special treatment here.
    return DurationAtTier(type, InventorySave::GetTier(type) + 1);
}

int Upgrades::CountUpgradeTiers() {
    int tiers = 0;
    for (const UpgradeType type : permanentUpgradeTypes) {
        // A tier number is also the number of purchases that led to it, since tiers start at 0.
        // Tiers 3, 2, 0 and 0 make 5.
        tiers += InventorySave::GetTier(type);
    }
    return tiers;
}

}  // namespace zemlin
