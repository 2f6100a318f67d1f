/*
 * Replays finger strokes through InputFeed, a scene step per point, and counts how often OnUnlock
 * fires. Each case gets its own scene, and must end with the gesture idle and the target enabled
 * only if it unlocked.
 */
#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/platform/SystemFacts.h"
#include "engine/render/Display.h"
#include "storage/logging/GestureUnlock.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// The path in pixels is (150,200), (150,600), (450,600): the fractions below times 600 by 800. A
// point 49 pixels off the line passes, one 51 off fails, and so does a start 50 off.
TEST(GestureUnlock, UnlocksOnlyForOneDragAlongThePath) {
    using Stroke = std::vector<Vec2>;
    // clang-format off
    const struct { const char* name; std::vector<Stroke> strokes; int unlocks; } cases[] = {
        {"along it", {{{150, 200}, {150, 200}, {199, 400}, {150, 600}, {300, 570}, {450, 600}}}, 1},
        {"twice", {{{150, 200}, {150, 600}, {450, 600}}, {{150, 200}, {150, 600}, {450, 600}}}, 1},
        {"starting half an inch off", {{{200, 200}, {150, 600}, {450, 600}}}, 0},
        {"sliding onto the start", {{{0, 0}, {150, 200}, {150, 600}, {450, 600}}}, 0},
        {"straying", {{{150, 200}, {201, 400}, {150, 600}, {450, 600}}}, 0},
        {"backing out of the start", {{{150, 200}, {150, 140}, {150, 600}, {450, 600}}}, 0},
        {"cutting the corner", {{{150, 200}, {450, 600}}}, 0},
        {"lifting midway", {{{150, 200}, {150, 600}}, {{150, 600}, {450, 600}}}, 0},
    };
    // clang-format on
    Display::SetSize(600, 800);
    // The diagonal of 600 by 800 is 1000 pixels, which 10 inches turn into the 100 dots.
    SystemFacts::Current().screenDiagonal = 10;  // 100 dots an inch.
    for (const auto& [name, strokes, unlocks] : cases) {
        TestScene scene;
        const auto gesture = scene.Add<GestureUnlock>();
        gesture->Gesture = {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
        gesture->Target = scene.Add<GestureUnlock>();
        // Starts disabled, so that finding it enabled later proves the unlock did it.
        gesture->Target->SetEnabled(false);
        const auto unlocked = scene.Record(gesture->OnUnlock);

        for (const Stroke& stroke : strokes) {
            InputFeed::Press(stroke.front());
            for (const Vec2& point : stroke) {
                InputFeed::Move(point);
                scene.Step();
            }
            InputFeed::Lift(stroke.back());
            // Lets the lift take effect before the next stroke presses.
            scene.Step(2);
        }
        EXPECT_EQ(unlocked.Count(), unlocks) << name;
        EXPECT_EQ(gesture->Target->Enabled(), unlocks > 0) << name;
        EXPECT_EQ(gesture->Position, GestureUnlock::IDLE) << name;
    }
}

}  // namespace
}  // namespace zemlin
