/*
 * Checks the coins that two kinds of flight put in the air: the jetpack's trail, which grows by a
 * coin a frame, and the pogo stick's rows, which are there as soon as the ride starts. Both tests
 * fix the speed at 110 and note the runner's z before the flight, then work out expected places
 * from that start. The track's own coins are active in the same scene, so flight coins are told
 * apart by their height.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "powerups/coins/Coin.h"
#include "run/states/GameScene.h"
#include "run/states/JetpackState.h"
#include "support/FreshProcess.h"

namespace zemlin {
namespace {

using Machine = GameStateMachine;

/// Of the active coins above the height of the track's highest, 70: those of a flight.
std::vector<Vec3> FlightCoinPositions() {
    std::vector<Vec3> positions;
    for (const Ref<Coin>& coin : Scene::FindAll<Coin>()) {
        // Coins waiting in the pool can turn up in the search as well, so inactive ones are passed
        // over.
        if (coin->IsActive() && coin->Node().Position().y > 70) {
            positions.push_back(coin->Node().Position());
        }
    }
    return positions;
}

TEST(JetpackState, LaysItsTrailOneCoinAFrameAtFlightHeightAndNoMoreOnceTheRunIsLeft) {
    const struct {
        const char* how;
        bool leftForTheMenu;
    } cases[] = {{"flying on", false}, {"left for the menu", true}};
    for (const auto& [how, leftForTheMenu] : cases) {
        InFreshProcess([&] {
            GameScene run;
            run.StartRunning();
            run.game->LockGameSpeedTo(110);
            // Read before the flight starts and with no frame in between, so it is also the z the
            // trail is measured from.
            const float startZ = run.character->Node().Position().z;
            run.game->StartJetpack();
            ASSERT_EQ(GameScene::StateId(), Machine::JetpackStateId);
            const int target =
                GameScene::Machine().GetState<JetpackState>(Machine::JetpackStateId)->TargetGamePositionZ();
            run.scene.Step(10);
            EXPECT_LE(FlightCoinPositions().size(), 11u) << "one as it starts, then one a frame; " << how;
            if (leftForTheMenu) {
                GameScene::Fire(Machine::MenuTriggerId);
            }
            run.scene.Run(2s);

            if (leftForTheMenu) {
                EXPECT_TRUE(FlightCoinPositions().empty()) << how;
                // Leaves only this case's lambda; the loop goes on with the next case.
                return;
            }
            // Every 30 units from 200 past the 330-unit climb at 220 a second to the landing.
            const float trailStart = startZ + 330 + 200;
            // Rounding up counts the coin at the start of the trail and leaves out one exactly at
            // the landing. A stretch of 100 holds 4 coins, at 0, 30, 60 and 90; a stretch of 90
            // holds 3.
            const int expected = static_cast<int>(std::ceil((static_cast<float>(target) - trailStart) / 30));
            const std::vector<Vec3> coins = FlightCoinPositions();
            EXPECT_EQ(static_cast<int>(coins.size()), expected) << how;
            // all_of is true for an empty list, so this check relies on the count above it.
            EXPECT_TRUE(std::ranges::all_of(coins, [](Vec3 coin) { return coin.y == 95 && std::abs(coin.x) <= 20; }));
        });
    }
}

TEST(PogostickState, LaysThreeCoinsAcrossTheLanesAtEachFifthOfItsArc) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->LockGameSpeedTo(110);
        const float startZ = run.character->Node().Position().z;
        run.game->PickupPogostick();
        ASSERT_EQ(GameScene::StateId(), Machine::PogostickStateId);

        std::vector<Vec3> coins;
        for (const Ref<Coin>& coin : Scene::FindAll<Coin>()) {
            // The lowest row is 60.8 high, so a limit of 50 keeps all four rows.
            if (coin->IsActive() && coin->Node().Position().y > 50) {
                coins.push_back(coin->Node().Position());
            }
        }
        ASSERT_EQ(coins.size(), 12u);
        // The search promises no useful order, so the coins are sorted by row and then from left
        // to right. That makes row × 3 + lane the right index: row 2, lane 1 is coin 7.
        std::ranges::stable_sort(coins, [](Vec3 a, Vec3 b) { return a.z < b.z || (a.z == b.z && a.x < b.x); });
        // The shipped arc is a parabola 95 high over 800 units: 4 p (1 − p) × 95 at p = 0.2, 0.4, 0.6 and 0.8.
        const float heights[] = {60.8f, 91.2f, 91.2f, 60.8f};
        for (int row = 0; row < 4; ++row) {
            for (int lane = 0; lane < 3; ++lane) {
                const Vec3 coin = coins.at(row * 3 + lane);
                EXPECT_FLOAT_EQ(coin.x, -20.0f + 20.0f * static_cast<float>(lane)) << row;
                EXPECT_NEAR(coin.y, heights[row], 0.01f) << row;
                // A fifth of the 800-unit arc is 160, so the rows lie 160, 320, 480 and 640 ahead
                // of the start; take-off and landing get none.
                EXPECT_NEAR(coin.z, startZ + 160.0f * static_cast<float>(row + 1), 0.01f) << row;
            }
        }
    });
}

}  // namespace
}  // namespace zemlin
