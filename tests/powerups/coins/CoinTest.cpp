/*
 * Follows single coins from the coin manager through drawing, pickup or magnet flight and back
 * into the pool. A test spawns coins at chosen distances, moves the runner or picks a coin up, and
 * then compares the coin's own state, its pool record and the run's statistics. The shipped track
 * lays coins of its own as frames pass, so tests that count active coins measure against a number
 * taken beforehand. Payment flags, counters and pools are shared within a process, which is why
 * the cases run in fresh ones.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/pools/PrefabPool.h"
#include "powerups/coins/Coin.h"
#include "powerups/coins/CoinCurve.h"
#include "powerups/coins/CoinManager.h"
#include "powerups/coins/CoinRenderer.h"
#include "powerups/coins/CoinStats.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "run/states/GameScene.h"
#include "run/stats/GameStats.h"
#include "save/facades/UserSave.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

/// A coin of the shipped template, this far ahead of the runner, who stands at game z 0 in the menu.
Ref<Coin> CoinAhead(float z) {
    // Goes through the manager's instance, so callers make their GameScene first. The position has
    // x 0, which puts the coin on the centre track.
    return CoinManager::Instance()->SpawnCoin({0, 5, z}, nullptr);
}

/// The shipped track lays lines of coins ahead of the runner, one coin a frame, and would take a pooled coin back into
/// play while a test watches it: this stops the lines that are laid so far.
void StopLayingTheTracksCoins() {
    for (const Ref<CoinCurve>& curve : Scene::FindAll<CoinCurve>()) {
        curve->SetEnabled(false);
    }
}

// The pool's record belongs to the coin's parent node, not to the coin itself. A coin whose parent
// has no record counts as not pooled.
bool InPool(const Coin& coin) {
    const PooledInstanceData* record = PoolManager::GetInstanceData(coin.Node().Parent());
    return record && !record->inUse;
}

// Upgrade and power-up each double the pay independently, so both together give 1 × 2 × 2 = 4. The
// raw count stays at 1 in every row, as it counts coins and not what they pay.
TEST(Coin, PaysOneDoubledByTheUpgradeAndAgainByThePowerUpAndCountsOneRawCoin) {
    const struct {
        bool upgrade;
        bool powerUp;
        int paid;
    } cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 2}, {true, true, 4}};
    for (const auto& [upgrade, powerUp, paid] : cases) {
        InFreshProcess([&] {
            GameScene run;
            UserSave::SetHasDoubleCoinsUpgrade(upgrade);
            DoubleCoins::SetHasDoubleCoinsModifier(powerUp);
            const Ref<Coin> coin = CoinAhead(50);
            auto collected = run.scene.Record(CoinManager::Instance()->OnCoinCollected);

            coin->Pickup(nullptr);
            coin->Pickup(nullptr);  // Gone already: pays nothing more.

            const GameStats& stats = GameStats::Instance();
            EXPECT_EQ(stats.CoinsCollected(), paid) << upgrade << powerUp;
            EXPECT_EQ(stats.CoinsCollectedRaw(), 1) << upgrade << powerUp;
            EXPECT_EQ(stats.CoinsCollectedOnCenterTrack(), 1);
            EXPECT_EQ(collected.Count(), 1);
            EXPECT_FALSE(coin->IsActive());
            EXPECT_TRUE(InPool(*coin));
        });
    }
}

// One copy is made, activated twice and put back once. No frame is stepped here, since the track
// would then lay coins of its own and change these counters.
TEST(Coin, AReusedCopyKeepsTheCoinItMadeTheFirstTime) {
    InFreshProcess([] {
        GameScene run;
        const Ref<Coin> first = CoinAhead(50);
        first->Pickup(nullptr);
        const Ref<Coin> second = CoinAhead(80);

        EXPECT_EQ(second, first);
        EXPECT_TRUE(second->IsActive());
        EXPECT_EQ(second->Node().Position().z, 80);
        EXPECT_EQ(CoinStats::New.CreatedCoins, 1);
        EXPECT_EQ(CoinStats::New.ActivatedCoins, 2);
        EXPECT_EQ(CoinStats::New.DeactivatedCoins, 1);
    });
}

TEST(Coin, GoesBackToThePoolUnpaidOnceTheRunnerIsThirtyPast) {
    InFreshProcess([] {
        GameScene run;
        StopLayingTheTracksCoins();
        // Taken after the track's lines are stopped and before the test's own coins are added, so
        // the differences below come from those two coins alone.
        const int laid = CoinManager::Instance()->ActiveCoinCount();
        const int spawned = GameStats::Instance().CoinsSpawned();
        const Ref<Coin> passed = CoinAhead(100);
        const Ref<Coin> near = CoinAhead(101);
        // The runner is now 30 past the coin at 100, which is just enough to return it, and 29
        // past the one at 101, which stays.
        run.character->SetGamePosition({0, 0, 130});
        run.scene.Step();

        EXPECT_FALSE(passed->IsActive());
        EXPECT_TRUE(InPool(*passed));
        EXPECT_TRUE(near->IsActive());
        EXPECT_EQ(CoinManager::Instance()->ActiveCoinCount(), laid + 1);
        EXPECT_EQ(GameStats::Instance().CoinsCollected(), 0);
        EXPECT_EQ(GameStats::Instance().CoinsSpawned(), spawned + 2);
    });
}

TEST(Coin, IsDrawnFromTheNextCoinStepAndOnSlowPhonesOnlyWithinSevenHundredFifty) {
    InFreshProcess([] {
        GameScene run;
        const Ref<Coin> coin = CoinAhead(750);
        const Ref<CoinRenderer> renderer = coin->Owner().Get<CoinRenderer>();
        EXPECT_FALSE(renderer->IsDrawn());
        run.scene.Step();
        EXPECT_TRUE(renderer->IsDrawn());

        const struct {
            // With the coin at 750, a runner at -1 is 751 away and sees nothing, while one at 0 is
            // exactly 750 away and still sees it: the limit is inclusive.
            float runnerZ;
            bool drawn;
        } slow[] = {{-1, false}, {0, true}};
        for (const auto& [runnerZ, drawn] : slow) {
            // Starts each row from a drawn coin, so that a hidden one is the doing of the update
            // and not left over from the row before.
            renderer->ToggleRenderers(true);
            renderer->UpdateCoinRenderer(0, runnerZ, true);
            EXPECT_EQ(renderer->IsDrawn(), drawn) << runnerZ;
        }
    });
}

TEST(Coin, FliesToTheMagnetWithItsColliderOffAndIsPaidOnceOnArrival) {
    InFreshProcess([] {
        GameScene run;
        const Ref<Coin> coin = CoinAhead(30);
        const Ref<Collider> collider = coin->Owner().Get<Collider>();
        coin->MoveToMagnet(150);
        EXPECT_FALSE(collider->Enabled());

        // 30 units at 150 a second: about 0.2 s, since the runner is standing still.
        run.scene.Run(0.1s);
        EXPECT_TRUE(coin->IsActive());
        EXPECT_LT(coin->Node().Position().z, 30);
        ASSERT_TRUE(run.scene.RunUntil([&] { return !coin->IsActive(); }, 0.3s));

        const GameStats& stats = GameStats::Instance();
        EXPECT_EQ(stats.CoinsCollected(), 1);
        EXPECT_EQ(stats.CoinsWithCoinMagnetCount(), 1);
        // The pool hands the same copy out again, so a collider left off here could carry over to
        // the coin's next use.
        EXPECT_TRUE(collider->Enabled());
        EXPECT_TRUE(InPool(*coin));
    });
}

TEST(Coin, EnteringTheMenuTakesEveryCoinOffTheTrack) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        // Only a baseline for the check after the three coins are added; the menu must clear the
        // track's coins as well, so the final count is 0 and not this number.
        const int laid = CoinManager::Instance()->ActiveCoinCount();  // By the track, ahead.
        const Ref<Coin> coins[] = {CoinAhead(200), CoinAhead(215), CoinAhead(230)};
        ASSERT_EQ(CoinManager::Instance()->ActiveCoinCount(), laid + 3);

        GameScene::Fire(GameStateMachine::MenuTriggerId);

        // No frame is stepped after the trigger: the coins are back in the pool by the time Fire
        // returns.
        EXPECT_EQ(CoinManager::Instance()->ActiveCoinCount(), 0);
        for (const Ref<Coin>& coin : coins) {
            EXPECT_TRUE(InPool(*coin));
        }
        EXPECT_EQ(GameStats::Instance().CoinsCollected(), 0);
    });
}

}  // namespace
}  // namespace zemlin
