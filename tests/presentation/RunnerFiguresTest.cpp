#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionClip.h"
#include "engine/render/SkinRenderer.h"
#include "foundation/UsingEngine.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

constexpr float FRAMES_A_SECOND = 30;

Ref<Transform> Node(const Component& figure, const std::string& name) {
    const auto nodes = figure.Owner().GetAll<Transform>(Reach::Subtree);
    const auto found = std::ranges::find(nodes, name, [](Ref<Transform> node) { return node->Name(); });
    return found == nodes.end() ? Ref<Transform>() : *found;
}

/// Poses the figure as the named clip stands at that frame, alone.
void Pose(ClipPlayer& player, const std::string& clip, float frame) {
    player.Stop();
    const Ref<ClipState> state = player.FindState(clip);
    ASSERT_TRUE(state) << clip;
    state->SetEnabled(true);
    state->SetWeight(1);
    state->SetNormalizedTime(frame / (state->Length() * FRAMES_A_SECOND));
    player.Sample();
}

float Height(const Component& figure, const std::string& node) {
    return Node(figure, node)->Position().y;
}

TEST(RunnerFigures, HoldEveryClipThatTheRunAsksForAtItsLength) {
    const struct {
        const char* model;
        const char* clip;
        float frames;  // 0 for at least a second
        ClipWrap wrap;
    } cases[] = {
        {"Characters/Slick", "run", 10, ClipWrap::Loop},
        {"Characters/Slick", "run2", 10, ClipWrap::Loop},
        {"Characters/Slick", "run3", 10, ClipWrap::Loop},
        {"Characters/Slick", "run4_long", 120, ClipWrap::Loop},
        {"Characters/Slick", "superRun", 18, ClipWrap::Loop},
        {"Characters/Slick", "introRun", 30, ClipWrap::Once},
        {"Characters/Slick", "idlePaint", 540, ClipWrap::Loop},
        {"Characters/Slick", "jump", 15, ClipWrap::Clamp},
        {"Characters/Slick", "hangtime", 24, ClipWrap::Loop},
        {"Characters/Slick", "landing", 9, ClipWrap::Once},
        {"Characters/Slick", "dodgeLeft", 12, ClipWrap::Once},
        {"Characters/Slick", "dodgeRight", 12, ClipWrap::Once},
        {"Characters/Slick", "roll", 18, ClipWrap::Once},
        {"Characters/Slick", "stumble", 15, ClipWrap::Once},
        {"Characters/Slick", "stumbleCornerLeft", 14, ClipWrap::Once},
        {"Characters/Slick", "stumbleCornerRight", 14, ClipWrap::Once},
        {"Characters/Slick", "stumbleLeftSide", 16, ClipWrap::Once},
        {"Characters/Slick", "stumbleRightSide", 16, ClipWrap::Once},
        {"Characters/Slick", "stumbleMix", 14, ClipWrap::Once},
        {"Characters/Slick", "stumbleFall", 24, ClipWrap::Clamp},
        {"Characters/Slick", "death_bounce", 30, ClipWrap::Clamp},
        {"Characters/Slick", "death_upper", 24, ClipWrap::Clamp},
        {"Characters/Slick", "death_lower", 30, ClipWrap::Clamp},
        {"Characters/Slick", "death_movingTrain", 30, ClipWrap::Clamp},
        {"Characters/Slick", "hold_magnet", 20, ClipWrap::Loop},
        {"Characters/Slick", "caughtLeft", 40, ClipWrap::Clamp},
        {"Characters/Slick", "caughtRight", 40, ClipWrap::Clamp},
        {"Enemies/Guard", "Guard_Run", 12, ClipWrap::Loop},
        {"Enemies/Guard", "Guard_Intro", 36, ClipWrap::Once},
        {"Enemies/Guard", "Guard_CatchUp", 24, ClipWrap::Once},
        {"Enemies/Guard", "Guard_CatchLeft", 40, ClipWrap::Clamp},
        {"Enemies/Guard", "Guard_CatchRight", 40, ClipWrap::Clamp},
        {"Enemies/Guard", "Guard_DeathByTrain", 45, ClipWrap::Clamp},
        {"Enemies/Dog", "Dog_Run", 8, ClipWrap::Loop},
        {"Enemies/Dog", "Dog_Intro", 36, ClipWrap::Once},
        {"Enemies/Dog", "Dog_CatchLeft", 40, ClipWrap::Clamp},
        {"Enemies/Dog", "Dog_DeathByTrain", 36, ClipWrap::Clamp},
    };
    TestScene scene;
    for (const auto& [model, clip, frames, wrap] : cases) {
        const auto player = scene.Spawn<ClipPlayer>(model);
        const Ref<ClipState> state = player->FindState(clip);
        ASSERT_TRUE(state) << model << " has no " << clip;
        EXPECT_EQ(state->Clip()->FrameRate(), FRAMES_A_SECOND) << clip;
        EXPECT_NEAR(state->Length() * FRAMES_A_SECOND, frames, 1e-3f) << clip;
        EXPECT_EQ(state->Clip()->Wrap(), wrap) << clip;
    }
}

