/*
 * Checks how the runner changes lanes: how long a slide takes, what is queued or turned back while
 * it lasts, and what happens at the outer walls. The slide tests build a RunnerYard, ask the
 * runner for a change, step the scene until IsChangingTracks() turns false, then compare positions
 * and recorded events. Lane indexes go from 0 to 2 and the runner starts on 1. Its x is 20 on lane
 * 1 and 40 on lane 2, while the node's own x counts from the middle lane and is 20 less.
 */
#include <gtest/gtest.h>

#include "RunnerYard.h"
#include "engine/math/VectorMath.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "track/route/TrackLane.h"

namespace zemlin {
namespace {

using Hit = Character::StumbleHorizontalHit;

TEST(CharacterLanes, ChangeTakesThirtyUnitsOfRunWhateverTheSpeed) {
    // Halving the speed must double the time and leave the distance alone: 30 / 220 s is about 8.2
    // frames at 60 a second, 30 / 110 s about 16.4.
    for (const float speed : {110.0f, 220.0f}) {
        InFreshProcess([&] {
            RunnerYard yard(60, speed);
            auto changes = yard.scene.Record(yard.runner->OnChangeTrack);
            yard.StartRunning();
            yard.Step();
            const float startZ = yard.runner->GamePosition().z;
            yard.runner->ChangeTrackBy(1);
            EXPECT_TRUE(yard.runner->IsChangingTracks());
            ASSERT_TRUE(yard.scene.RunUntil([&] { return !yard.runner->IsChangingTracks(); }));
            // The slide ends on the first frame at or past 30 / speed seconds, and lands on the lane the next.
            EXPECT_NEAR(yard.runner->GamePosition().z - startZ, 30, 2 * speed / 60) << speed;
            EXPECT_EQ(yard.runner->TrackIndexCurrent(), 2);
            EXPECT_EQ(yard.runner->TrackIndexPrevious(), 1);
            EXPECT_EQ(yard.runner->x, 40);
            yard.Step();
            EXPECT_FLOAT_EQ(yard.runner->Node().Position().x, 20);
            ASSERT_EQ(changes.Count(), 1);
            EXPECT_EQ(std::get<0>(changes.Raises()[0]), Character::OnChangeTrackDirection::Right);
        });
    }
}

TEST(CharacterLanes, TeleportBoardChangesInTwentyUnitsAndShowsItsEffect) {
    RunnerYard yard;
    auto teleports = yard.scene.Record(yard.runner->OnTeleboardStart);
    yard.runner->SetIsTeleboard(true);
    yard.StartRunning();
    yard.Step();
    const float startZ = yard.runner->GamePosition().z;
    yard.runner->ChangeTrackBy(-1);
    ASSERT_TRUE(yard.scene.RunUntil([&] { return !yard.runner->IsChangingTracks(); }));
    // Twenty units at 220 a second take about 5.5 frames. The tolerance of two frames, 7.3 units,
    // still tells this slide from the usual one of 30.
    EXPECT_NEAR(yard.runner->GamePosition().z - startZ, 20, 2 * 220.0f / 60);
    ASSERT_EQ(teleports.Count(), 1);
    const auto& [duration, offset, speed] = teleports.Raises()[0];
    // The effect is given the time of 17 units, 0.077 s, so it is over before the 20-unit slide
    // is.
    EXPECT_FLOAT_EQ(duration, 17.0f / 220);
    EXPECT_EQ(offset, Vec3(-20, 0, 1));
    EXPECT_EQ(speed, 220);
}

TEST(CharacterLanes, LeansMostHalfwayAndStandsStraightAtTheEnds) {
    RunnerYard yard;
    yard.StartRunning();
    yard.runner->ChangeTrackBy(1);
    float most = 0;
    float atHalfway = 0;
    while (yard.runner->IsChangingTracks()) {
        yard.Step();
        const float lean = ToEuler(yard.model->Node().LocalRotation()).y;
        most = std::max(most, lean);
        // A frame moves the index by 220 / 60 / 30 = 0.12 and this window is 0.2 wide, so at least
        // one frame falls inside it. Without one, atHalfway would stay 0 and fail below.
        if (std::abs(yard.runner->TrackIndexPosition() - 1.5f) < 0.1f) {
            atHalfway = lean;
        }
    }
    EXPECT_NEAR(most, 45, 3);
    EXPECT_NEAR(atHalfway, 45, 3);
    EXPECT_NEAR(ToEuler(yard.model->Node().LocalRotation()).y, 0, 0.01f);
}

TEST(CharacterLanes, QueuesOneStepInTheSameDirection) {
    RunnerYard yard;
    yard.StartRunning();
    // Starts from the left lane because two steps to the right fit only from there: one to slide
    // and one to queue.
    yard.runner->ChangeTrackBy(-1);
    ASSERT_TRUE(yard.scene.RunUntil([&] { return !yard.runner->IsChangingTracks(); }));
    ASSERT_EQ(yard.runner->TrackIndexCurrent(), 0);

    yard.runner->ChangeTrackBy(1);
    yard.Step();
    // Both calls come during the slide to lane 1. The queue holds a single step, so the second
    // call leaves it at 1 and doesn't add up to 2.
    yard.runner->ChangeTrackBy(1);
    yard.runner->ChangeTrackBy(1);
    EXPECT_EQ(yard.runner->TrackMovementNext(), 1);
    ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->TrackIndexCurrent() == 2; }));
    yard.Run(0.5f);
    EXPECT_EQ(yard.runner->TrackIndexCurrent(), 2) << "a queued step is taken only once";
    EXPECT_EQ(yard.runner->x, 40);
}

