/*
 * Checks the world shaders by drawing small scenes and comparing single pixels: the bend, the fog,
 * the cut under roofs and the compiling of the variants. The effects are steered through
 * ShaderValues::Globals(), which the Stage constructor clears, so each test sets its values after
 * building its Stage. The last test compares a whole TrackScene near the origin and far from it.
 */
#include <cstdlib>
#include <fstream>

#include "Pixels.h"
#include "engine/assets/Resources.h"
#include "scenes/TrackScene.h"

namespace engine {
namespace {

/// At the origin, seeing as far to each side as ahead.
Camera& AddWorldCamera(Stage& stage) {
    Camera& camera = stage.Add<Camera>();
    // At 90 degrees the view reaches as far sideways as the distance, so at z = 1000 a pixel of
    // the default screen is 20 units wide.
    camera.SetFieldOfView(90);
    camera.SetFarPlane(2000);
    camera.SetBendsWorld(true);
    return camera;
}

TEST(WorldShaders, BendWithDistanceAndCullingAllowsForIt) {
    Stage stage;
    Camera& camera = AddWorldCamera(stage);
    ShaderValues::Globals().SetVector("_Distort", {-0.001f, -0.0004f, 0, 0});
    // At 1000 the bend is a half screen left and a fifth down: one comes in from the right, and one leaves.
    stage.Show(Square(200, RED), Stage::MaterialOf("Solid"), {1400, 0, 1000});
    stage.Show(Square(200, GREEN), Stage::MaterialOf("Solid"), {-400, 0, 1000});

    // The numbers fit a shift of factor times distance squared: x = 1400 - 0.001 * 1000² = 400 is
    // pixel 50 + 20 = 70, and y = -400 is pixel 30. The green square moves to x = -1400, out of
    // view, and must not be drawn.
    EXPECT_TRUE(Shows(stage.Picture(), 70, 30, RED));
    EXPECT_EQ(Graphics::LastFrame().draws, 1);

    camera.SetBendsWorld(false);
    EXPECT_TRUE(Shows(stage.Picture(), 30, 50, GREEN));
    EXPECT_EQ(Graphics::LastFrame().draws, 1);

    // Both squares lie 1000 away, beyond this limit, so none is left to draw.
    camera.SetLayerCullDistances(std::vector<float>{900});
    EXPECT_EQ(Graphics::MeasureFrame().draws, 0);
}

TEST(WorldShaders, FadeThroughTheFogIntoTheSkyButNotInMenus) {
    Stage stage;
    Camera& camera = AddWorldCamera(stage);
    ShaderValues& globals = ShaderValues::Globals();
    globals.SetColor("_FogColor", GREEN.ToColor());
    globals.SetColor("_BackgroundGradientTopColor", BLUE.ToColor());
    globals.SetColor("_BackgroundGradientBottomColor", BLUE.ToColor());
    globals.SetNumber("_FogStartDistance", 200);
    globals.SetNumber("_FogEndDistance", 600);
    globals.SetNumber("_BackgroundStartDistance", 1000);
    MeshRenderer& wall = stage.Show(Square(100, RED), Stage::MaterialOf("Solid"));

    // Halfway from 200 to 600 the wall is half fog; halfway from the fog's end at 600 to 1000 the
    // fog is half sky. Top and bottom of the sky share one colour, so the height of the pixel does
    // not matter.
    const struct {
        float distance;
        Color32 seen;
    } cases[] = {{100, RED}, {400, {128, 128, 0, 255}}, {600, GREEN}, {800, {0, 128, 128, 255}}, {1100, BLUE}};
    for (const auto& [distance, seen] : cases) {
        wall.Node().SetPosition({0, 0, distance});
        EXPECT_TRUE(Shows(stage.Picture(), 50, 50, seen)) << distance;
    }
    // The wall still stands at 1100, where it has just been pure sky. Without the bend it keeps
    // its own red.
    camera.SetBendsWorld(false);
    EXPECT_TRUE(Shows(stage.Picture(), 50, 50, RED));
}

TEST(WorldShaders, OutdoorThingsVanishUnderARoof) {
    Stage stage;
    AddWorldCamera(stage);
    stage.Show(Square(200, RED), Stage::MaterialOf("Outdoors"), {0, 0, 100});
    ShaderValues::Globals().SetVector("_RoofedCullNext", {50'090, -1000, 50'180, 0});
    EXPECT_TRUE(Shows(stage.Picture(), 50, 25, RED));

    // The offset turns the wall's z of 100 into 50,100, which lies between the 50,090 and 50,180
    // of the vector. Only then does the lower part go, while the upper part stays.
    ShaderValues::Globals().SetNumber("_RoofedCullingGamePositionOffsetZ", 50'000);
    EXPECT_TRUE(Shows(stage.Picture(), 50, 25, BLACK));
    EXPECT_TRUE(Shows(stage.Picture(), 50, 75, RED));
}

TEST(WorldShaders, AllCompileInEveryVariant) {
    Stage stage;
    // Program needs a GL context, and no picture is taken here that would open one.
    stage.OpenContext();
    EXPECT_TRUE(Shader::Find("Hidden/Background Culling"));
    EXPECT_TRUE(Shader::Find("Custom/Distorted/Character seperated alpha"));
    for (const Ref<Shader>& shader : Resources::LoadAll<Shader>("Shaders")) {
        for (const bool textured : {false, true}) {
            for (const bool bent : {false, true}) {
                EXPECT_TRUE(shader->Program({.textured = textured, .bent = bent})) << shader->Settings().name;
            }
        }
    }
}

/// Set TRACK_PICTURE to a file name to look at it.
TEST(WorldShaders, ATrackLooksTheSameFarFromTheOrigin) {
    // Each picture gets a Stage of its own, which resets the random numbers and the globals, so
    // that only z differs.
    const auto pictureAt = [](float z) {
        Stage stage(540, 960);
        const TrackScene track(stage, z);
        return stage.Picture();
    };
    const Image near = pictureAt(0);
    const Image far = pictureAt(50'000);
    if (const char* file = std::getenv("TRACK_PICTURE")) {
        std::ofstream(file) << AsText(near.EncodePng());
    }
    EXPECT_TRUE(Shows(near, 270, 959, Color32::From(TrackScene::SKY_TOP)));

    int different = 0;
    for (int y = 0; y < near.Height(); ++y) {
        for (int x = 0; x < near.Width(); ++x) {
            // The comparison binds tighter than +=, so this adds 1 for a pixel whose green is more
            // than 8 off.
            different += std::abs(near.At(x, y).g - far.At(x, y).g) > 8;
        }
    }
    // The sparks differ.
    EXPECT_LT(different, near.Width() * near.Height() / 25);
}

}  // namespace
}  // namespace engine