TEST(RunnerFigures, CarryTheNodesThatTheirRenderingLooksFor) {
    TestScene scene;
    const auto runner = scene.Spawn<ClipPlayer>("Characters/Slick");
    for (const char* node :
         {"Spine", "RightShoulder", "Hip", "LeftFoot", "RightFoot", "Head", "RightHand", "AttachPoint1", "AttachPoint9",
          "EyeSwitch", "EyeFocusOrigin", "EyeFocusTarget", "BlendShapeController"}) {
        EXPECT_TRUE(Node(*runner, node)) << node;
    }
    for (const char* renderer : {"Model", "HeadModel"}) {
        EXPECT_TRUE(Node(*runner, renderer) && Node(*runner, renderer)->Owner().Get<SkinRenderer>()) << renderer;
    }
    EXPECT_EQ(runner->DefaultClip()->Name(), "run");

    const auto guard = scene.Spawn<Transform>("Enemies/EnemiesRig");
    EXPECT_EQ(guard->Owner().GetAll<ClipPlayer>(Reach::Subtree).size(), 2u);
}

// A sound is tied to each of these frames, so the foot has to be on the ground then.
TEST(RunnerFigures, PutEachFootDownOnTheFrameOfItsFootfall) {
    const struct {
        const char* clip;
        float frame;
        const char* foot;
    } cases[] = {
        {"run", 1, "LeftFoot"},         {"run", 6, "RightFoot"},        {"run2", 1, "LeftFoot"},
        {"run2", 6, "RightFoot"},       {"run3", 1, "LeftFoot"},        {"run3", 6, "RightFoot"},
        {"run4_long", 1, "LeftFoot"},   {"run4_long", 50, "LeftFoot"},  {"run4_long", 110, "LeftFoot"},
        {"run4_long", 6, "RightFoot"},  {"run4_long", 55, "RightFoot"}, {"run4_long", 105, "RightFoot"},
        {"superRun", 1, "RightFoot"},   {"superRun", 10, "LeftFoot"},   {"dodgeLeft", 8, "LeftFoot"},
        {"dodgeRight", 8, "RightFoot"},
    };
    TestScene scene;
    const auto runner = scene.Spawn<ClipPlayer>("Characters/Slick");
    const float resting = Height(*runner, "LeftFoot");
    for (const auto& [clip, frame, foot] : cases) {
        Pose(*runner, clip, frame);
        const std::string other = foot == std::string("LeftFoot") ? "RightFoot" : "LeftFoot";
        EXPECT_NEAR(Height(*runner, foot), resting, 0.45f) << clip << " at " << frame;
        EXPECT_LT(Height(*runner, foot), Height(*runner, other) - 0.3f) << clip << " at " << frame;
    }
}

// The run's clips speed up with the run, so the ground passes under a runner at 110 units a second of clip time
// whatever the run's speed. A foot on the ground is swept back at that pace and stays low, or it slides.
TEST(RunnerFigures, SweepThePlantedFootBackAsFastAsTheGroundPasses) {
    constexpr float GROUND_PER_FRAME = 110 / FRAMES_A_SECOND;
    const struct {
        const char* model;
        const char* clip;
        float landing;
        const char* foot;
        float planted = 1;  // Frames.
    } cases[] = {
        {"Characters/Slick", "run", 0, "LeftFoot"},          {"Characters/Slick", "run", 5, "RightFoot"},
        {"Characters/Slick", "run2", 0, "LeftFoot"},         {"Characters/Slick", "run3", 5, "RightFoot"},
        {"Characters/Slick", "superRun", 0, "RightFoot"},    {"Characters/Slick", "superRun", 9, "LeftFoot"},
        {"Enemies/Guard", "Guard_Run", 0, "LeftFoot"},       {"Enemies/Guard", "Guard_Run", 6, "RightFoot"},
        {"Enemies/Dog", "Dog_Run", 0, "LeftFrontPaw", 0.8f}, {"Enemies/Dog", "Dog_Run", 4, "LeftBackPaw", 0.8f},
    };
    TestScene scene;
    for (const auto& [model, clip, landing, foot, planted] : cases) {
        const auto figure = scene.Spawn<ClipPlayer>(model);
        Pose(*figure, clip, landing);
        const float resting = Height(*figure, foot);
        const float ahead = Node(*figure, foot)->Position().z;
        for (const float frame : {planted / 2, planted}) {
            Pose(*figure, clip, landing + frame);
            const float swept = ahead - Node(*figure, foot)->Position().z;
            EXPECT_NEAR(swept, GROUND_PER_FRAME * frame, 0.15f * GROUND_PER_FRAME * frame) << clip << " at " << frame;
            EXPECT_NEAR(Height(*figure, foot), resting, 0.3f) << clip << " at " << frame;
        }
        Destroy(figure->Owner());
    }
}

