#include "meta/rewards/MysteryBox.h"

#include "data/catalogues/Trophies.h"
#include "data/catalogues/Upgrades.h"
#include "data/settings/OnlineSettings.h"
#include "engine/runtime/Random.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/missions/MissionsManager.h"
#include "meta/rewards/CelebrationReward.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {
namespace {

using Entry = MysteryBox::LootTableEntry;
using enum CelebrationRewardType;
using enum MysteryBox::Multipliers;
constexpr UpgradeType HOVERBOARD = UpgradeType::hoverboard;
constexpr UpgradeType HEADSTART = UpgradeType::headstart2000;
constexpr UpgradeType SCOREBOOSTER = UpgradeType::scorebooster;

// clang-format off
constexpr Entry NORMAL_TABLE[] = {
    {token,   30,    1,      1,      {},           x2},
    {token,   15,    2,      2,      {},           x2},
    {trophy,  1,     1,      1,      {},           x2},
    {coins,   6.89f, 200,    300,    {},           x2},
    {coins,   5,     500,    500,    {},           x2},
    {coins,   6,     800,    800,    {},           x2},
    {coins,   7,     1000,   1000,   {},           x2},
    {coins,   3,     1500,   1500,   {},           x2},
    {coins,   1,     2500,   2500,   {},           x2},
    {coins,   0.1f,  5000,   5000,   {},           x2},
    {powerup, 3,     1,      1,      HOVERBOARD,   x2},
    {powerup, 6,     2,      2,      HOVERBOARD,   x2},
    {powerup, 10,    3,      3,      HOVERBOARD,   x2},
    {powerup, 1,     4,      10,     HOVERBOARD,   x2},
    {keys,    2,     1,      1,      {},           x2},
    {powerup, 1.7f,  1,      1,      HEADSTART,    x2},
    {powerup, 0.2f,  2,      2,      HEADSTART,    x2},
    {powerup, 0.1f,  3,      3,      HEADSTART,    x2},
    {powerup, 1,     1,      1,      SCOREBOOSTER, x2},
    {coins,   0.01f, 100000, 100000, {},           NotSet},
};

constexpr Entry SUPER_TABLE[] = {
    {token,   30,    3,      3,      {},           x2},
    {trophy,  6,     1,      1,      {},           x2},
    {coins,   15.52f, 1500,  1500,   {},           x2},
    {powerup, 8,     4,      8,      HOVERBOARD,   x2},
    {keys,    2.5f,  1,      1,      {},           x2},
    {coins,   11,    2000,   2000,   {},           x2},
    {powerup, 1.8f,  1,      1,      HEADSTART,    x2},
    {coins,   7,     3000,   3000,   {},           x2},
    {powerup, 3,     1,      1,      SCOREBOOSTER, x2},
    {keys,    1.5f,  2,      2,      {},           x2},
    {powerup, 1,     2,      2,      HEADSTART,    x2},
    {powerup, 0.7f,  10,     20,     HOVERBOARD,   x2},
    {coins,   4,     5000,   5000,   {},           x2},
    {keys,    1,     3,      3,      {},           x2},
    {powerup, 0.8f,  3,      3,      HEADSTART,    x2},
    {powerup, 2,     2,      2,      SCOREBOOSTER, x2},
    {coins,   1.5f,  8000,   8000,   {},           NotSet},
    {powerup, 1,     3,      3,      SCOREBOOSTER, x2},
    {powerup, 0.4f,  5,      5,      HEADSTART,    x2},
    {powerup, 0.3f,  40,     40,     HOVERBOARD,   x2},
    {coins,   0.4f,  15000,  15000,  {},           x2},
    {coins,   0.3f,  20000,  20000,  {},           x2},
    {coins,   0.2f,  50000,  50000,  {},           NotSet},
    {coins,   0.08f, 300000, 300000, {},           NotSet},
};

constexpr Entry MINI_TABLE[] = {
    {token,   25,    1,      1,      {},           x3},
    {coins,   20,    100,    100,    {},           x4},
    {coins,   15,    200,    200,    {},           x4},
    {coins,   9,     500,    500,    {},           x3},
    {coins,   5,     800,    800,    {},           x2},
    {coins,   1.5f,  1000,   1000,   {},           x2},
    {coins,   0.5f,  2000,   2000,   {},           x2},
    {powerup, 6,     1,      1,      HOVERBOARD,   x4},
    {powerup, 7,     2,      2,      HOVERBOARD,   x3},
    {powerup, 8,     3,      3,      HOVERBOARD,   x2},
    {keys,    1.8f,  1,      1,      {},           x3},
    {keys,    0.2f,  2,      2,      {},           x2},
    {powerup, 0.5f,  1,      1,      HEADSTART,    x3},
    {powerup, 0.5f,  1,      1,      SCOREBOOSTER, x3},
};

constexpr Entry TOKEN_TABLE[] = {
    {token,   1,     MysteryBox::TOKEN_MYSTERY_BOX_MIN_TOKEN_AMOUNT, MysteryBox::TOKEN_MYSTERY_BOX_MAX_TOKEN_AMOUNT, {}, NotSet},
};

/// The first boxes of a kind, by how many of that kind have been opened with this one.
struct ScriptedPrize {
    MysteryBox::Type box;
    int opened;
    CelebrationRewardType type;
    int amount;
    UpgradeType upgradeType = {};
};
constexpr ScriptedPrize SCRIPTED_PRIZES[] = {
    {MysteryBox::Type::Normal, 1, coins,   1000},
    {MysteryBox::Type::Normal, 3, powerup, 3, HOVERBOARD},
    {MysteryBox::Type::Normal, 4, keys,    1},
    {MysteryBox::Type::Super,  1, keys,    1},
    {MysteryBox::Type::Mini,   1, powerup, 1, SCOREBOOSTER},
    {MysteryBox::Type::Mini,   2, keys,    1},
};
// clang-format on

constexpr const char* MEGA_JACKPOT_MYSTERYBOX_KEY = "event_jackpot_mysterybox_value";
constexpr const char* MEGA_JACKPOT_SUPER_MYSTERYBOX_KEY = "event_jackpot_supermysterybox_value";

/// From `min` up to, but without, `max`; `min` when the two are equal.
int DrawAmount(int min, int max) {
    return SharedRandom().Between(min, max);
}

bool IsTokenUseful(CharacterId character) {
    return CharacterManager::IsTokenUseful(character, CelebrationReward{}, false);
}

/// The prize that a new player's first boxes of a kind give, if this is one of them.
Shared<CelebrationReward> ScriptedPrizeFor(MysteryBox::Type type, int opened) {
    auto reward = MakeShared<CelebrationReward>();
    for (const ScriptedPrize& prize : SCRIPTED_PRIZES) {
        if (prize.box == type && prize.opened == opened) {
            reward->rewardType = prize.type;
            reward->amount = prize.amount;
            reward->upgradeType = prize.upgradeType;
            return reward;
        }
    }
    if (type == MysteryBox::Type::Normal && opened == 2) {
        // The second box shows what tokens are, when there is a character left to collect them for.
        const CharacterId candidates[] = {CharacterId::tricky, CharacterId::fresh};
        for (const CharacterId character : candidates) {
            if (IsTokenUseful(character)) {
                reward->rewardType = token;
                reward->amount = 1;
                reward->characterId = character;
                return reward;
            }
        }
        reward->rewardType = coins;
        reward->amount = DrawAmount(200, 300);
        return reward;
    }
    if (type == MysteryBox::Type::Token && opened == 1 && IsTokenUseful(CharacterId::slick)) {
        reward->rewardType = token;
        reward->characterId = CharacterId::slick;
        reward->amount =
            DrawAmount(MysteryBox::TOKEN_MYSTERY_BOX_MIN_TOKEN_AMOUNT, MysteryBox::TOKEN_MYSTERY_BOX_MAX_TOKEN_AMOUNT);
        return reward;
    }
    return nullptr;
}

/// A token box that no character can use gives back its price in keys.
Entry TokenBoxRefund() {
    const int price = Upgrades::upgrades().at(UpgradeType::tokenmysterybox).GetPriceToIncreaseTier(0);
    return {keys, 1, price, price, {}, NotSet};
}

bool IsJackpotRow(MysteryBox::Type type, int amount) {
    return (type == MysteryBox::Type::Normal && amount == MysteryBox::MYSTERY_BOX_JACKPOT_AMOUNT) ||
           (type == MysteryBox::Type::Super && amount == MysteryBox::SUPER_MYSTERY_BOX_JACKPOT_AMOUNT);
}

void FillFromRow(CelebrationReward& reward, const Entry& row, MysteryBox::Type type,
                 const std::vector<Trophy>& trophies, const std::vector<CharacterId>& tokens) {
    reward.rewardType = row.itemType;
    reward.amount = DrawAmount(row.min, row.max);
    switch (row.itemType) {
        case coins:
            if (reward.amount >= MysteryBox::MYSTERY_BOX_RARE_COINS_AMOUNT) {
                MissionsManager::Instance().PlayerDidThis(MissionTarget::MysteryBoxGrandPrize, 1, -1);
            }
            if (IsJackpotRow(type, reward.amount) &&
                ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::BiggerJackpot)) {
                reward.amount = MysteryBox::GetMegaJackpotAmount(type);
            }
            break;
        case powerup:
            reward.upgradeType = row.upgradeType;
            break;
        case token:
            reward.characterId = MysteryBox::GetRandomCharacterTokenTypeUsingWeights(tokens);
            break;
        case trophy:
            reward.trophyType = trophies[SharedRandom().Between(0, static_cast<int>(trophies.size()))];
            break;
        default:
            break;
    }
}

