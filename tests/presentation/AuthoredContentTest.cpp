
/*
 * Loads the theme "Themes/Roofed" from the resources and checks that its roof lists and lane
 * pieces come through, and that ground and a track piece made from such content each draw in one
 * call.
 */
#include <gmock/gmock.h>

#include "Authoring.h"
#include "GroundPicture.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessContext.h"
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
    // The theme's slots and the objects in them have different names, so this shows which object
    // each slot refers to.
    EXPECT_EQ(theme->GroundAssets().Track->Owner().Name(), "Rails");
    EXPECT_EQ(theme->GroundAssets().GroundShadowMid->Owner().Name(), "Grass");
}

/// Set GROUND_PICTURE to a file name to look at it.
TEST(AuthoredTheme, GroundAndAPieceOfTrackDrawInOneCallEach) {
    Display::SetSize(540, 960);
    TestScene scene;
    const HeadlessContext context;
    // The theme must be in place before the ground is laid from it.
    SetField(*scene.Add<ThemeManager>(), "_theme", Resources::Load<Theme>("Themes/Roofed"));

    const EnvironmentBaseInfo* stretches[] = {&I::Tracks3, &I::Tracks2, &I::Tracks3Gates, &I::Tracks1, &I::Tracks0};
    LayGround(stretches);
    const Ref<TrackObject> depot = scene.Spawn<TrackObject>("Pieces/Depot");
    depot->Node().SetPosition({0, 0, 60});
    depot->Activate();
    // Activated, the depot has three meshes to combine. Merged, they add one draw below instead of
    // three, which makes six with the five stretches.
    EXPECT_EQ(depot->Owner().Get<MeshCombiner>()->CombineableMeshes().size(), 3u);

    PhotographGround(scene, {0.71f, 0.89f, 1, 1});
    EXPECT_EQ(Graphics::LastFrame().draws, std::size(stretches) + 1);
}

}  // namespace
}  // namespace zemlin
