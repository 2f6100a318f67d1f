/*
 * Pins down three things the mystery powerup gives out: a modifier drawn by weight, a board marked
 * as its reward, and a list of random boards. The bodies run inside InFreshProcess and build a
 * PowerupYard there before calling MysteryPowerup. Those calls are static and take no yard as an
 * argument, so the yard has to exist first, and setting its board active changes what a draw can
 * give.
 */
#include <map>

#include <gtest/gtest.h>

#include "data/catalogues/Boards.h"
#include "data/catalogues/Upgrades.h"
#include "engine/runtime/Random.h"
#include "powerups/PowerupYard.h"
#include "powerups/mystery/MysteryPowerup.h"
#include "save/facades/PlayerSave.h"
#include "save/ownership/BoardManager.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

// Worked by hand from the weights 22, 16, 31 and 31: a draw r of 0 to total - 1 goes to the first candidate whose
// running sum is at least r.
TEST(MysteryPowerup, DrawsByItsRunningSumsAndLeavesTheBoardOutWhileOneRidesOrCoolsDown) {
    // Riding the board takes its 22 out, so the sums become 16, 47 and 78: draws 0 to 16 give
    // double coins, 17 to 47 double jump and 48 to 77 the plus multiplier.
    const struct {
        const char* situation;
        bool boardActive;
        int total;
        int firstDrawOfEach[4];  ///< Board, double coins, double jump, plus multiplier; -1 for never.
    } cases[] = {
        {"board free", false, 100, {0, 23, 39, 70}},
        {"board riding", true, 78, {-1, 0, 17, 48}},
    };
    for (const auto& [situation, boardActive, total, firstDrawOfEach] : cases) {
        InFreshProcess([&] {
            PowerupYard yard;
            yard.board->isActive = boardActive;
            const Ref<CharacterModifier> order[] = {yard.board, yard.doubleCoins, yard.doubleJump, yard.plusMultiplier};
            std::map<int, Ref<CharacterModifier>> byDraw;
            // Seeing all 100 draws takes about 520 tries on average, so 5000 leaves ample room.
            for (int attempt = 0; attempt < 5000 && static_cast<int>(byDraw.size()) < total; ++attempt) {
                // A copy of the shared stream: it shows the number the selection below is about to
                // draw without using it up.
                RandomStream next = SharedRandom();
                const int draw = next.Between(0, total);
                byDraw[draw] = MysteryPowerup::SelectRandomCharacterModifier();
            }
            // Also guards the lookups below, where operator[] would insert an empty entry for a
            // draw never seen.
            ASSERT_EQ(static_cast<int>(byDraw.size()), total) << situation;
            for (int candidate = 0; candidate < 4; ++candidate) {
                const int first = firstDrawOfEach[candidate];
                if (first < 0) {
                    continue;
                }
                // Tests both sides of a boundary: with the board free, draw 23 must give double
                // coins and draw 22 must not.
                EXPECT_EQ(byDraw[first], order[candidate]) << situation << " " << first;
                if (first > 0) {
                    EXPECT_NE(byDraw[first - 1], order[candidate]) << situation << " " << first;
                }
            }
            EXPECT_EQ(byDraw[total - 1], yard.plusMultiplier) << situation;
        });
    }
}

TEST(MysteryPowerup, ABoardItGivesIsMarkedAsItsRewardAndLastsFifteenSeconds) {
    InFreshProcess([] {
        PowerupYard yard;
        for (int attempt = 0; attempt < 200; ++attempt) {
            const Ref<CharacterModifier> given = MysteryPowerup::GetRandomModifier();
            if (given == yard.board.Get()) {
                break;
            }
        }
        ASSERT_TRUE(yard.board->IsARewardFromMysteryPowerup());
        // The same call answers 15 while the board carries the mark and 30 once HardReset has
        // cleared it, so the duration follows the board's state at the time of asking.
        EXPECT_EQ(Upgrades::GetUpgradeDuration(UpgradeType::hoverboard), 15);
        yard.board->HardReset();
        EXPECT_EQ(Upgrades::GetUpgradeDuration(UpgradeType::hoverboard), 30);
    });
}

TEST(MysteryPowerup, RandomBoardsAreTheAvailableOnesButTheCurrentInCatalogueOrder) {
    InFreshProcess([] {
        PowerupYard yard;
        PlayerSave::SetCurrentBoardId(BoardId::snowboard);
        const std::vector<BoardId> boards = MysteryPowerup::GetRandomBoardList();
        // A new player may ride every board of the shop that is always on sale; the limited ones are not among them.
        EXPECT_EQ(std::ranges::count(boards, BoardId::snowboard), 0);
        EXPECT_EQ(std::ranges::count(boards, BoardId::normal), 1);
        EXPECT_EQ(std::ranges::count(boards, BoardId::gliderboard), 1);
        EXPECT_EQ(boards.size(), 18u) << "nineteen always on sale, less the current";
        const auto order = Boards::boardOrder();
        // A board's index in the catalogue serves as its sort key; one missing there would get the
        // index past the end.
        const auto place = [&](BoardId board) { return std::ranges::find(order, board) - order.begin(); };
        EXPECT_TRUE(std::ranges::is_sorted(boards, std::ranges::less(), place));
    });
}

}  // namespace
}  // namespace zemlin