// The guard and his dog copy the runner's jump by playing their own with the run queued behind it, and nothing else
// brings the run back: a jump that held its last pose would leave them running on in the air.
TEST(RunnerFigures, LetTheGuardAndTheDogRunOnAfterAJump) {
    const struct {
        const char* model;
        const char* jump;
        const char* run;
    } cases[] = {{"Enemies/Guard", "Guard_Jump", "Guard_Run"}, {"Enemies/Dog", "Dog_Jump", "Dog_Run"}};
    TestScene scene;
    for (const auto& [model, jump, run] : cases) {
        const auto figure = scene.Spawn<ClipPlayer>(model);
        figure->Play(jump);
        figure->Queue(run, 0.3f);
        scene.Run(std::chrono::milliseconds(1500));
        EXPECT_TRUE(figure->IsPlaying(run)) << jump;
        EXPECT_FALSE(figure->IsPlaying(jump)) << jump;
        Destroy(figure->Owner());
    }
}

// The body falls on the frame of its thud, having been higher just before.
TEST(RunnerFigures, HitTheGroundOnTheFrameOfTheThud) {
    const struct {
        const char* clip;
        float frame;
    } cases[] = {{"death_bounce", 11}, {"death_upper", 2}, {"death_lower", 8}};
    TestScene scene;
    const auto runner = scene.Spawn<ClipPlayer>("Characters/Slick");
    for (const auto& [clip, frame] : cases) {
        Pose(*runner, clip, frame);
        const float down = Height(*runner, "Hip");
        EXPECT_LT(down, 3.2f) << clip;
        Pose(*runner, clip, frame - 2);
        EXPECT_GT(Height(*runner, "Hip"), down) << clip;
    }
}

// The running camera is 33 behind and 33 above her feet. Knocked back onto her back, with her head coming towards it,
// she would fill the bottom of the screen upside down, and stay there under the save-me offer and a revive taken
// early. A bounce off an obstacle and a blow from a bar that she failed to roll under both lay her over to one side.
TEST(RunnerFigures, FallOverSidewaysFromACrashNotBackAtTheCamera) {
    const struct {
        const char* clip;
        float frames;
    } cases[] = {{"death_bounce", 30}, {"death_upper", 24}};
    TestScene scene;
    const auto runner = scene.Spawn<ClipPlayer>("Characters/Slick");
    for (const auto& [clip, frames] : cases) {
        Pose(*runner, clip, 0);
        const Vec3 start = Node(*runner, "Head")->Position();
        for (float frame = 0; frame <= frames; ++frame) {
            Pose(*runner, clip, frame);
            const Vec3 head = Node(*runner, "Head")->Position();
            EXPECT_GT(head.z, start.z - 8) << clip << " frame " << frame;
        }
        Pose(*runner, clip, frames);
        const Vec3 head = Node(*runner, "Head")->Position();
        EXPECT_LT(head.y, 3.5f) << clip << ": she lies down";
        EXPECT_GT(std::abs(head.x - start.x), std::abs(head.z - start.z)) << clip << ": across the lane, not along it";
    }
}

TEST(RunnerFigures, SquashOnLandingAndStretchOnTakeOff) {
    TestScene scene;
    const auto runner = scene.Spawn<ClipPlayer>("Characters/Slick");
    Pose(*runner, "landing", 1);
    EXPECT_LT(Node(*runner, "Body")->LocalScale().y, 0.9f);
    Pose(*runner, "jump", 3);
    EXPECT_GT(Node(*runner, "Body")->LocalScale().y, 1.05f);
}

// A run follows these without a jump in the pose.
TEST(RunnerFigures, EndMovesWhereTheRunBegins) {
    TestScene scene;
    const auto runner = scene.Spawn<ClipPlayer>("Characters/Slick");
    Pose(*runner, "run", 0);
    const Vec3 head = Node(*runner, "Head")->Position();
    const Vec3 foot = Node(*runner, "LeftFoot")->Position();
    for (const char* clip : {"introRun", "landing", "dodgeLeft", "roll", "stumbleMix", "stumbleLeftSide"}) {
        Pose(*runner, clip, runner->FindState(clip)->Length() * FRAMES_A_SECOND);
        EXPECT_LT(glm::distance(Node(*runner, "Head")->Position(), head), 0.05f) << clip;
        EXPECT_LT(glm::distance(Node(*runner, "LeftFoot")->Position(), foot), 0.05f) << clip;
    }
}

}  // namespace
}  // namespace zemlin
