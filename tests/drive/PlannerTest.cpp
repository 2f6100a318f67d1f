#include <gtest/gtest.h>

#include "drive/bot/Planner.h"

namespace zemlin::drive {
namespace {

constexpr float GROUND = 0.6f;
constexpr float TRAIN_TOP = 29.8f;
constexpr float HALF_WIDTH = 8.5f;
constexpr float LANE_X[] = {-20, 0, 20};

Obstacle InLane(int lane, float fromZ, float toZ, float bottom, float top, Footing footing = Footing::Blocks) {
    return {{LANE_X[lane] - HALF_WIDTH, bottom, fromZ}, {LANE_X[lane] + HALF_WIDTH, top, toZ}, footing};
}

Obstacle Train(int lane, float z, float length = 120) {
    return InLane(lane, z, z + length, GROUND, TRAIN_TOP);
}

Obstacle JumpBarrier(int lane, float z) {
    return InLane(lane, z, z + 2, GROUND, 12);
}

Obstacle RollBarrier(int lane, float z) {
    return InLane(lane, z, z + 2, 8, 30);
}

Runner OnLane(int lane, float speed = 200) {
    Runner runner;
    runner.feet = {LANE_X[lane], GROUND, 0};
    runner.speed = speed;
    runner.lane = lane;
    return runner;
}

/// At 210 units a second in the middle lane, falling fast a unit above the ground.
Runner AboutToLand() {
    Runner landing = OnLane(1, 210);
    landing.feet.y = GROUND + 1;
    landing.verticalSpeed = -100;
    landing.isGrounded = false;
    return landing;
}

/// At 160 units a second, sliding from the right lane to the middle, 4 units right of it.
Runner SlidingToTheMiddle() {
    Runner sliding = OnLane(2, 160);
    sliding.feet.x = 4;
    sliding.lane = 1;
    sliding.isSliding = true;
    return sliding;
}

const char* NameOf(Swipe swipe) {
    constexpr const char* NAMES[] = {"none", "left", "right", "up", "down"};
    return NAMES[static_cast<int>(swipe)];
}

// Worked by hand at 200 units a second, with the finger's two frames before the game sees a swipe, four units kept
// clear of everything and a tenth of a second to spare: a jump barrier 60 ahead must be jumped now, since a jump or a
// lane change two tenths later comes too late; a roll barrier 60 ahead can wait, since a roll two tenths later is still
// in time.
TEST(Planner, SwipesOnlyWhenWaitingWouldBeTooLate) {
    const struct {
        const char* arrangement;
        Runner runner;
        std::vector<Obstacle> obstacles;
        Swipe now;
    } cases[] = {
        {"an empty track", OnLane(1), {}, Swipe::None},
        {"a jump barrier across the track",
         OnLane(1),
         {JumpBarrier(0, 60), JumpBarrier(1, 60), JumpBarrier(2, 60)},
         Swipe::Up},
        {"a jump barrier in the lane", OnLane(1), {JumpBarrier(1, 60)}, Swipe::Up},
        {"a jump barrier further on", OnLane(1), {JumpBarrier(1, 120)}, Swipe::None},
        {"a roll barrier just ahead", OnLane(1), {RollBarrier(1, 30)}, Swipe::Down},
        {"a roll barrier further on", OnLane(1), {RollBarrier(1, 60)}, Swipe::None},
        {"a bush just ahead", OnLane(1), {InLane(1, 30, 33, GROUND, 4, Footing::Trips)}, Swipe::Up},
        {"a train too high to jump", OnLane(1), {Train(1, 40)}, Swipe::Left},
        {"a train in the left lane", OnLane(0), {Train(0, 40)}, Swipe::Right},
        {"trains left and middle", OnLane(1), {Train(0, 30), Train(1, 40)}, Swipe::Right},
        {"a train by the right wall", OnLane(2), {Train(2, 40)}, Swipe::Left},
        {"a train in another lane", OnLane(1), {Train(0, 40), Train(2, 40)}, Swipe::None},
    };
    const Planner planner;
    for (const auto& [arrangement, runner, obstacles, now] : cases) {
        const Plan plan = planner.Choose(runner, obstacles);
        EXPECT_STREQ(NameOf(plan.now), NameOf(now)) << arrangement;
        EXPECT_EQ(plan.survives, Planner::HORIZON) << arrangement;
    }
}

TEST(Planner, RunsUpARampAndAlongTheRoof) {
    const std::vector<Obstacle> obstacles = {
        InLane(1, 40, 100, GROUND, TRAIN_TOP, Footing::Slopes), Train(1, 100), Train(0, 0, 400),
        Train(2, 0, 400),  // No way round.
    };
    const Plan plan = Planner().Choose(OnLane(1), obstacles);
    EXPECT_STREQ(NameOf(plan.now), "none");
    EXPECT_EQ(plan.survives, Planner::HORIZON);
    EXPECT_EQ(plan.swipes, 0);
}

TEST(Planner, GoesOverToARampInTheNextLane) {
    const std::vector<Obstacle> ramped = {InLane(0, 80, 140, GROUND, TRAIN_TOP, Footing::Slopes), Train(0, 140)};
    EXPECT_STREQ(NameOf(Planner().Choose(OnLane(1), ramped).now), "left");
    // Too near, the lane change would meet the ramp's side rather than its foot.
    const std::vector<Obstacle> near = {InLane(0, 10, 70, GROUND, TRAIN_TOP, Footing::Slopes), Train(0, 70)};
    EXPECT_STREQ(NameOf(Planner().Choose(OnLane(1), near).now), "none");
}

TEST(Planner, ReckonsWithATrainComingTowardsIt) {
    // Closing at 400 units a second, a train 100 ahead arrives before a lane change two tenths from now is done; a
    // parked one leaves time.
    Obstacle coming = Train(1, 100);
    coming.zSpeed = -200;
    EXPECT_STRNE(NameOf(Planner().Choose(OnLane(1), {coming}).now), "none");
    EXPECT_STREQ(NameOf(Planner().Choose(OnLane(1), {Train(1, 100)}).now), "none");
}

TEST(Planner, StaysUnderABarrierWhileTheRollLasts) {
    Runner rolling = OnLane(1);
    rolling.rollLeft = 0.4f;
    EXPECT_EQ(Planner().SurvivesUntouched(rolling, {RollBarrier(1, 30)}), Planner::HORIZON);
    EXPECT_LT(Planner().SurvivesUntouched(OnLane(1), {RollBarrier(1, 30)}), 0.2f);
}

TEST(Planner, AsksForAJumpJustBeforeLanding) {
    // Falling fast, a frame above the ground, with a barrier across the track: the game keeps a jump asked for while
    // falling, and makes it on touching the ground.
    const Plan plan = Planner().Choose(AboutToLand(), {JumpBarrier(0, 61), JumpBarrier(1, 61), JumpBarrier(2, 61)});
    EXPECT_STREQ(NameOf(plan.now), "up");
    EXPECT_EQ(plan.survives, Planner::HORIZON);
}

TEST(Planner, CountsOnAJumpAlreadyAskedForInTheAir) {
    // At 30 frames a second, falling fast a unit above the ground at 210 units a second, with a jump barrier across
    // the track 50 ahead. A jump asked for already goes off on touching the ground and is over the barrier 37 units
    // on; one asked for now reaches the game two frames later and is over it only at 48, inside the seven units that
    // the barrier, its margin and the runner's reach take.
    const Moves atThirty{.reactionSeconds = 2.0f / 30, .slideDelaySeconds = 1.0f / 30};
    Runner landing = AboutToLand();
    const std::vector<Obstacle> barrier = {JumpBarrier(0, 50), JumpBarrier(1, 50), JumpBarrier(2, 50)};
    EXPECT_LT(Planner(atThirty).Choose(landing, barrier).survives, Planner::HORIZON);
    landing.isJumpBuffered = true;
    const Plan plan = Planner(atThirty).Choose(landing, barrier);
    EXPECT_STREQ(NameOf(plan.now), "none");
    EXPECT_EQ(plan.survives, Planner::HORIZON);
}

TEST(Planner, RollsAfterALaneChangeRatherThanBefore) {
    // The only way is the middle lane, under a roll barrier. The runner is rolling already, but a dodge on the ground
    // ends a roll, so it must roll again once it is over.
    Runner rolling = OnLane(2, 125);
    rolling.rollLeft = 0.55f;
    const std::vector<Obstacle> obstacles = {InLane(0, 100, 104, GROUND, 24.6f), InLane(2, 100, 104, GROUND, 24.6f),
                                             RollBarrier(1, 101)};
    const Plan plan = Planner().Choose(rolling, obstacles);
    EXPECT_EQ(plan.survives, Planner::HORIZON);
    EXPECT_EQ(plan.swipes, 2);
}

TEST(Planner, WaitsOutTheFadeOfARollThatADodgeEnded) {
    // A dodge on the ground stands the runner up, but the game still counts the roll while it fades out, and swallows
    // a swipe down until then. With roll barriers across the track 50 ahead at 200 units a second, a roll now is in
    // time; one that must wait 0.15 s for the fade is not.
    Runner runner = OnLane(1);
    const std::vector<Obstacle> barriers = {RollBarrier(0, 50), RollBarrier(1, 50), RollBarrier(2, 50)};
    EXPECT_EQ(Planner().Choose(runner, barriers).survives, Planner::HORIZON);
    runner.rollFading = 0.15f;
    EXPECT_LT(Planner().Choose(runner, barriers).survives, Planner::HORIZON);
}

TEST(Planner, QueuesASecondLaneChangeDuringTheFirst) {
    // Sliding from the right lane to the middle, with gates across the right and middle lanes just ahead: only a
    // second step left, queued now and made the moment the first ends, gets out in time.
    const Runner sliding = SlidingToTheMiddle();
    const std::vector<Obstacle> gates = {InLane(1, 55, 58, GROUND, 34.6f), InLane(2, 55, 58, GROUND, 34.6f)};
    EXPECT_STREQ(NameOf(Planner().Choose(sliding, gates).now), "left");
}

TEST(Planner, CountsOnALaneChangeThatTheGameHasQueued) {
    // The same slide with the second step asked for already: one more swipe left would go into the wall.
    Runner sliding = SlidingToTheMiddle();
    sliding.isStepQueued = true;
    const std::vector<Obstacle> gates = {InLane(1, 55, 58, GROUND, 34.6f), InLane(2, 55, 58, GROUND, 34.6f)};
    const Plan plan = Planner().Choose(sliding, gates);
    EXPECT_STREQ(NameOf(plan.now), "none");
    EXPECT_EQ(plan.survives, Planner::HORIZON);
}

TEST(Planner, CrossesTwoLanesInTimeThoughASlideStartsAFrameLate) {
    // At 30 frames a second and 200 units a second, gates across the left and middle lanes: two lane changes of 30
    // units, with the finger's two frames and the frame before the runner moves, must begin about 110 units ahead, and
    // from 66 units ahead there is no way out at all. A bot that forgot that frame waited at 106 and still thought
    // that it could escape at 66.
    const Moves atThirty{.reactionSeconds = 2.0f / 30, .slideDelaySeconds = 1.0f / 30};
    const auto gates = [](float ahead) {
        return std::vector<Obstacle>{InLane(0, ahead, ahead + 3, GROUND, 34.6f),
                                     InLane(1, ahead, ahead + 3, GROUND, 34.6f)};
    };
    const Planner planner(atThirty);
    const Plan early = planner.Choose(OnLane(0), gates(106));
    EXPECT_STREQ(NameOf(early.now), "right");
    EXPECT_EQ(early.survives, Planner::HORIZON);
    EXPECT_LT(planner.Choose(OnLane(0), gates(66)).survives, Planner::HORIZON);
}

TEST(Planner, JumpsOntoATrainOnlyInSuperSneakers) {
    // A wall of trains 80 ahead at 200 units a second. A high jump rises 40 over 126 units (half of a flat jump of
    // that height) along the rising half of a parabola, so the feet are half a unit over a roof 64 units after
    // take-off: only a jump at once gets up in time. A plain jump of 20 never does.
    const std::vector<Obstacle> wall = {Train(0, 80, 400), Train(1, 80, 400), Train(2, 80, 400)};
    Runner sneakers = OnLane(1);
    sneakers.jumpsHigher = true;
    const Plan high = Planner().Choose(sneakers, wall);
    EXPECT_STREQ(NameOf(high.now), "up");
    EXPECT_EQ(high.survives, Planner::HORIZON);
    EXPECT_LT(Planner().Choose(OnLane(1), wall).survives, Planner::HORIZON);
}

TEST(Planner, FollowsAHighJumpUnderWayRatherThanTheFallingSpeedThatTheGameShows) {
    // A quarter of the way up a high jump of 40 from the ground, 18 up: the rest of the rise reaches a roof's height
    // 33 units on, well before the trains 60 ahead. Read as a fall at the speed that the game keeps counting down
    // meanwhile, it would meet them.
    Runner rising = OnLane(1);
    rising.jumpsHigher = true;
    rising.isGrounded = false;
    rising.feet.y = GROUND + 40 * (2 * 0.25f - 0.25f * 0.25f);
    rising.verticalSpeed = -20;
    const std::vector<Obstacle> trains = {Train(0, 60), Train(1, 60), Train(2, 60)};
    Runner falling = rising;
    rising.highJump = Runner::HighJump{.along = 31.6f, .length = 126.5f, .fromY = GROUND, .height = 40};
    EXPECT_EQ(Planner().SurvivesUntouched(rising, trains), Planner::HORIZON);
    EXPECT_LT(Planner().SurvivesUntouched(falling, trains), Planner::HORIZON);
}

TEST(Planner, SteersAPogoRideDownBesideATrainAndThroughWhatItPassesOver) {
    // 730 units into the ride of 800, 30 up, at 200 units a second: it comes down 70 ahead, inside the train in its
    // lane. A lane change on the ride takes 60 units, so it must start now, and the trains alongside end before the
    // landing, so the ride passes through them unharmed, as the game has it with collisions off.
    Runner riding = OnLane(1);
    riding.isGrounded = false;
    riding.feet.y = 95 * 4 * 0.9125f * 0.0875f;
    riding.pogo = Runner::PogoRide{.along = 730, .fromY = GROUND + 0.2f, .trackY = 0};
    const std::vector<Obstacle> obstacles = {Train(1, 50, 400), Train(0, 0, 60), Train(2, 0, 60)};
    EXPECT_LT(Planner().SurvivesUntouched(riding, obstacles), Planner::HORIZON);
    const Plan plan = Planner().Choose(riding, obstacles);
    EXPECT_TRUE(plan.now == Swipe::Left || plan.now == Swipe::Right) << NameOf(plan.now);
    EXPECT_EQ(plan.survives, Planner::HORIZON);
}

TEST(Planner, RollsOffAPogoRideWithTheSlamThatTheGameGivesIt) {
    // On the way down from the top of the ride, 43 up, with an overhang from 8 to 40 across the track 80 ahead. A roll
    // ends the ride, and the game counts the runner as just down from a height, so it slams at 250 units a second and
    // is down and rolling 40 units on. But a ride begun on the ground leaves the controller believing that it still
    // stands there, so the first step after the roll is a landing that stops the slam, and the runner, falling from
    // rest, is still 32 up at the overhang. Taken as an ordinary fall from the speed that the game still shows, it
    // would be 8 up there, and meet it too.
    std::vector<Obstacle> barrier;
    for (const int lane : {0, 1, 2}) {
        barrier.push_back(InLane(lane, 80, 82, 8, 40));
    }
    for (const bool isControllerGrounded : {false, true}) {
        Runner riding = OnLane(1, 217);
        riding.isGrounded = false;
        riding.feet.y = 45.7f;
        riding.verticalSpeed = -70.6f;
        riding.pogo = Runner::PogoRide{
            .along = 688, .fromY = GROUND + 0.2f, .trackY = 0, .isControllerGrounded = isControllerGrounded};
        const float survives = Planner().SurvivesAfter(riding, barrier, Swipe::Down);
        if (isControllerGrounded) {
            EXPECT_LT(survives, Planner::HORIZON);
        } else {
            EXPECT_EQ(survives, Planner::HORIZON);
        }
    }
}

TEST(Planner, CountsOnNoSlamFromARollAtTheEdgeOfARoof) {
    // Sliding off a roof towards a roll barrier 58 ahead, whose top is level with the roof: the game takes the roll
    // while the runner is still on the edge, so it does not slam down under the barrier but falls into it.
    Runner leaving = OnLane(1, 188);
    leaving.feet = {-6.3f, TRAIN_TOP + 0.2f, 0};
    leaving.lane = 0;
    leaving.isSliding = true;
    leaving.lastFootingY = leaving.feet.y;
    const std::vector<Obstacle> obstacles = {Train(1, -40, 118), RollBarrier(0, 57.6f)};
    EXPECT_LT(Planner().SurvivesAfter(leaving, obstacles, Swipe::Down), Planner::HORIZON);
}

TEST(Planner, KnowsWhenNothingSaves) {
    // Walls of train in every lane, too close to leave: the best plan still meets one, and says so.
    const Plan plan = Planner().Choose(OnLane(1), {Train(0, 10), Train(1, 10), Train(2, 10)});
    EXPECT_LT(plan.survives, 0.2f);
}

}  // namespace
}  // namespace zemlin::drive