/// The table that decides a reward's double-up factor, by where the reward came from.
std::span<const Entry> MultiplierTableFor(CelebrationRewardOrigin origin) {
    switch (origin) {
        case CelebrationRewardOrigin::MysteryBox:
        case CelebrationRewardOrigin::WeeklyChallengeMysteryBox:
            return NORMAL_TABLE;
        case CelebrationRewardOrigin::SuperMysteryBox:
        case CelebrationRewardOrigin::WeeklyChallengeSuperMysteryBox:
        case CelebrationRewardOrigin::CharacterEventSuperMysteryBox:
            return SUPER_TABLE;
        case CelebrationRewardOrigin::MysteryBoxMini:
            return MINI_TABLE;
        default:
            return {};
    }
}

}  // namespace

std::span<const MysteryBox::LootTableEntry> MysteryBox::LootTable(Type mysteryBoxType) {
    switch (mysteryBoxType) {
        case Type::Super:
            return SUPER_TABLE;
        case Type::Mini:
            return MINI_TABLE;
        case Type::Token:
            return TOKEN_TABLE;
        default:
            return NORMAL_TABLE;
    }
}

Shared<CelebrationReward> MysteryBox::Roll(Type mysteryBoxType) {
    PlayerSave::IncrementMysteryBoxesOpened(mysteryBoxType);
    const int opened = PlayerSave::GetMysteryBoxesOpened(mysteryBoxType);
    if (Shared<CelebrationReward> scripted = ScriptedPrizeFor(mysteryBoxType, opened)) {
        return scripted;
    }

    const std::vector<Trophy> trophies = GetAvailableTrophyList(mysteryBoxType);
    const std::vector<CharacterId> tokens = GetAvailableTokens();
    Entry row;
    if (mysteryBoxType == Type::Token && tokens.empty()) {
        row = TokenBoxRefund();
    } else {
        do {
            row = MakeRoll(mysteryBoxType);
        } while ((row.itemType == token && tokens.empty()) || (row.itemType == trophy && trophies.empty()));
    }
    auto reward = MakeShared<CelebrationReward>();
    FillFromRow(*reward, row, mysteryBoxType, trophies, tokens);
    return reward;
}

