/*
 * Poses figures loaded from baked resources and compares them with known values, from single
 * curves through skinned vertices to a rendered picture. Curves are evaluated directly, while the
 * figure tests spawn a scene object, change its bones, shape weights or clips, and read back
 * positions. The last test draws a frame and measures the figures in the screenshot.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/SkinRenderer.h"
#include "support/TestScene.h"

namespace engine {
namespace {

Ref<Transform> Bone(const Component& person, const std::string& name) {
    const auto nodes = person.Owner().GetAll<Transform>(Reach::Subtree);
    return *std::ranges::find(nodes, name, [](Ref<Transform> node) { return node->Name(); });
}

TEST(BakedClip, EasesBetweenKeysAndClosesLoops) {
    // The 1.99 and 2.5 rows for Mixed lie on both sides of a jump, and Sway gives 0 at 0 and at 4,
    // where its loop closes.
    const struct {
        const char* clip;
        float time, value;
    } cases[] = {
        {"Easing/Smooth", 0.25f, 1.5625f},
        {"Easing/Smooth", 1.5f, 10},
        {"Easing/Mixed", 0.25f, 2},
        {"Easing/Mixed", 1.99f, 8},
        {"Easing/Mixed", 2.5f, 18.5f},
        {"Easing/Spin", 0.5f, 45},
        {"Easing/Sway", 0, 0},
        {"Easing/Sway", 3.5f, -2.75f},
        {"Easing/Sway", 4, 0},
    };
    const TestScene scene;
    for (const auto& [clip, time, value] : cases) {
        const HermiteCurve& curve = Resources::Load<MotionClip>(clip)->NodeTracks().at(0).x;
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-3f) << clip << " at " << time;
    }
}

TEST(BakedFigure, RestsAsModelledBendsAtItsJointsAndBlinks) {
    TestScene scene;
    const auto skin = scene.Spawn<SkinRenderer>("Person");
    const std::vector<Vec3>& modelled = skin->SharedMesh()->Positions();
    // Clamping leaves a point unchanged only if it lies inside the box, so a vertex that moved
    // must have been modelled there. The count keeps the check from passing when nothing moved at
    // all.
    const auto expectMovesOnlyWithin = [&](Vec3 low, Vec3 high) {
        const std::vector<Vec3> posed = skin->PosedPositions();
        int moved = 0;
        for (std::size_t i = 0; i < posed.size(); ++i) {
            if (glm::distance(posed[i], modelled[i]) > 1e-3f) {
                EXPECT_EQ(glm::clamp(modelled[i], low, high), modelled[i]);
                ++moved;
            }
        }
        EXPECT_GT(moved, 0);
    };

    Bone(*skin, "RightKnee")->SetLocalEuler({90, 0, 0});
    expectMovesOnlyWithin({0, -1, -2}, {2, 3.1f, 2});
    // Straightens the knee first, or its vertices would count as moved by the shape.
    Bone(*skin, "RightKnee")->SetLocalEuler({});
    skin->SetShapeWeight(0, SkinRenderer::FULL_SHAPE_WEIGHT);
    expectMovesOnlyWithin({-1, 9, 1}, {1, 10, 2});
}

TEST(BakedFigure, AStrideMirrorsItselfAndAPartialClipLeavesTheRestAlone) {
    TestScene scene;
    const auto player = scene.Spawn<ClipPlayer>("Person");
    player->Sample();
    const Vec3 leftFoot = Bone(*player, "LeftFoot")->Position();
    EXPECT_GT(leftFoot.z, 1);

    // On a layer of its own the nod leaves the stride running below it.
    player->FindState("nod")->SetLayer(1);
    player->Play("nod");
    scene.Run(0.2s);
    // After 0.2 s the right foot stands where the left one began, with x negated.
    EXPECT_LT(glm::distance(Bone(*player, "RightFoot")->Position(), leftFoot * Vec3(-1, 1, 1)), 1e-3f);
    EXPECT_NEAR(Bone(*player, "Head")->LocalEuler().x, 26.88f, 0.01f);
}

// Leaves cross-fade.png beside the test program.
TEST(BakedFigure, IsDrawnBetweenItsTwoPosesInMidCrossFade) {
    Display::SetSize(960, 480);
    const HeadlessContext context;
    TestScene scene;
    const auto people = scene.Spawn<Transform>("Lineup")->Owner().GetAll<ClipPlayer>(Reach::Subtree);
    // Run for 0.4 s of a 0.8 s fade, the middle figure is halfway.
    people.at(1)->CrossFade("leap", 0.8f);
    people.at(2)->Play("leap");
    scene.Run(0.4s);
    Graphics::DrawFrame();
    const Image picture = Graphics::Screenshot();
    Files::Write(Folders::Program() + "/cross-fade.png", picture.EncodePng());

    // Scans rows downwards from the highest index until one holds a pixel unlike the corner's.
    // Person 1 owns columns 320 to 639 of 960.
    const auto heightOf = [&](int person) {
        const int third = picture.Width() / 3;
        const auto isSky = [&](Color32 pixel) { return pixel == picture.At(0, 0); };
        int y = picture.Height() - 1;
        while (y > 0 && std::ranges::all_of(picture.Row(y).subspan(person * third, third), isSky)) {
            --y;
        }
        return y;
    };
    // The two poses must differ clearly, or the midpoint check below would prove little.
    EXPECT_GT(heightOf(2) - heightOf(0), 60);
    EXPECT_NEAR(heightOf(1), (heightOf(0) + heightOf(2)) / 2.0, 8);
}

}  // namespace
}  // namespace engine
