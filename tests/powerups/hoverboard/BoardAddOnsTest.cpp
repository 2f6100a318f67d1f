/*
 * Covers three parts that dress up a hoverboard: the floating motion, the colour draw of a
 * teleporting board, and the choice of animation clips for rider and board. The floating is
 * checked over time in a scene, through a pause and past the end of the component that drives it.
 * The colour draw is a static function and is tested with plain numbers. For the clips, an ability
 * list is chosen first, and initialising then fills the names and clip players move by move from
 * that list and its fallbacks.
 */
#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "powerups/hoverboard/BoardAnimation.h"
#include "powerups/hoverboard/HoverboardRendering.h"
#include "powerups/hoverboard/effects/ColorTeleboardEffect.h"
#include "presentation/character/CharacterRenderingAnimations.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

TEST(BoardAnimation, FloatsOnUnscaledTimeOnceAndEndsWithItsBoard) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<BoardAnimation> floating = scene.Add<BoardAnimation>();
        Transform& board = floating->Node();
        scene.Run(1s);
        ASSERT_TRUE(floating->IsFloating());
        const Vec3 moved = board.LocalPosition();
        EXPECT_NE(moved, Vec3(0));
        EXPECT_LE(std::abs(moved.x), 2.0f + 1e-4f) << "within the sway, give or take rounding at its peak";
        EXPECT_EQ(moved.z, 0) << "no swing along z by default";

        // The board has already moved by now, so a second start that took effect would store the
        // moved place as startPosition instead of zero.
        floating->Init(&board);
        EXPECT_EQ(floating->startPosition, Vec3(0)) << "a second start is ignored";

        Time::SetScale(0);
        scene.Step(10);
        EXPECT_NE(board.LocalPosition(), moved) << "a pause does not stop the floating";
        Time::SetScale(1);

        // The floating runs on the shared runner, which outlives the component: a board that another object floated
        // must stand still once that object is gone.
        const Ref<BoardAnimation> floater = scene.Add<BoardAnimation>();
        SceneObject& freeBoard = Scene::Create("FreeBoard");
        // Floats a transform that belongs to another object, so the board is still there to be
        // looked at after the floater is destroyed.
        floater->Init(&freeBoard.Node());
        scene.Run(1s);
        // Without this, a board that had never begun to float would pass the standstill check
        // below.
        ASSERT_TRUE(floater->IsFloating());
        Destroy(floater->Owner());
        scene.Step(1);
        // Taken one frame after the destroy, so the end of the floating may take until then; from
        // here on, thirty frames must not move the board at all.
        const Vec3 left = freeBoard.Node().LocalPosition();
        scene.Step(30);
        EXPECT_EQ(freeBoard.Node().LocalPosition(), left);
    });
}

TEST(ColorTeleboardEffect, NeverShowsTheSameColourTwiceWhereThereAreThreeOrMore) {
    // In these rows the result is drawn / colors unless that is the current offset. The second row
    // draws 2 / 4 = 0.5, which is already showing, so it moves on one colour to 0.75 and wraps;
    // the last draws 2 / 3 and keeps it.
    const struct {
        int colors;
        int drawn;
        float current;
        float next;
    } cases[] = {
        {4, 1, 0, 0.25f},
        {4, 2, 0.5f, 0},  // 0.75 wraps into 0..0.75 as 0.
        {2, 0, 0, 0},     // 0.5 wraps into 0..0.5 as 0: with two colours a repeat can happen.
        {3, 2, 0, 2.0f / 3},
    };
    for (const auto& [colors, drawn, current, next] : cases) {
        EXPECT_NEAR(ColorTeleboardEffect::NextOffset(colors, drawn, current), next, 1e-5f) << colors << drawn;
    }
    // Tries every pair of current and drawn colour for three to six colours. Neighbouring offsets
    // are at least 1/6 apart, so a difference below 1e-4 can only be a repeat blurred by rounding.
    for (int colors = 3; colors <= 6; ++colors) {
        for (int now = 0; now < colors; ++now) {
            const float current = static_cast<float>(now) / static_cast<float>(colors);
            for (int drawn = 0; drawn < colors; ++drawn) {
                EXPECT_GT(std::abs(ColorTeleboardEffect::NextOffset(colors, drawn, current) - current), 1e-4f)
                    << colors << " colours, " << now << " now, " << drawn << " drawn";
            }
        }
    }
}

// The name matters most here: the tests below tell clips apart by it, and the clip players look
// them up by it.
Ref<MotionClip> Clip(const std::string& name) {
    const Ref<MotionClip> clip = Asset::Create<MotionClip>(1.0f, ClipWrap::Loop);
    clip->SetName(name);
    return clip;
}

HoverboardRendering::AbilityAnimationList ListFor(BoardAbility ability, bool prio, const std::string& run) {
    // Only the run clips are filled in, so the name of the first one is enough to identify the
    // chosen list.
    HoverboardRendering::AbilityAnimationList list{.ability = ability, .prio = prio};
    list.runAnimations = {{.characterAnimationClip = Clip(run)}};
    return list;
}