const MysteryBox::LootTableEntry& MysteryBox::MakeRoll(Type mysteryBoxType) {
    const std::span<const Entry> table = LootTable(mysteryBoxType);
    // Summed in row order as 32-bit floats, like the running total below, so that a draw of 1 reaches the last row.
    float sum = 0;
    for (const Entry& row : table) {
        sum += row.weight;
    }
    const float threshold = sum * SharedRandom().Unit();
    float total = 0;
    for (const Entry& row : table) {
        total += row.weight;
        if (total >= threshold) {
            return row;
        }
    }
    return table.back();
}

std::vector<Trophy> MysteryBox::GetAvailableTrophyList(Type mysteryBoxType) {
    std::vector<Trophy> available;
    for (const Trophy trophy : EnumValues<Trophy>()) {
        const auto& data = Trophies::TROPHY_DATA();
        const auto found = data.find(trophy);
        if (Trophies::ShouldSpawnTrophy(trophy) && found != data.end() &&
            found->second.obtainSource == mysteryBoxType) {
            available.push_back(trophy);
        }
    }
    return available;
}

std::vector<CharacterId> MysteryBox::GetAvailableTokens() {
    std::vector<CharacterId> available;
    for (const CharacterId character : TOKEN_REWARD_IDS) {
        if (IsTokenUseful(character)) {
            available.push_back(character);
        }
    }
    return available;
}

