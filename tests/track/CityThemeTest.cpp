/*
 * Runs the same checks against two theme assets, so that either can be switched in without
 * changing how a run plays. The fixture loads the theme named by the test parameter, hands it to a
 * theme manager and steps the scene once; the tests then ask that manager for pieces or read the
 * theme's own settings. Geometry is judged on spawned copies of the pieces, fog on the theme and
 * the global shader values, and cost on a measured frame. Limits written here as numbers, such as
 * the track's edge and the view's width, tie the art to the camera and the track, so a change
 * there has to be carried over.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/Layers.h"
#include "foundation/pools/PoolManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/environment/EnvironmentModelAssets.h"
#include "track/theme/GroundAssetGroup.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"
#include "track/theme/TransitionConfig.h"
#include "track/theme/scenery/BackgroundObject.h"
#include "track/theme/scenery/CameraCulling.h"
#include "track/theme/scenery/DistantObject.h"
#include "track/theme/scenery/EnvironmentBackground.h"

namespace zemlin {
namespace {

// The yardstick for the last test. It is also one of the two parameters, and in that run the theme
// is compared with itself.
constexpr const char* SHIPPED = "Themes/Zemlin";
constexpr float PIECE_LENGTH = 180;  ///< Two blocks: every filler piece.
constexpr float TRACK_EDGE = 28;     ///< Beyond a train in an outer lane: scenery starts here.

/// One of the game's themes, applied by a theme manager on the phone stand-in.
class CityTheme : public testing::TestWithParam<const char*> {
protected:
    // The members below are built before this body runs, so the theme is already loaded and the
    // manager already in the scene. Setting the theme before the step means that the first frame
    // runs with it.
    CityTheme() {
        DeviceStandIn::Install();
        themes->SetTheme(theme);
        scene.Step();
    }

    // Measures a piece relative to its own origin: the copy is moved to zero, where world bounds
    // equal the offsets inside the piece. Without that move the result would depend on where the
    // pool left the copy. A piece without renderers yields default bounds.
    Bounds ExtentOf(const Ref<Transform>& piece) {
        const Ref<Transform> copy = PoolManager::Spawn(piece);
        copy->SetPosition({0, 0, 0});
        // Empty until the first renderer, whose bounds seed it. Starting from default bounds
        // instead could pull in a place that no mesh covers.
        std::optional<Bounds> extent;
        for (const Ref<MeshRenderer>& renderer : copy->Owner().GetAll<MeshRenderer>(Reach::Subtree)) {
            extent = extent.value_or(renderer->WorldBounds());
            extent->Include(renderer->WorldBounds());
        }
        // The bounds are values by now, so the copy can go back to the pool before they are
        // returned.
        PoolManager::Despawn(copy);
        return extent.value_or(Bounds());
    }

    // The order of these three matters: the manager is added through the scene, so the scene has
    // to be built before it and is destroyed after it.
    TestScene scene;
    Ref<Theme> theme = Resources::Load<Theme>(GetParam());
    Ref<ThemeManager> themes = scene.Add<ThemeManager>();
};

TEST_P(CityTheme, GivesEachFillerDensityLeftAndRightPiecesThatTileBesideTheTrack) {
    for (const EnvironmentKind& kind :
         {EnvironmentKind::FillersLow, EnvironmentKind::FillersMedium, EnvironmentKind::FillersHigh}) {
        // Variations count from 1, not 0: with 3 of them the loop asks for 1, 2 and 3.
        const int variations = themes->GetEnvironmentModelVariationCount(RouteCategory::Default, kind);
        EXPECT_GE(variations, 3) << kind.ToString();
        for (int variation = 1; variation <= variations; ++variation) {
            // A combination that the theme does not offer comes back as an empty reference, which
            // the two negative checks below rely on.
            const auto piece = [&](EnvironmentSequence sequence, EnvironmentSide side) {
                return themes->GetEnvironmentSegmentModel(RouteCategory::Default, kind, sequence, side, variation);
            };
            const Ref<Transform> left = piece(EnvironmentSequence::Mid, EnvironmentSide::Left);
            const Ref<Transform> right = piece(EnvironmentSequence::Mid, EnvironmentSide::Right);
            // Stops the test here, as both pieces are spawned and dereferenced further down.
            ASSERT_TRUE(left && right) << kind.ToString() << " " << variation;
            EXPECT_NE(left, right);
            EXPECT_FALSE(piece(EnvironmentSequence::Mid, EnvironmentSide::None)) << "Fillers have no joint.";
            EXPECT_FALSE(piece(EnvironmentSequence::Start, EnvironmentSide::Left)) << "Nor start pieces.";

            // Each stays on its own side, clear of the lanes, and within its two blocks, so that any piece meets any
            // other end to end.
            const Bounds l = ExtentOf(left);
            const Bounds r = ExtentOf(right);
            // The inner edge decides: a left piece reaching from -90 to -28 just passes, one
            // reaching to -27 stands too close. The right side mirrors this with its smallest x.
            EXPECT_LE(l.Max().x, -TRACK_EDGE) << left->Owner().Name();
            EXPECT_GE(r.Min().x, TRACK_EDGE) << right->Owner().Name();
            for (const Bounds& extent : {l, r}) {
                // With its origin at its near end, a piece laid at 180 * n ends by 180 * (n + 1),
                // where the next one begins.
                EXPECT_GE(extent.Min().z, 0) << kind.ToString() << " " << variation;
                EXPECT_LE(extent.Max().z, PIECE_LENGTH) << kind.ToString() << " " << variation;
            }
        }
    }
}

TEST_P(CityTheme, ClosesItsFogBeforeTheTrackRunsOutAndTurnsItIntoTheSky) {
    // Track is ready only 1100 ahead of the runner, and the camera is about 50 behind it.
    EXPECT_LT(theme->FogStartDistance(), theme->FogEndDistance());
    EXPECT_LT(theme->FogEndDistance(), theme->BackgroundStartDistance()) << "Culling zones fade over the gap.";
    // Seen from the camera the ready track ends at about 1100 + 50 = 1150, so a sky that begins by
    // 1000 leaves some 150 to spare.
    EXPECT_LE(theme->BackgroundStartDistance(), 1000);
    EXPECT_LT(theme->DistantFogStartDistance(), theme->DistantFogEndDistance());
    EXPECT_LT(theme->DistantFogEndDistance(), theme->DistantBackgroundStartDistance());

    const ShaderValues& globals = ShaderValues::Globals();
    // A reciprocal above 0 stands for a transition of positive, finite length. Both are read from
    // the shared shader values, not from the theme.
    EXPECT_GT(globals.GetNumber("_FogTransitionLengthReciprocal"), 0);
    EXPECT_GT(globals.GetNumber("_BackgroundToFogTransitionLengthReciprocal"), 0);
    ASSERT_TRUE(theme->SkyBoxMaterial());
    EXPECT_EQ(theme->SkyBoxMaterial()->GetShader()->Name(), "Sky");
}

TEST_P(CityTheme, BackgroundLaysItsSkylinesEdgeToEdgeAndShowsOneCloud) {
    // Captured before the background is added, so that messages from its setup count in the last
    // check too.
    CapturedConsole console;
    const auto background = scene.Add<EnvironmentBackground>();
    scene.Step();

    // The layers are told apart by position: clouds first, then the two skylines. The exact count
    // guards the indexing below.
    ASSERT_EQ(background->Layers().size(), 3u);
    const BackgroundLayer& clouds = *background->Layers()[0];
    int shown = 0;
    for (const Ref<BackgroundObject>& cloud : clouds._backgroundObjects) {
        shown += cloud->Owner().IsActive() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    for (const BackgroundLayer* skyline : {background->Layers()[1], background->Layers()[2]}) {
        const auto& pieces = skyline->_backgroundObjects;
        ASSERT_GE(pieces.size(), 2u) << skyline->Name;
        const float width = pieces.front()->Width();
        // Starts below any position, so that the first piece replaces it. Positions are taken as
        // the middle of a piece: three of width 300 at -300, 0 and 300 reach from -450 to 450 and
        // cover the 400 needed on each side.
        float right = -INFINITY;
        for (const Ref<BackgroundObject>& piece : pieces) {
            EXPECT_NEAR(piece->Width(), width, 1) << "Pieces of one width can be laid in any order.";
            right = std::max(right, piece->Node().Position().x + width / 2);
        }
        // Takes the first piece as the leftmost. If the order changed, this would give a larger x
        // and the check would become stricter, not looser.
        const float left = pieces.front()->Node().Position().x - width / 2;
        // The view is about 380 wide to each side, 1000 ahead, and the runner moves 20 each way.
        EXPECT_LE(left, -400) << skyline->Name;
        EXPECT_GE(right, 400) << skyline->Name;
    }
    ASSERT_EQ(background->CullingZones().size(), 1u);
    EXPECT_TRUE(background->CullingZones()[0]->CullingMesh);
    EXPECT_EQ(console.CountOf("endless loop"), 0);
}

TEST_P(CityTheme, DistantSceneryIsSpacedAndStandsWhereTheBendShowsIt) {
    // Without this an empty list would pass, since the loop would have nothing to check.
    ASSERT_FALSE(theme->DistantObjectConfigs().empty());
    for (const DistantObjectConfig& config : theme->DistantObjectConfigs()) {
        EXPECT_GT(config.MinDistanceBetween(), 0) << config.Name() << ": its pool could not be filled.";
        EXPECT_GE(config.ProjectionSourceOffsetXMin(), 250) << config.Name();
        // The world bends to the left, which takes anything standing there out of a phone's view.
        EXPECT_EQ(config.Side(), DistantObjectConfig::EnvironmentSide::Right) << config.Name();
        for (const Ref<Transform>& prefab : config.Prefabs()) {
            ASSERT_TRUE(prefab) << config.Name();
            EXPECT_TRUE(prefab->Owner().Get<DistantObject>()) << prefab->Owner().Name();
        }
    }
}

/// The running camera draws the track only as deep as it can be seen: what it leaves out has turned into the sky's
/// colour all but a little. What stands farther off, the sky, the skylines and the distant scenery, is drawn in full.
TEST_P(CityTheme, RunningCameraCutsTheTrackOnlyWhereTheFogHasMadeItSky) {
    // The rig is read as loaded, without spawning it, so these are the depths stored in the
    // prefab.
    const Ref<SceneObject> rig = Resources::Load<SceneObject>("Prefabs/Game/CameraRig");
    ASSERT_TRUE(rig);
    const Ref<SceneObject> eye = rig->Node().Find("Main Camera")->Owner();
    const Ref<CameraCulling> culling = eye->Get<CameraCulling>();
    ASSERT_TRUE(culling);
    const std::vector<float>& depths = culling->Distances();
    // One depth for each layer number, which is what makes indexing by layer valid below.
    ASSERT_EQ(depths.size(), CameraCulling::LayerCount);
    const float fogEnd = theme->FogEndDistance();
    const float sky = theme->BackgroundStartDistance();
    for (const std::string layer : {"Default", "Hit", "Coin", "Pickup", "Ramp"}) {
        // The depth has to fall between the two distances. With a fog end of 800 and a sky from
        // 950, a depth of 900 passes, 700 would cut visible track and 1000 would draw what is
        // already sky.
        const float depth = depths[static_cast<std::size_t>(Layers::FindLayer(layer))];
        EXPECT_GE(depth, fogEnd) << layer << ": cut where the track still shows through the fog.";
        EXPECT_LE(depth, sky) << layer << ": drawn where it is sky already.";
    }

    // A depth of 0 means no cut-off. The track's layers above need at least the fog's end, so with
    // a fog end above 0, scenery put on one of them fails here. The layer of the object itself is
    // judged, not those of its children.
    const auto drawnInFull = [&](const SceneObject& object) {
        return depths[static_cast<std::size_t>(object.Layer())] == 0;
    };
    EXPECT_TRUE(drawnInFull(eye->Node().Find("SkyPlane")->Owner()));
    for (BackgroundLayer& layer : theme->BackgroundLayers()) {
        // Pointers let one loop walk both lists without copying them.
        for (const auto* prefabs : {&layer.SingleObjectPrefabs, &layer.SkylineFillObjectPrefabs}) {
            for (const Ref<BackgroundObject>& piece : *prefabs) {
                EXPECT_TRUE(drawnInFull(piece->Owner())) << piece->Owner().Name();
            }
        }
    }
    for (const DistantObjectConfig& config : theme->DistantObjectConfigs()) {
        for (const Ref<Transform>& prefab : config.Prefabs()) {
            EXPECT_TRUE(drawnInFull(prefab->Owner())) << prefab->Owner().Name();
        }
    }
}

/// The city's share of a frame that stays within 60,000 triangles and 150 draws: the densest scenery on both sides,
/// as far as the track is laid, seen from the running camera.
TEST_P(CityTheme, DensestStreetStaysWithinItsShareOfTheFrame) {
    // Fixes a portrait view of 9 to 16. The shape of the view decides how much scenery falls
    // inside it, and so what the frame costs.
    Display::SetSize(540, 960);
    // A third of the frame's triangles and about a tenth of its draws; the rest is left to
    // everything else in the frame.
    constexpr int MOST_TRIANGLES = 20000;
    constexpr int MOST_DRAWS = 16;
    SceneObject& eye = Scene::Create("Camera");
    const auto camera = eye.Add<Camera>();
    camera->SetFieldOfView(68);
    camera->SetFarPlane(1500);
    camera->SetBendsWorld(true);
    for (const EnvironmentKind& kind : {EnvironmentKind::FillersHigh}) {
        const int variations = themes->GetEnvironmentModelVariationCount(RouteCategory::Default, kind);
        std::vector<Ref<Transform>> street;
        // Seven pieces of 180 reach 1260, past the 1100 of ready track, where six would stop at
        // 1080. With 3 variations the chunks take 1, 2, 3, 1, 2, 3, 1, so the frame mixes
        // different meshes.
        for (int chunk = 0; chunk < 7; ++chunk) {
            for (EnvironmentSide side : {EnvironmentSide::Left, EnvironmentSide::Right}) {
                const Ref<Transform> piece = PoolManager::Spawn(themes->GetEnvironmentSegmentModel(
                    RouteCategory::Default, kind, EnvironmentSequence::Mid, side, chunk % variations + 1));
                // Both sides go to x = 0, because each piece carries its distance from the track
                // in its own geometry.
                piece->SetPosition({0, 0, PIECE_LENGTH * static_cast<float>(chunk)});
                street.push_back(piece);
            }
        }
        // Moves the eye sideways with its target, so the view direction stays the same: 13.6 down
        // over 33 ahead. Each lane brings other pieces into view and has to keep the limits by
        // itself.
        for (const float lane : {-20.0f, 0.0f, 20.0f}) {
            eye.Node().SetPosition({lane, 33.6f, -33});
            eye.Node().LookAt({lane, 20, 0});
            const FrameStatistics cost = Graphics::MeasureFrame();
            EXPECT_LE(cost.triangles, MOST_TRIANGLES) << kind.ToString() << ", lane " << lane;
            EXPECT_LE(cost.draws, MOST_DRAWS) << kind.ToString() << ", lane " << lane;
        }
        for (const Ref<Transform>& piece : street) {
            PoolManager::Despawn(piece);
        }
    }
}

/// Switching the theme changes how the run looks, never what it holds: every kind of scenery that the shipped theme
/// builds, and the pieces between kinds, the other builds too.
TEST_P(CityTheme, BuildsEveryKindAndTransitionOfTheShippedTheme) {
    const Ref<Theme> shipped = Resources::Load<Theme>(SHIPPED);
    for (const RouteEnvironmentModelAssets& route : shipped->RouteEnvironmentModelAssets()) {
        for (const EnvironmentModelAssets& assets : route.EnvironmentAssets) {
            // The routes and kinds come from the shipped theme, but the manager answers for the
            // theme under test.
            EXPECT_GE(themes->GetEnvironmentModelVariationCount(route.RouteCategory, assets.Environment), 1)
                << assets.Environment.ToString();
        }
    }
    // Compared as text, which holds both type and density, so "Fillers Low" does not stand in for
    // "Fillers High". The comparison runs one way: a theme may have transitions that the shipped
    // one lacks.
    std::vector<std::string> kinds;
    for (const TransitionConfig& config : theme->EnvironmentTransitionConfigs()) {
        kinds.push_back(config.EnvironmentKind().ToString());
    }
    for (const TransitionConfig& config : shipped->EnvironmentTransitionConfigs()) {
        EXPECT_THAT(kinds, testing::Contains(config.EnvironmentKind().ToString()));
    }
    // A local copy, which has to outlive the loop because the list holds pointers into it.
    const GroundAssetGroup ground = theme->GroundAssets();
    for (const Ref<Transform>* piece :
         {&ground.Ground, &ground.GroundShadowMid, &ground.GroundShortShadowStart, &ground.GroundShortShadowEnd,
          &ground.Track, &ground.TrackShadowStart, &ground.TrackShadowMid, &ground.TrackShadowEnd,
          &ground.TrackShortShadowStart, &ground.TrackShortShadowEnd, &ground.TracksGates, &ground.TracksGatesShadow,
          &ground.TracksSpecial}) {
        EXPECT_TRUE(*piece) << "a lane piece is missing";
    }
}

// The generator turns "Themes/Saltmere" into "Saltmere", as GoogleTest does not accept a slash in
// a test name. Further themes need the same prefix, since its length is cut off without comparing
// the text.
INSTANTIATE_TEST_SUITE_P(Themes, CityTheme, testing::Values("Themes/Zemlin", "Themes/Saltmere"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(
                                 std::string_view(info.param).substr(std::string_view("Themes/").size()));
                         });

}  // namespace
}  // namespace zemlin