// A none list qualifies whatever the board can do. A list for a matching ability qualifies when it
// has priority or is the only list, as the first and last rows show. Rows three and four hold the
// same two lists in opposite order, and the later one wins both times, so priority admits a list
// but does not rank it.
TEST(HoverboardRendering, ChoosesTheLastQualifyingAbilityList) {
    using enum BoardAbility;
    const struct {
        const char* situation;
        std::vector<HoverboardRendering::AbilityAnimationList> lists;
        std::vector<BoardAbility> abilities;
        const char* run;  ///< The chosen list's run clip; empty for none.
    } cases[] = {
        {"one list for the board's ability", {ListFor(Glider, false, "glide")}, {Glider}, "glide"},
        {"one list for another ability", {ListFor(Glider, false, "glide")}, {Jumper}, ""},
        {"a none list before a glider's priority",
         {ListFor(None, false, "none"), ListFor(Glider, true, "glide")},
         {Glider},
         "glide"},
        {"a glider's priority before a none list",
         {ListFor(Glider, true, "glide"), ListFor(None, false, "none")},
         {Glider},
         "none"},
        {"a none list without a matching ability",
         {ListFor(None, false, "none"), ListFor(Jumper, true, "jump")},
         {Teleport},
         "none"},
        {"lists without priority", {ListFor(Jumper, false, "jump"), ListFor(Glider, false, "glide")}, {Jumper}, ""},
    };
    for (const auto& [situation, lists, abilities, run] : cases) {
        InFreshProcess([&] {
            TestScene scene;
            const Ref<HoverboardRendering> rendering = scene.Add<HoverboardRendering>();
            rendering->abilityAnimationLists = lists;
            const auto* chosen = rendering->ChooseAbilityList(abilities);
            // ChooseAbilityList returns null when no list qualifies, which is turned into the
            // empty name that the table uses for none.
            EXPECT_EQ(chosen ? chosen->runAnimations.front().characterAnimationClip->Name() : "", run) << situation;
        });
    }
}

TEST(HoverboardRendering, FallsBackMoveByMoveAndAddsEachRunnerClipOnce) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<HoverboardRendering> rendering = scene.Add<HoverboardRendering>();
        const Ref<MotionClip> ride = Clip("h_run");
        const Ref<MotionClip> boardRide = Clip("board_run");
        // The same rider clip appears twice, once with a board clip and once without. Both entries
        // must reach names.RUN, while the clip itself may be added only once.
        rendering->runAnimations = {{ride, boardRide}, {ride, nullptr}};
        rendering->defaultHoverboardAnimation = Clip("board_idle");
        rendering->abilityAnimationLists = {ListFor(BoardAbility::Glider, false, "h_glide")};
        // The list still matches the Glider ability, but with no run clips it must give way to the
        // rendering's own for that move, while its roll clip is used.
        rendering->abilityAnimationLists.front().runAnimations.clear();
        rendering->abilityAnimationLists.front().rollAnimations = {{.characterAnimationClip = Clip("h_glideRoll")}};
        // The last resort for each move. Its jump clip is used because neither the ability list
        // nor the rendering has one; its roll clip loses to the ability's h_glideRoll.
        HoverboardRendering::AbilityAnimationList defaults;
        defaults.jumpAnimations = {{.characterAnimationClip = Clip("h_jump")}};
        defaults.rollAnimations = {{.characterAnimationClip = Clip("h_roll")}};

        const Ref<ClipPlayer> runner = scene.Add<ClipPlayer>();
        const Ref<ClipPlayer> board = scene.Add<ClipPlayer>();
        CharacterRendering::Animations names;
        std::vector<Ref<MotionClip>> added;
        rendering->Initialize(names, runner, board, defaults, added, {BoardAbility::Glider});

        EXPECT_EQ(names.RUN, (std::vector<std::string>{"h_run", "h_run"})) << "an empty ability array falls back";
        EXPECT_EQ(names.JUMP, std::vector<std::string>{"h_jump"}) << "an empty own array takes the default's";
        EXPECT_EQ(names.SMALL_JUMP, names.JUMP);
        EXPECT_EQ(names.ROLL, std::vector<std::string>{"h_glideRoll"});
        // No source has a grind clip, so the list stays empty and is not filled from another move,
        // unlike SMALL_JUMP, which repeats JUMP.
        EXPECT_TRUE(names.GRIND.empty());
        EXPECT_EQ(names.DEFAULT_HOVERBOARD_ANIMATION, "board_idle");
        EXPECT_EQ(std::ranges::count(added, ride), 1);
        EXPECT_TRUE(runner->FindClip("h_run") && runner->FindClip("h_glideRoll"));
        EXPECT_TRUE(board->FindClip("board_run") && board->FindClip("board_idle"));
        // Rider and board clips go to separate players, so a rider clip must not turn up on the
        // board's.
        EXPECT_FALSE(board->FindClip("h_run"));
        EXPECT_TRUE(rendering->hasInitializedAnimationSounds);
    });
}

}  // namespace
}  // namespace zemlin