TEST(CharacterLanes, SwipeBackMidSlideReturnsFromWhereTheRunnerIs) {
    RunnerYard yard;
    yard.StartRunning();
    yard.runner->ChangeTrackBy(1);
    ASSERT_TRUE(yard.scene.RunUntil([&] { return yard.runner->TrackIndexPosition() > 1.3f; }));
    const float position = yard.runner->TrackIndexPosition();
    yard.runner->ChangeTrackBy(-1);
    EXPECT_EQ(yard.runner->TrackIndexTarget(), 1);
    int frames = 0;
    // The current lane stays 1 all the way, as lane 2 was never reached. The cap of 60 frames ends
    // the loop if the slide doesn't, and the frame count then fails below.
    while (yard.runner->IsChangingTracks() && frames < 60) {
        EXPECT_EQ(yard.runner->TrackIndexCurrent(), 1);
        yard.Step();
        ++frames;
    }
    EXPECT_EQ(yard.runner->x, 20);
    EXPECT_EQ(yard.runner->TrackIndexCurrent(), 1);
    // The way back takes its share of the per-lane 30/220 s.
    EXPECT_NEAR(frames, (position - 1) * 30.0f / 220.0f * 60, 1.5f);
}

TEST(CharacterLanes, FirstPushAgainstTheOuterWallStumblesAndTheNextDoNothing) {
    // In the Standard state a push to the right reports a hit on the right and makes her stumble.
    // In the Safe state the opposite side is reported, under another name, and IsStumbling() stays
    // false.
    const struct {
        int delta;
        Character::StumbleState state;
        Hit hit;
        const char* name;
        bool safe;
    } cases[] = {
        {1, Character::StumbleState::Standard, Hit::Right, "side", false},
        {-1, Character::StumbleState::Standard, Hit::Left, "side", false},
        {1, Character::StumbleState::Safe, Hit::Left, "setpiece_side", true},
        {-1, Character::StumbleState::Safe, Hit::Right, "setpiece_side", true},
    };
    for (const auto& [delta, state, hit, name, safe] : cases) {
        InFreshProcess([&] {
            PrepareTheGame();
            RunnerYard yard;
            yard.StartRunning();
            // This change only brings her to the outer lane. The recording starts after it, so the
            // push against the wall is the first thing counted.
            yard.runner->ChangeTrackBy(delta);
            ASSERT_TRUE(yard.scene.RunUntil([&] { return !yard.runner->IsChangingTracks(); }));
            yard.runner->SetCurrentStumbleState(state);
            auto stumbles = yard.scene.Record(yard.runner->OnStumble);

            yard.runner->ChangeTrackBy(delta);
            ASSERT_EQ(stumbles.Count(), 1);
            const auto& [type, horizontal, vertical, colliderName, safeStumble] = stumbles.Raises()[0];
            EXPECT_EQ(type, Character::StumbleType::Side);
            EXPECT_EQ(horizontal, hit) << name << delta;
            EXPECT_EQ(vertical, Character::StumbleVerticalHit::Middle);
            EXPECT_EQ(colliderName, name);
            EXPECT_EQ(safeStumble, safe);
            EXPECT_EQ(yard.runner->IsStumbling(), !safe);
            EXPECT_EQ(yard.runner->LastObstacleType(), Character::ObstacleType::Sides);

            yard.Run(0.3f);
            yard.runner->ChangeTrackBy(delta);
            yard.Run(0.3f);
            EXPECT_EQ(stumbles.Count(), 1);
            EXPECT_EQ(yard.runner->TrackIndexCurrent(), delta > 0 ? 2 : 0);

            yard.runner->ChangeTrackBy(-delta);
            ASSERT_TRUE(yard.scene.RunUntil([&] { return !yard.runner->IsChangingTracks(); }));
            EXPECT_EQ(yard.runner->TrackIndexCurrent(), 1) << "a slide the other way still works";
        });
    }
}