int MysteryBox::characterTokenWeight(CharacterId character) {
    switch (character) {
        case CharacterId::slick:
            return 25;
        case CharacterId::tricky:
            return 35;
        case CharacterId::fresh:
            return 20;
        case CharacterId::spike:
        case CharacterId::zivudo:
            return 10;
        default:
            return 0;
    }
}

CharacterId MysteryBox::GetRandomCharacterTokenTypeUsingWeights(const std::vector<CharacterId>& validCharacters) {
    int totalWeight = 0;
    for (const CharacterId character : validCharacters) {
        totalWeight += characterTokenWeight(character);
    }
    // A generator of its own, as on the phone; its seed comes from the same source as every other one.
    RandomStream generator;
    const int draw = generator.Between(0, totalWeight);
    int runningTotal = 0;
    for (const CharacterId character : validCharacters) {
        runningTotal += characterTokenWeight(character);
        if (runningTotal >= draw + 1) {
            return character;
        }
    }
    return CharacterId::tricky;
}

int MysteryBox::GetMegaJackpotAmount(Type mysteryBoxType) {
    const bool normal = mysteryBoxType == Type::Normal;
    const int fallback = normal ? DEFAULT_MEGA_JACKPOT_MYSTERYBOX : DEFAULT_MEGA_JACKPOT_SUPER_MYSTERYBOX;
    const int amount = Info::OnlineSettings::instance().GetValue(
        normal ? MEGA_JACKPOT_MYSTERYBOX_KEY : MEGA_JACKPOT_SUPER_MYSTERYBOX_KEY, fallback);
    return amount > 0 ? amount : fallback;
}

MysteryBox::Multipliers MysteryBox::GetMultiplierForReward(const CelebrationReward& rewardToMultiply) {
    const std::span<const Entry> table = MultiplierTableFor(rewardToMultiply.CelebrationRewardOrigin);
    if (table.empty()) {
        return NotSet;
    }
    for (const Entry& row : table) {
        if (row.itemType == rewardToMultiply.rewardType && row.min <= rewardToMultiply.amount &&
            rewardToMultiply.amount <= row.max &&
            (row.itemType != powerup || row.upgradeType == rewardToMultiply.upgradeType)) {
            return row.multiplier;
        }
    }
    return x2;
}

OrderedMap<std::string, int> MysteryBox::TestRolls(int numberOfRolls, Type mysteryBoxType) {
    OrderedMap<std::string, int> outcomes;
    for (int roll = 0; roll < numberOfRolls; ++roll) {
        const Shared<CelebrationReward> reward = Roll(mysteryBoxType);
        std::string key = EnumName(reward->rewardType);
        if (reward->rewardType == powerup) {
            key += EnumName(reward->upgradeType);
        }
        const bool normal = mysteryBoxType == Type::Normal;
        if (normal && reward->rewardType == coins && reward->amount >= 200 && reward->amount < 300) {
            key += "200-300";
        } else if (normal && reward->rewardType == powerup && reward->upgradeType == HOVERBOARD &&
                   reward->amount >= 4 && reward->amount < 10) {
            key += "4-10";
        } else {
            key += std::to_string(reward->amount);
        }
        ++outcomes[key];
    }
    return outcomes;
}

}  // namespace zemlin
