/*
 * Checks what mystery boxes give: the scripted prizes of a new player's first boxes, the weighted
 * draws from the loot tables, and the replacement of tokens nobody needs. Roll yields a prize and
 * moves the player on to the next box, so the tests that depend on the script start from a new
 * save in a process of their own. The statistical tests call the drawing functions directly with a
 * fixed random seed. CoverTokensOf steers the token choice by filling the list of pending rewards.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "data/catalogues/Characters.h"
#include "engine/runtime/Random.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/MysteryBox.h"
#include "save/facades/InventorySave.h"
#include "support/FreshProcess.h"
#include "support/FreshSave.h"

namespace zemlin {
namespace {

using Type = MysteryBox::Type;
using enum CelebrationRewardType;

/// Pending token rewards that cover everything a character still needs, so that its tokens are no use.
void CoverTokensOf(CharacterId character) {
    auto reward = MakeShared<CelebrationReward>();
    reward->CelebrationRewardOrigin = CelebrationRewardOrigin::UnlockItem;
    reward->rewardType = token;
    reward->characterId = character;
    reward->amount = 1'000'000;
    // Each character gets an id of its own, so the covering rewards cannot be taken for one
    // another.
    reward->Uid = 1000 + static_cast<int>(character);
    // The record goes straight onto the list, because RewardManager::AddRewardToUnlock would cut
    // the amount to what the character still needs.
    InventorySave::pendingRewards().push_back(reward);
}

void CoverEveryBoxToken() {
    for (const CharacterId character : MysteryBox::TOKEN_REWARD_IDS) {
        CoverTokensOf(character);
    }
}

TEST(MysteryBox, GivesANewPlayerTheScriptedPrizesOfEachKind) {
    // `opened` is the position of the box in the script of its kind: the third normal box, for
    // example, holds three hoverboards.
    const struct {
        Type box;
        int opened;
        CelebrationRewardType type;
        int amount;
        UpgradeType upgrade;
    } cases[] = {
        {Type::Normal, 1, coins, 1000, {}},
        {Type::Normal, 3, powerup, 3, UpgradeType::hoverboard},
        {Type::Normal, 4, keys, 1, {}},
        {Type::Super, 1, keys, 1, {}},
        {Type::Mini, 1, powerup, 1, UpgradeType::scorebooster},
        {Type::Mini, 2, keys, 1, {}},
    };
    for (const auto& [box, opened, type, amount, upgrade] : cases) {
        InFreshProcess([&] {
            StartSave();
            Shared<CelebrationReward> reward;
            // Earlier prizes are rolled just to move the script forward; the last one is kept for
            // the checks.
            for (int box_ = 0; box_ < opened; ++box_) {
                reward = MysteryBox::Roll(box);
            }
            EXPECT_EQ(reward->rewardType, type) << EnumName(box) << " " << opened;
            EXPECT_EQ(reward->amount, amount) << EnumName(box) << " " << opened;
            EXPECT_EQ(reward->upgradeType, upgrade) << EnumName(box) << " " << opened;
            // Roll leaves the origin unset, so whoever queues the prize has to fill it in.
            EXPECT_EQ(reward->CelebrationRewardOrigin, CelebrationRewardOrigin::Notset);
        });
    }
}

TEST(MysteryBox, ShowsTokensInTheSecondNormalBoxOnlyToThoseWhoStillNeedThem) {
    // Tricky is tried first, then fresh, and coins replace the token when both are covered. The
    // slick in the last row is no choice of the box but the character an empty record starts with.
    const struct {
        bool trickyCovered;
        bool freshCovered;
        CelebrationRewardType type;
        CharacterId character;
    } cases[] = {
        {false, false, token, CharacterId::tricky},
        {false, true, token, CharacterId::tricky},
        {true, false, token, CharacterId::fresh},
        {true, true, coins, CharacterId::slick},
    };
    for (const auto& [trickyCovered, freshCovered, type, character] : cases) {
        InFreshProcess([&] {
            StartSave();
            if (trickyCovered) {
                CoverTokensOf(CharacterId::tricky);
            }
            if (freshCovered) {
                CoverTokensOf(CharacterId::fresh);
            }
            // The first normal box is always the scripted 1000 coins, so its prize is dropped.
            MysteryBox::Roll(Type::Normal);
            const Shared<CelebrationReward> second = MysteryBox::Roll(Type::Normal);
            EXPECT_EQ(second->rewardType, type);
            EXPECT_EQ(second->characterId, character);
            if (type == coins) {
                // The substitute is an ordinary coin draw from 200 up to, but not including, 300.
                EXPECT_GE(second->amount, 200);
                EXPECT_LT(second->amount, 300);
            } else {
                EXPECT_EQ(second->amount, 1);
            }
        });
    }
}

TEST(MysteryBox, GivesBackTheTokenBoxPriceInKeysWhenNoTokenIsOfUse) {
    InFreshProcess([] {
        StartSave();
        CoverEveryBoxToken();
        // The first of the five would otherwise be the scripted one for slick, so the loop shows
        // that the refund in keys applies to it as well.
        for (int box = 0; box < 5; ++box) {
            const Shared<CelebrationReward> reward = MysteryBox::Roll(Type::Token);
            EXPECT_EQ(reward->rewardType, keys);
            EXPECT_EQ(reward->amount, 6);
        }
    });
}

TEST(MysteryBox, GivesTheFirstTokenBoxToSlickAndLaterOnesToAnyoneStillCollecting) {
    InFreshProcess([] {
        StartSave();
        const Shared<CelebrationReward> first = MysteryBox::Roll(Type::Token);
        EXPECT_EQ(first->rewardType, token);
        EXPECT_EQ(first->characterId, CharacterId::slick);
        EXPECT_GE(first->amount, 12);
        EXPECT_LE(first->amount, 15);

        // With these three covered, spike and zivudo are the only token characters left to draw.
        for (const CharacterId character : {CharacterId::slick, CharacterId::tricky, CharacterId::fresh}) {
            CoverTokensOf(character);
        }
        for (int box = 0; box < 50; ++box) {
            const Shared<CelebrationReward> later = MysteryBox::Roll(Type::Token);
            ASSERT_EQ(later->rewardType, token);
            EXPECT_TRUE(later->characterId == CharacterId::spike || later->characterId == CharacterId::zivudo);
            EXPECT_GE(later->amount, 12);
            EXPECT_LE(later->amount, 15);
        }
    });
}

TEST(MysteryBox, NeverGivesWhatIsOfNoUse) {
    InFreshProcess([] {
        StartSave();
        CoverEveryBoxToken();
        for (const Type box : {Type::Normal, Type::Super, Type::Mini}) {
            // 400 rolls run far past the scripted boxes into the random draws, where a token row
            // may come up and must be replaced.
            for (int roll = 0; roll < 400; ++roll) {
                EXPECT_NE(MysteryBox::Roll(box)->rewardType, token) << EnumName(box);
            }
        }
    });
}

TEST(MysteryBox, LootTablesAddUpToAHundredPercent) {
    for (const Type box : {Type::Normal, Type::Super, Type::Mini}) {
        double sum = 0;
        for (const MysteryBox::LootTableEntry& row : MysteryBox::LootTable(box)) {
            sum += row.weight;
        }
        // The weights are fractions added up in floating point, so the sum is compared with a
        // small tolerance.
        EXPECT_NEAR(sum, 100, 1e-4) << EnumName(box);
    }
    EXPECT_EQ(MysteryBox::LootTable(Type::Normal).size(), 20u);
    EXPECT_EQ(MysteryBox::LootTable(Type::Super).size(), 24u);
    EXPECT_EQ(MysteryBox::LootTable(Type::Mini).size(), 14u);
}

TEST(MysteryBox, DrawsRowsInProportionToTheirWeights) {
    // The fixed seed makes the draws repeatable, so the test cannot fail now and then by chance.
    Entropy::Fix(11);
    const auto table = MysteryBox::LootTable(Type::Mini);
    std::vector<int> counts(table.size());
    constexpr int DRAWS = 40'000;
    for (int draw = 0; draw < DRAWS; ++draw) {
        const MysteryBox::LootTableEntry& row = MysteryBox::MakeRoll(Type::Mini);
        // The row number comes from the distance between addresses. This works as long as MakeRoll
        // returns a reference into the same array that LootTable exposes; a copy would give a
        // meaningless index.
        ++counts[&row - table.data()];
    }
    for (std::size_t row = 0; row < table.size(); ++row) {
        const double expected = table[row].weight / 100 * DRAWS;
        // The square root of the expected count is about one standard deviation, so four are
        // allowed. A row of 10 percent expects 4000 draws and may miss by about 255; the extra 2
        // gives room to very rare rows.
        EXPECT_NEAR(counts[row], expected, 4 * std::sqrt(expected) + 2) << "row " << row;
    }
}

TEST(MysteryBox, TakesTheDoubleUpFactorFromTheRowThatGaveThePrize) {
    using enum MysteryBox::Multipliers;
    using Origin = CelebrationRewardOrigin;
    // The factor belongs to the loot row that matches origin, type and amount. From a normal box
    // 299 coins are doubled and so are 900000, yet 100000 has no factor. Origins without a loot
    // table, such as Award, give NotSet.
    const struct {
        Origin origin;
        CelebrationRewardType type;
        int amount;
        UpgradeType upgrade;
        MysteryBox::Multipliers factor;
    } cases[] = {
        {Origin::MysteryBoxMini, coins, 100, {}, x4},
        {Origin::MysteryBoxMini, powerup, 2, UpgradeType::hoverboard, x3},
        {Origin::MysteryBox, powerup, 3, UpgradeType::hoverboard, x2},
        {Origin::MysteryBox, coins, 299, {}, x2},
        {Origin::MysteryBox, coins, 100000, {}, NotSet},
        {Origin::MysteryBox, coins, 900000, {}, x2},
        {Origin::SuperMysteryBox, coins, 8000, {}, NotSet},
        {Origin::CharacterEventSuperMysteryBox, coins, 8000, {}, NotSet},
        {Origin::WeeklyChallengeMysteryBox, keys, 1, {}, x2},
        {Origin::TokenMysteryBox, token, 12, {}, NotSet},
        {Origin::Award, coins, 100, {}, NotSet},
    };
    for (const auto& [origin, type, amount, upgrade, factor] : cases) {
        CelebrationReward reward;
        reward.CelebrationRewardOrigin = origin;
        reward.rewardType = type;
        reward.amount = amount;
        reward.upgradeType = upgrade;
        EXPECT_EQ(MysteryBox::GetMultiplierForReward(reward), factor) << EnumName(origin) << " " << amount;
    }
}

TEST(MysteryBox, ChoosesTokenCharactersByTheirWeights) {
    Entropy::Fix(5);
    const std::vector<CharacterId> all(MysteryBox::TOKEN_REWARD_IDS.begin(), MysteryBox::TOKEN_REWARD_IDS.end());
    OrderedMap<CharacterId, int> counts;
    constexpr int DRAWS = 20'000;
    for (int draw = 0; draw < DRAWS; ++draw) {
        ++counts[MysteryBox::GetRandomCharacterTokenTypeUsingWeights(all)];
    }
    const struct {
        CharacterId character;
        double share;
    } expected[] = {{CharacterId::slick, 0.25},
                    {CharacterId::tricky, 0.35},
                    {CharacterId::fresh, 0.20},
                    {CharacterId::spike, 0.10},
                    {CharacterId::zivudo, 0.10}};
    for (const auto& [character, share] : expected) {
        // Slick, for example, expects 0.25 * 20000 = 5000 draws and may be off by about 283.
        EXPECT_NEAR(counts[character], share * DRAWS, 4 * std::sqrt(share * DRAWS)) << EnumName(character);
    }
    // With nobody to choose from, the function falls back on tricky instead of failing.
    EXPECT_EQ(MysteryBox::GetRandomCharacterTokenTypeUsingWeights({}), CharacterId::tricky);
}

}  // namespace
}  // namespace zemlin
