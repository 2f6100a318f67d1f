/*
 * Feeds finger and key events through InputFeed, steps a scene and checks what Input shows in each
 * frame. An event shows up in a step that follows it, so each test feeds first and steps
 * afterwards. The start and the end of a gesture come out in separate frames, however close
 * together they were fed. WatchFingers folds several frames into one string, so that a test
 * compares a whole sequence at once.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "support/TestScene.h"

namespace engine {
namespace {

/// Steps, and gives a word a frame: for each finger the initial of its phase and its x.
std::string WatchFingers(TestScene& scene, int frames) {
    std::string seen;
    for (int frame = 0; frame < frames; ++frame) {
        scene.Step();
        for (const Finger& finger : Input::Fingers()) {
            // The number of the phase picks the letter, so the letters have to stand in the order
            // of the enumerators.
            seen += "BMREC"[static_cast<int>(finger.phase)] + std::to_string(RoundToInt(finger.position.x));
        }
        seen += ";";
    }
    return seen;
}

TEST(Input, GesturesQuickerThanAFrameKeepTheirStartAndTheirEnd) {
    TestScene scene;
    InputFeed::Press({10, 0});
    // Falls between a start and an end, so it gets no frame of its own; the second press waits
    // until the first gesture has ended.
    InputFeed::Move({20, 0});
    InputFeed::Lift({30, 0});
    InputFeed::Press({40, 0});
    InputFeed::Lift({40, 0});
    EXPECT_EQ(WatchFingers(scene, 5), "B10;E30;B40;E40;;");
    EXPECT_EQ(Input::Pointer(), Vec2(40, 0));
}

TEST(Input, ThePointerFollowsTheOldestFinger) {
    TestScene scene;
    InputFeed::Press({10, 0}, 7);
    // The younger finger has the lower id, so choosing by id instead of age would fail here.
    InputFeed::Press({50, 0}, 3);
    EXPECT_EQ(WatchFingers(scene, 2), "B10B50;R10R50;");
    EXPECT_TRUE(Input::PointerIsDown() && !Input::PointerWentDown());

    InputFeed::Move({12, 1}, 7);
    InputFeed::Move({15, 2}, 7);
    InputFeed::Lift({50, 0}, 3);
    EXPECT_EQ(WatchFingers(scene, 1), "M15E50;");
    // The two moves add up to one, from (10, 0) to (15, 2).
    EXPECT_EQ(Input::Fingers()[0].movement, Vec2(5, 2));
    EXPECT_EQ(Input::Pointer(), Vec2(15, 2));
    EXPECT_FALSE(Input::PointerWentUp());
}

TEST(Input, CancellingEndsTouchesAndKeysAndIgnoresTheirLateEnds) {
    TestScene scene;
    InputFeed::Press({10, 0});
    InputFeed::PressKey(KeyboardKey::Left);
    InputFeed::CancelAll();
    InputFeed::Lift({99, 0});
    EXPECT_EQ(WatchFingers(scene, 2), "B10;C10;");
    EXPECT_TRUE(Input::PointerWentUp() && Input::WentUp(KeyboardKey::Left));
    EXPECT_EQ(WatchFingers(scene, 1), ";");
}

TEST(Input, EveryStrokeOfAKeyGoesDownOnceAndUpOnce) {
    TestScene scene;
    for (int stroke = 0; stroke < 2; ++stroke) {
        InputFeed::PressKey(KeyboardKey::H);
        // A second press with no lift between is a repeat and must not add a stroke.
        InputFeed::PressKey(KeyboardKey::H);
        InputFeed::LiftKey(KeyboardKey::H);
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        scene.Step();
        seen += Input::WentDown(KeyboardKey::H) ? 'v' : Input::WentUp(KeyboardKey::H) ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

}  // namespace
}  // namespace engine
