/*
 * Checks that a device's performance rating decides which visual extras survive: optional objects,
 * coin halos, mesh morphs and costly shaders. The cases run once for a low and once for a high
 * rating, and each run has a process of its own because the rating sits in a shared DeviceInfo
 * instance. Within a run the rating comes first, then the objects are built and set up, and then
 * activation, a scene step or a direct Initialize call lets the gate act before the expectations
 * look at the result.
 */
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "net/device/DeviceInfo.h"
#include "powerups/coins/Coin.h"
#include "powerups/coins/CoinRenderer.h"
#include "presentation/Authoring.h"
#include "presentation/effects/Glow.h"
#include "presentation/effects/animation/MeshMorpher.h"
#include "presentation/quality/PerformanceLevelShaderSwapTemplate.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

using Level = DeviceInfo::PerformanceLevel;

/// Rates the device as an iPhone that the game does not know, which its screen's height makes slow or fast.
void RateDevice(Level level) {
    DeviceStandIn::Install();
    // The size has to be set before the rating call below, which works from it: 320 × 480 gives
    // Low, 1080 × 1920 gives High.
    Display::SetSize(level == Level::Low ? 320 : 1080, level == Level::Low ? 480 : 1920);
    DeviceInfo::Instance().SetDeviceInfoForUnknownIphone();
    // Stops a run whose screen size no longer leads to the wanted level from passing unnoticed.
    // ASSERT_EQ leaves just this helper when it fails, not the test body that called it.
    ASSERT_EQ(DeviceInfo::Instance().performanceLevel(), level);
}

// Creates an object that starts inactive, so that a test can add components and fill their fields
// before SetActive(true) brings them to life. Without this, a gate could act on a level that has
// not been set yet.
SceneObject& Unborn(std::string name) {
    SceneObject& object = Scene::Create(std::move(name));
    object.SetActive(false);
    return object;
}

TEST(PerformanceGates, SlowDevicesLoseWhatTheyCannotAfford) {
    for (const Level level : {Level::Low, Level::High}) {
        InFreshProcess([&] {
            RateDevice(level);
            TestScene scene;
            const bool slow = level == Level::Low;

            SceneObject& extra = Unborn("Extra");
            SetField(*extra.Add<PerformanceLevelObjectDestroy>(), "_minDevicePerformance", Level::Medium);
            // This reference turns false once the object is destroyed, which is how the check
            // below sees the removal. Low is under Medium, so the object goes; High is above it,
            // so it stays.
            const Ref<SceneObject> kept(&extra);
            extra.SetActive(true);
            scene.Step();
            EXPECT_EQ(static_cast<bool>(kept), !slow) << "An object for medium devices and up.";

            SceneObject& coin = Unborn("Coin");
            coin.Add<Coin>();
            SceneObject& halo = coin.AddChild("Halo");
            halo.AddChild("Sparkle");
            const auto haloRenderer = halo.Add<MeshRenderer>();
            const auto glow = halo.Add<Glow>();
            coin.SetActive(true);
            scene.Step();
            EXPECT_EQ(static_cast<bool>(haloRenderer), !slow) << "A coin's glow.";
            // The halo's child, Sparkle, goes along with the renderer, while the halo object and
            // its Glow remain to be queried.
            EXPECT_EQ(halo.Node().ChildCount(), slow ? 0 : 1);
            glow->SetVisible(true);
            EXPECT_EQ(glow->Enabled(), !slow) << "A removed glow stays off.";

            SceneObject& flag = Unborn("Flag");
            const auto morpher = flag.Add<MeshMorpher>();
            // Two one-vertex targets, at x = 0 and x = 10. A running morph has left 0 after the 30
            // steps below, and a gated one still shows exactly 0.
            for (const float x : {0.0f, 10.0f}) {
                const Ref<Mesh> target = Mesh::Create();
                const std::vector<Vec3> positions{{x, 0, 0}};
                target->SetPositions(positions);
                morpher->_morphTargets.push_back(target);
            }
            morpher->_minPerformanceLevel = Level::Medium;
            flag.SetActive(true);
            scene.Step(30);
            EXPECT_EQ(morpher->MorphedMesh()->Positions().front().x == 0, slow) << "A morph for medium devices and up.";
        });
    }
}

TEST(PerformanceGates, CoinsGlowWhileTheyAreDrawnButNotOnSlowDevicesAndPickupsAlways) {
    for (const Level level : {Level::Low, Level::High}) {
        InFreshProcess([&] {
            RateDevice(level);
            TestScene scene;
            const Ref<CoinRenderer> coin = scene.Spawn<CoinRenderer>("Prefabs/Coins/CoinModel");
            // Inactive objects are included so that the glow is found whatever state the prefab
            // starts in.
            const Ref<Glow> glow = coin->Owner().GetInChildren<Glow>(Inactive::Include);
            ASSERT_TRUE(glow);
            const Ref<MeshRenderer> halo = glow->Owner().Get<MeshRenderer>();
            ASSERT_EQ(static_cast<bool>(halo), level != Level::Low);
            // Both calls also run on the slow device, where the coin has no halo, so they have to
            // cope without one.
            coin->ToggleRenderers(true);
            coin->UpdateCoinRenderer(0, coin->Node().Position().z, false);
            if (halo) {
                EXPECT_TRUE(halo->Enabled());
                coin->ToggleRenderers(false);
                EXPECT_FALSE(halo->Enabled()) << "A taken coin takes its halo with it.";
            }

            // There are few pickups at a time: every device can afford theirs.
            const Ref<SceneObject> pickup = scene.Spawn<SceneObject>("Prefabs/Pickups/JetPack");
            const Ref<Glow> pickupGlow = pickup->GetInChildren<Glow>(Inactive::Include);
            ASSERT_TRUE(pickupGlow);
            // No condition on the level here, unlike the coin's halo above: the renderer must
            // exist at Low too.
            EXPECT_TRUE(pickupGlow->Owner().Get<MeshRenderer>());
        });
    }
}

// With the limit at Medium, a Low device gets the cheap shader and a High one keeps the solid one.
TEST(PerformanceLevelShaderSwapTemplate, SwapsOnDevicesAtOrBelowItsLevel) {
    const struct {
        Level device;
        bool swaps;
    } cases[] = {{Level::Low, true}, {Level::High, false}};
    for (const auto& [device, swaps] : cases) {
        InFreshProcess([&] {
            RateDevice(device);
            TestScene scene;
            const Ref<Shader> solid = *Shader::Find("Solid");
            const Ref<Shader> cheap = *Shader::Find("Distant");
            SceneObject& piece = Scene::CreateTemplate("Piece");
            const auto renderer = piece.Add<MeshRenderer>();
            const Ref<Material> original = Material::Create(solid);
            renderer->SetSharedMaterial(original);
            const auto swap = piece.Add<PerformanceLevelShaderSwapTemplate>();
            SetField(*swap, "_renderer", Ref<Renderer>(renderer));
            SetField(*swap, "_swapShader", cheap);
            SetField(*swap, "_minPerformanceLevelForSwap", Level::Medium);
            // Called directly, with no scene step, so the renderer, shader and level fields must
            // be filled by now.
            swap->Initialize();
            EXPECT_EQ(renderer->SharedMaterial()->GetShader(), swaps ? cheap : solid);
            // Other renderers may share this material, so the swap has to give the renderer a
            // different one rather than change the shader in place.
            EXPECT_EQ(original->GetShader(), solid) << "The shared material itself is left alone.";
        });
    }
}

}  // namespace
}  // namespace zemlin