TEST(CharacterLanes, ToAndCenterCountFromTheLaneReachedNotTheOneSlidTo) {
    RunnerYard yard;
    yard.StartRunning();
    yard.runner->ChangeTrackBy(1);
    // Two frames cover about a quarter of the way, so the target is already lane 2 while the
    // current lane is still 1.
    yard.Step(2);
    ASSERT_EQ(yard.runner->TrackIndexTarget(), 2);
    yard.runner->ChangeTrackTo(2);
    EXPECT_EQ(yard.runner->TrackMovementNext(), 1) << "one more step from lane 1, queued behind the slide";
    // Clears the queued step, which would otherwise be taken from lane 2, against the outer wall.
    yard.runner->SetTrackMovementNext(0);
    ASSERT_TRUE(yard.scene.RunUntil([&] { return !yard.runner->IsChangingTracks(); }));

    yard.runner->ChangeTrackCenter();
    ASSERT_TRUE(yard.scene.RunUntil([&] { return !yard.runner->IsChangingTracks(); }));
    EXPECT_EQ(yard.runner->TrackIndexCurrent(), 1);
    yard.runner->ChangeTrackCenter();
    EXPECT_FALSE(yard.runner->IsChangingTracks()) << "already in the middle";
}

TEST(CharacterLanes, NamesTheTrackLaneOfEachIndexAndFallsBackToTheMiddle) {
    const struct {
        int index;
        TrackLane lane;
        bool logged;
    } cases[] = {{0, TrackLane::Left, false},
                 {1, TrackLane::Mid, false},
                 {2, TrackLane::Right, false},
                 {3, TrackLane::Mid, true},
                 {-1, TrackLane::Mid, true}};
    for (const auto& [index, lane, logged] : cases) {
        // Made anew for each case, so that the count covers one call: an index outside 0 to 2
        // writes one message, the others none.
        const CapturedConsole console;
        EXPECT_EQ(Character::GetLaneFromIndex(index), lane) << index;
        EXPECT_EQ(console.Texts(ConsoleKind::Message).size(), logged ? 1u : 0u) << index;
        if (logged) {
            EXPECT_EQ(console.Texts(ConsoleKind::Message)[0],
                      "Cannot convert lane index " + std::to_string(index) + " to lane. Return Mid");
        }
    }
}

}  // namespace
}  // namespace zemlin
