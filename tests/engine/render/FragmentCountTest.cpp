#include <algorithm>
#include <bit>

#include "Pixels.h"
#include "scenes/Stage.h"
#include "support/FreshProcess.h"

namespace engine {
namespace {

std::uint32_t AsInteger(Color32 color) {
    return std::bit_cast<std::uint32_t>(color);
}

TEST(FragmentCount, CountsWhatEachPixelTookAndWhatTheDepthTestTurnedAway) {
    // A square over the whole screen and a nearer one over `nearSide` by `nearSide` of its 100 by 100 pixels. Solid
    // things go near to far, so the far square fails the depth test under the near one.
    const struct {
        const char* shader;
        float nearSide;
        double passed;
        double tested;
        int most;
    } cases[] = {
        {"Solid", 100, 1.0, 2.0, 1},
        {"Solid", 50, 1.0, 1.25, 1},
        {"Transparent", 100, 2.0, 2.0, 2},
        {"Transparent", 50, 1.25, 1.25, 2},
    };
    for (const auto& [shader, nearSide, passed, tested, most] : cases) {
        InFreshProcess([&] {
            Stage stage;
            stage.AddFlatCamera().Owner().SetName("Flat");
            stage.Show(Square(100, {0, 0, 255, 128}), Stage::MaterialOf(shader), {0, 0, 10});
            stage.Show(Square(nearSide, {255, 0, 0, 128}), Stage::MaterialOf(shader), {0, 0, 0});
            const Image before = stage.Picture();

            const FragmentCounts counts = Graphics::CountFragments();
            EXPECT_DOUBLE_EQ(counts.passed.mean, passed) << shader << " " << nearSide;
            EXPECT_DOUBLE_EQ(counts.tested.mean, tested) << shader << " " << nearSide;
            EXPECT_EQ(counts.passed.most, most) << shader << " " << nearSide;
            ASSERT_EQ(counts.passes.size(), 1u);
            EXPECT_EQ(counts.passes[0].camera, "Flat");
            EXPECT_DOUBLE_EQ(counts.passes[0].passed, passed);
            EXPECT_DOUBLE_EQ(counts.passes[0].tested, tested);
            // Counting leaves nothing behind that would change the next picture.
            EXPECT_TRUE(std::ranges::equal(stage.Picture().Pixels(), before.Pixels(), {}, AsInteger, AsInteger))
                << shader << " " << nearSide;
        });
    }
}

TEST(FragmentCount, EachCameraHasItsShareAndAPixelCountsPastTheStencilsFirstBits) {
    Stage stage;
    stage.AddFlatCamera();
    Camera& second = stage.AddFlatCamera();
    second.SetDepth(1);
    second.SetClears(ClearMode::Depth);
    const Ref<Material> seeThrough = Stage::MaterialOf("Transparent");
    constexpr int LAYERS = 200;  // Past 128, so that every bit of the count is read.
    for (int layer = 0; layer < LAYERS; ++layer) {
        stage.Show(Square(100, {255, 255, 255, 1}), seeThrough, {0, 0, static_cast<float>(layer) * 0.1f});
    }
    stage.OpenContext();
    const FragmentCounts counts = Graphics::CountFragments();
    ASSERT_EQ(counts.passes.size(), 2u);
    EXPECT_DOUBLE_EQ(counts.passes[0].passed, LAYERS);
    EXPECT_DOUBLE_EQ(counts.passes[1].passed, LAYERS);
    EXPECT_DOUBLE_EQ(counts.passed.mean, 2 * LAYERS);
    EXPECT_EQ(counts.passed.most, 2 * LAYERS);
}

}  // namespace
}  // namespace engine
