/*
 * Checks how a curve turns its length, its modes and the game speed into coin slots, and how those
 * slots fill once its track object is activated. Laying runs over several frames, one slot each,
 * so the tests step the scene between activating a curve and reading its placed coins. Speed
 * changes, pogo stick rides and jetpack flights then act on a row that is laid, half laid or not
 * yet begun. The cases run in fresh processes, which keeps one run's state out of the next.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "powerups/coins/Coin.h"
#include "powerups/coins/CoinCurve.h"
#include "powerups/coins/CoinRenderer.h"
#include "run/states/FlyingState.h"
#include "run/states/GameScene.h"
#include "support/FreshProcess.h"
#include "track/Authoring.h"
#include "track/objects/TrackObject.h"

namespace zemlin {
namespace {

using ScaleMode = CoinCurve::ScaleMode;
using SpaceMode = CoinCurve::CoinSpaceMode;

/// The test's flat curve of 60, set up so and standing there.
Ref<CoinCurve> Curve(TestScene& scene, Vec3 at, ScaleMode scale = ScaleMode::NoScale,
                     SpaceMode spacing = SpaceMode::NonStraight, int skip = -1) {
    const Ref<SceneObject> object = scene.Spawn("Curves/Sixty");
    object->Node().SetPosition(at);
    const Ref<CoinCurve> curve = object->Get<CoinCurve>();
    // Written before the caller activates the track object, so the modes and the skipped slot are
    // in place when laying starts. A skip of -1 matches no slot.
    SetField(*curve, "_scaleMode", scale);
    SetField(*curve, "_spacingMode", spacing);
    SetField(*curve, "_coinIndexToSkip", skip);
    return curve;
}

// Keeps the order of PlacedCoins and does not sort, so a comparison with a list of places checks
// the order of the coins as well.
std::vector<float> CoinZ(const CoinCurve& curve) {
    std::vector<float> z;
    for (const Ref<Coin>& coin : curve.PlacedCoins()) {
        z.push_back(coin->Node().Position().z);
    }
    return z;
}

// The scale mode decides what a speed other than 110 stretches. At 220, PreserveSpacing doubles
// the length to 120 and keeps 15 between slots, which gives 9; ScaleSpacing doubles both, so the
// count stays 5. The added 1 is the slot at the very start of the curve.
TEST(CoinCurve, FitsItsSlotsToTheSpacingAndToTheSpeedAsItsModeSays) {
    InFreshProcess([] {
        GameScene run;
        const struct {
            ScaleMode scale;
            SpaceMode spacing;
            float speed;
            int slots;
        } cases[] = {
            {ScaleMode::NoScale, SpaceMode::NonStraight, 110, 5},          // 60 / 15 + 1
            {ScaleMode::NoScale, SpaceMode::Straight, 110, 3},             // 60 / 30 + 1
            {ScaleMode::NoScale, SpaceMode::NonStraight, 220, 5},          // The speed changes nothing.
            {ScaleMode::PreserveSpacing, SpaceMode::NonStraight, 220, 9},  // 120 / 15 + 1
            {ScaleMode::ScaleSpacing, SpaceMode::NonStraight, 220, 5},     // 120 / 30 + 1
            {ScaleMode::ScaleSpacing, SpaceMode::Straight, 165, 3},        // 90 / 45 + 1
        };
        for (const auto& [scale, spacing, speed, slots] : cases) {
            const Ref<CoinCurve> curve = Curve(run.scene, {0, 5, 300}, scale, spacing);
            EXPECT_EQ(curve->NumberOfCoinsIgnoringSkip(speed), slots) << EnumName(scale) << EnumName(spacing) << speed;
        }
    });
}

TEST(CoinCurve, LaysOneSlotAFrameAndLeavesTheSkippedSlotEmpty) {
    InFreshProcess([] {
        GameScene run;
        const Ref<CoinCurve> curve = Curve(run.scene, {0, 5, 300}, ScaleMode::NoScale, SpaceMode::NonStraight, 2);
        curve->Owner().Get<TrackObject>()->Activate();
        EXPECT_EQ(curve->NumberOfCoins(110), 4);

        // The skipped slot uses up a frame too: four coins take five frames, so the row is still
        // activating after the fourth. Slot 2 would lie at 300 + 2 × 15 = 330, the gap in the
        // places expected below.
        for (int frame = 1; frame <= 4; ++frame) {
            run.scene.Step();
            EXPECT_TRUE(curve->IsActivating()) << frame;
        }
        run.scene.Step();
        EXPECT_FALSE(curve->IsActivating());
        EXPECT_TRUE(curve->AllCoinsActive());
        EXPECT_EQ(CoinZ(*curve), (std::vector<float>{300, 315, 345, 360}));
    });
}

// Coins that are already on the curve keep the places of their own slots when the speed changes, whether the row is
// still being laid, has a skipped slot, or has lost its first coins to the runner.
TEST(CoinCurve, ASpeedChangeSpreadsEachCoinByItsOwnSlot) {
    // With slot 1 skipped, the second coin belongs to slot 2 and moves to 300 + 2 × 30 = 360.
    // Spreading the coins by their index in the list would put it at 330 instead.
    const struct {
        const char* situation;
        int skip;
        int framesBeforeChange;
        int takenFromStart;
        std::vector<float> z;
    } cases[] = {
        // The stretched curve is 120 long at 220: its five slots lie 30 apart.
        {"still laying", -1, 2, 0, {300, 330, 360, 390, 420}},
        {"a skipped slot", 1, 6, 0, {300, 360, 390, 420}},
        {"coins taken", -1, 6, 2, {360, 390, 420}},
    };
    for (const auto& [situation, skip, framesBeforeChange, takenFromStart, z] : cases) {
        InFreshProcess([&] {
            GameScene run;
            run.StartRunning();
            run.game->LockGameSpeedTo(110);
            const Ref<CoinCurve> curve =
                Curve(run.scene, {0, 5, 300}, ScaleMode::ScaleSpacing, SpaceMode::NonStraight, skip);
            curve->Owner().Get<TrackObject>()->Activate();
            run.scene.Step(framesBeforeChange);
            for (int taken = 0; taken < takenFromStart; ++taken) {
                // A pickup removes the coin from PlacedCoins, so front() is a different coin each
                // round: two rounds take slots 0 and 1 and leave 2, 3 and 4.
                curve->PlacedCoins().front()->Pickup(nullptr);
            }

            run.game->LockGameSpeedTo(220);
            // Also long enough for the row that had only two frames before the change to lay its
            // remaining slots, which must use the new spacing.
            run.scene.Step(6);

            EXPECT_EQ(CoinZ(*curve), z) << situation;
        });
    }
}

TEST(CoinCurve, GetsNoCoinsBeforeTheLandingOfAFlightUnderWay) {
    InFreshProcess([] {
        GameScene run;
        run.StartRunning();
        run.game->StartJetpack();
        run.scene.Step();
        const Shared<FlyingState> flight = GameScene::Machine().TryGetCurrentState<FlyingState>();
        // A failed ASSERT returns from this lambda, so a missing flight is not dereferenced on the
        // next line.
        ASSERT_TRUE(flight);
        const float landing = static_cast<float>(flight->TargetGamePositionZ());

        // This row is 60 long and so ends right at the landing, while the other starts 60 beyond
        // it. Both are activated only after the flight has begun, when its landing is already set.
        const Ref<CoinCurve> before = Curve(run.scene, {0, 5, landing - 60});
        const Ref<CoinCurve> after = Curve(run.scene, {0, 5, landing + 60});
        before->Owner().Get<TrackObject>()->Activate();
        after->Owner().Get<TrackObject>()->Activate();
        run.scene.Step(6);

        EXPECT_EQ(before->CoinsAtSpawn(), 0);
        EXPECT_TRUE(before->PlacedCoins().empty());
        EXPECT_EQ(after->PlacedCoins().size(), 5u);
    });
}

TEST(CoinCurve, HidesTopLevelCoinsOutOfReachShowsThemForThePogoStickAndDropsThemForAFlight) {
    InFreshProcess([] {
        GameScene run;
        const Ref<CoinCurve> curve = Curve(run.scene, {0, 100, 300});
        const Ref<TrackObject> trackObject = curve->Owner().Get<TrackObject>();
        trackObject->Activate();
        run.scene.Step(8);
        ASSERT_EQ(curve->PlacedCoins().size(), 5u);
        // Looks up the first coin anew on each call. It needs a row with coins in it, since
        // front() on an empty vector is undefined, so it is not called once the flight has dropped
        // them.
        const auto drawn = [&] { return curve->PlacedCoins().front()->Owner().Get<CoinRenderer>()->IsDrawn(); };
        EXPECT_FALSE(drawn());

        curve->PogostickStart();
        run.scene.Step();
        EXPECT_TRUE(drawn());

        curve->JetpackStart();
        // Checked without stepping a frame: the row is dropped within the call itself.
        EXPECT_FALSE(trackObject->Active());
        EXPECT_TRUE(curve->PlacedCoins().empty());

        // Also when the flight starts before the row's first coin.
        trackObject->Activate();
        curve->JetpackStart();
        // Eight frames would be more than enough to lay five slots, so a row that is still empty
        // shows that laying was called off and not merely delayed.
        run.scene.Step(8);
        EXPECT_TRUE(curve->PlacedCoins().empty());
    });
}

}  // namespace
}  // namespace zemlin

namespace zemlin {
namespace {

// The shipped arc keeps to the runner's own jump: a parabola 20 high over 98.4 at 110, twice as long at 220.
TEST(CoinCurve, TheJumpArcFollowsANormalJumpAtEverySpeed) {
    for (const float speed : {110.0f, 220.0f}) {
        InFreshProcess([&] {
            GameScene run;
            const Ref<SceneObject> arc = run.scene.Spawn("Prefabs/Coins/JumpArc");
            arc->Node().SetPosition({0, 0, 300});
            const Ref<CoinCurve> curve = arc->Get<CoinCurve>();
            const float length = run.character->JumpLength(speed, run.character->jumpHeightNormal);
            ASSERT_NEAR(length, 98.4f * speed / 110, 0.5f);
            ASSERT_EQ(curve->NumberOfCoins(speed), 7);
            for (int slot = 0; slot < 7; ++slot) {
                const Vec3 coin = curve->GetCoinPosition(slot, speed, false);
                // The share of the jump covered, 0 at take-off and 1 at landing; 300 is where the
                // arc was placed. Halfway the parabola gives 4 × 20 × 0.5 × 0.5 = 20 and at a
                // quarter 15, whatever the speed.
                const float s = (coin.z - 300) / length;
                EXPECT_NEAR(coin.y, 4 * 20 * s * (1 - s), 1.5f) << speed << " slot " << slot;
            }
        });
    }
}

}  // namespace
}  // namespace zemlin
