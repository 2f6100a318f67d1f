#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "Authoring.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/pools/PoolManager.h"
#include "presentation/bundles/AssetManager.h"
#include "presentation/rendering/MeshCombiner.h"
#include "support/TestScene.h"
#include "track/objects/TrackObject.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {
namespace {

using I = EnvironmentBaseInfo;

TEST(AuthoredTheme, NamesItsRoofsAndItsLanePieces) {
    TestScene scene;
    const Ref<Theme> theme = Resources::Load<Theme>("Themes/Roofed");
    EXPECT_TRUE(theme->RoofedCullingEnabled());
    EXPECT_THAT(theme->RoofedCullingEnvironmentsHigh(), testing::ElementsAre(EnvironmentType::Tube));
    EXPECT_THAT(theme->RoofedCullingEnvironmentsLow(), testing::ElementsAre(EnvironmentType::Station));
    ASSERT_EQ(theme->RoofedCullingEnvironmentsCustom().size(), 1u);
    EXPECT_EQ(theme->RoofedCullingEnvironmentsCustom()[0].EnvironmentType, EnvironmentType::Pillars);
    EXPECT_EQ(theme->RoofedCullingEnvironmentsCustom()[0].CullingBounds, Vec4(10, 5, 170, 60));
    EXPECT_EQ(theme->GroundAssets().Track->Owner().Name(), "Rails");
    EXPECT_EQ(theme->GroundAssets().GroundShadowMid->Owner().Name(), "Grass");
}

/// Set GROUND_PICTURE to a file name to look at it.
TEST(AuthoredTheme, GroundAndAPieceOfTrackDrawInOneCallEach) {
    Display::SetSize(540, 960);
    TestScene scene;
    const HeadlessContext context;
    SetField(*scene.Add<ThemeManager>(), "_theme", Resources::Load<Theme>("Themes/Roofed"));

    const EnvironmentBaseInfo* stretches[] = {&I::Tracks3, &I::Tracks2, &I::Tracks3Gates, &I::Tracks1, &I::Tracks0};
    float z = 0;
    for (const EnvironmentBaseInfo* stretch : stretches) {
        const Ref<Transform> ground = PoolManager::Spawn(AssetManager::Instance()->GetEnvironmentBaseModel(*stretch));
        ground->SetPosition({0, 0, z});
        z += 90.0f * static_cast<float>(stretch->LengthInBlocks());
    }
    const Ref<TrackObject> depot = scene.Spawn<TrackObject>("Pieces/Depot");
    depot->Node().SetPosition({0, 0, 60});
    depot->Activate();
    EXPECT_EQ(depot->Owner().Get<MeshCombiner>()->CombineableMeshes().size(), 3u);

    SceneObject& eye = Scene::Create("Camera");
    eye.Node().SetPosition({0, 33, -33});
    eye.Node().LookAt({0, 0, 120});
    const auto camera = eye.Add<Camera>();
    camera->SetFieldOfView(68);
    camera->SetFarPlane(1500);
    camera->SetBackgroundColor({0.71f, 0.89f, 1, 1});
    scene.Step();

    const Image picture = Graphics::Screenshot();
    if (const char* file = std::getenv("GROUND_PICTURE")) {
        std::ofstream(file) << AsText(picture.EncodePng());
    }
    EXPECT_EQ(Graphics::LastFrame().draws, std::size(stretches) + 1);
}

}  // namespace
}  // namespace zemlin
