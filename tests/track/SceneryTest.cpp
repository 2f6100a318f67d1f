/*
 * Checks the scenery that a theme puts around the track: transition pieces at the seam of two
 * environment kinds, background layers with their culling zones, and distant objects. The
 * `Scenery` fixture holds the scene, and its `Lay` raises the segment event by hand, so no real
 * track has to be built. A test sets the theme before it creates the background or fetches a
 * controller, then moves the runner or the camera and steps the scene. Tests that use a
 * controller's shared instance run in a fresh process, so its state cannot leak between them.
 * Random choices come from `ScriptedDraws`, which makes them predictable.
 */
#include <deque>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/pools/PrefabPool.h"
#include "run/PassiveGame.h"
#include "run/camera/CharacterCamera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/TestRoute.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/theme/EnvironmentTransitionController.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"
#include "track/theme/scenery/BackgroundObject.h"
#include "track/theme/scenery/DistantEnvironmentController.h"
#include "track/theme/scenery/DistantObject.h"
#include "track/theme/scenery/EnvironmentBackground.h"

namespace zemlin {
namespace {

/// Gives the draws that a test lists, as fractions of the whole range, and then halves.
class ScriptedDraws : public IRandomGen {
public:
    explicit ScriptedDraws(std::deque<float> draws) : _draws(std::move(draws)) {}

    // A draw of 0.5 gives 2147483648, half of the 32-bit range. A listed draw must be at least 0
    // and below 1, because 1 would give 4294967296, which no longer fits the result. The product
    // is formed in double to keep the scaling exact.
    std::uint32_t NextUint() override {
        const float draw = _draws.empty() ? 0.5f : _draws.front();
        if (!_draws.empty()) {
            _draws.pop_front();
        }
        return static_cast<std::uint32_t>(static_cast<double>(draw) * 4294967296.0);
    }

private:
    std::deque<float> _draws;
};

Ref<Transform> Piece(const char* name) {
    return &Scene::CreateTemplate(name).Node();
}

template <class Fill>
Ref<Theme> MakeTheme(const Fill& fill) {
    auto* theme = new Theme();
    // The fields are filled in before the theme is passed to `Adopt`, so it is complete by then.
    fill(*theme);
    Asset::Adopt(*theme);
    return theme;
}

/// A run whose theme may have transitions, backgrounds and distant scenery, with the runner and the follow camera.
class Scenery : public testing::Test {
protected:
    // This body runs after the members below have been built, so the scene, the game and the
    // cameras exist before the device is installed.
    Scenery() { DeviceStandIn::Install(); }

    // Keeps a reference to the theme as well, for tests that call it directly later.
    template <class Fill>
    void UseTheme(const Fill& fill) {
        theme = MakeTheme(fill);
        themes->SetTheme(theme);
    }

    // `type` only selects the route that is named as the source. `None` stands for a route other
    // than the default one, whose segments the scenery has to ignore.
    void Lay(const EnvironmentKind& kind, int z, RouteType type = RouteType::Default) {
        RouteChunk::OnEnvironmentSegmentSpawned.Raise(kind, z,
                                                      type == RouteType::Default ? *defaultRoute : *otherRoute);
    }

    /// A background under a theme whose one culling zone covers stations.
    Ref<EnvironmentBackground> AddBackgroundCullingStations() {
        UseTheme([](Theme& t) {
            Background background;
            background.Culling.resize(1);
            background.Culling[0].EnvironmentType = EnvironmentType::Station;
            SetField(t, "_background", background);
        });
        // Added after the theme is set and then stepped once, so that the zones exist when a test
        // reads the first one straight after this call.
        const auto background = scene.Add<EnvironmentBackground>();
        scene.Step();
        return background;
    }

    // Replaces the generator behind the game's random source. An empty list makes every draw one
    // half.
    void Draw(std::deque<float> draws) { game->RandomGenerator().SetGenerator(MakeShared<ScriptedDraws>(draws)); }

    // Declared before the objects that are added to it, since members are initialised in this
    // order.
    TestScene scene;
    Ref<Game> game = AddPassiveGame();
    Ref<Character> runner = scene.Add<Character>();
    Ref<CharacterCamera> camera = scene.Add<CharacterCamera>();
    Ref<ThemeManager> themes = scene.Add<ThemeManager>();
    Ref<Route> defaultRoute = scene.Add<TestRoute>(RouteType::Default);
    Ref<Route> otherRoute = scene.Add<TestRoute>(RouteType::None);
    Ref<Theme> theme;
};

using TransitionContainer = TransitionConfig::WeightRandomizedTransitionPrefabContainer;

TransitionConfig Transitions(const EnvironmentKind& kind, Ref<Transform> start, Ref<Transform> end,
                             std::vector<EnvironmentKind> excludedBefore = {}) {
    TransitionConfig config;
    SetField(config, "_environmentKind", kind);
    // A null start or end leaves that pool without a piece, so nothing can be placed on that side
    // of a seam.
    if (start) {
        config.TransitionStart().Add(MakeShared<TransitionConfig::WeightedTransitionPrefab>(start, 1));
    }
    if (end) {
        config.TransitionEnd().Add(MakeShared<TransitionConfig::WeightedTransitionPrefab>(end, 1));
    }
    // An empty slot is added on purpose: `Initialize` has to remove it, or a pick could yield no
    // piece.
    config.TransitionStart().Add(nullptr);
    // The exclusions apply to the start piece alone and name the kinds that may not come before
    // it.
    config.TransitionStart().ExcludeEnvironments = std::move(excludedBefore);
    return config;
}

TEST(TransitionConfig, PlacesAPieceOnlyWhenTheDrawIsWithinTheProbabilityAndTheNeighbourIsNotExcluded) {
    TestScene scene;
    const Ref<Transform> arch = Piece("Arch");
    const struct {
        float draw;
        EnvironmentKind before;
        bool placed;
    } cases[] = {
        {0.5f, EnvironmentKind::FillersLow, false},
        {0.3f, EnvironmentKind::FillersLow, true},
        {0.0f, EnvironmentKind::Tube, false},
    };
    // A draw of 0.5 is above the probability of 0.3 and places nothing, while 0.3 itself still
    // counts as within. A draw of 0 would always pass, so the third case fails because of the tube
    // before it and nothing else.
    for (const auto& [draw, before, placed] : cases) {
        TransitionConfig config = Transitions(EnvironmentKind::Station, arch, nullptr, {EnvironmentKind::Tube});
        config.TransitionStart().SpawnProbability = 0.3f;
        config.Initialize();
        EXPECT_EQ(config.TransitionStart().Count(), 1) << "The empty slot goes.";
        QuexRandom random(MakeShared<ScriptedDraws>(std::deque{draw}));
        // Set to a piece beforehand, to show that a refusal clears the output to null and does not
        // leave the old value.
        Ref<Transform> prefab = arch;
        EXPECT_EQ(config.TryGetStartPrefab(before, random, prefab), placed) << draw << " " << before.ToString();
        EXPECT_EQ(prefab, placed ? arch : nullptr);
    }
}

TEST_F(Scenery, TransitionsPlaceTheEndOfTheOldKindAndTheStartOfTheNewAtTheSeam) {
    // The controller is reached through a shared instance, so a fresh process keeps pieces and the
    // remembered kind of other tests out of this one.
    InFreshProcess([this] {
        const auto fillersEnd = Piece("FillersEnd");
        const auto stationStart = Piece("StationStart");
        const auto stationEnd = Piece("StationEnd");
        UseTheme([&](Theme& t) {
            SetField(
                t, "_environmentTransitionConfigs",
                std::vector{Transitions(EnvironmentKind::FillersLow, nullptr, fillersEnd),
                            Transitions(EnvironmentKind::Station, stationStart, stationEnd, {EnvironmentKind::Tube})});
        });
        theme->InitializeEnvironmentTransitions();
        const auto controller = EnvironmentTransitionController::Instance();
        const auto placed = [&] {
            std::vector<std::pair<std::string, float>> names;
            for (const Ref<Transform>& piece : controller->SpawnedTransitions()) {
                std::string name = piece->Owner().Name();
                name.erase(name.find_last_not_of("0123456789") + 1);  // Pooled copies are numbered.
                names.emplace_back(name, piece->Position().z);
            }
            return names;
        };
        // All draws are one half from here on, so the placement does not change from run to run.
        Draw({});

        Lay(EnvironmentKind::FillersLow, 0);
        Lay(EnvironmentKind::FillersLow, 180);
        EXPECT_THAT(placed(), testing::IsEmpty()) << "Only start pieces follow None, and fillers have none.";
        Lay(EnvironmentKind::Station, 360, RouteType::None);
        EXPECT_THAT(placed(), testing::IsEmpty()) << "Other routes are not watched.";
        // The kind before this one is still the fillers, because the station at 360 lay on the
        // other route. Both pieces therefore stand at the seam at 540, the end of the old kind
        // first.
        Lay(EnvironmentKind::Station, 540);
        EXPECT_THAT(placed(), testing::ElementsAre(std::pair("FillersEnd", 540.0f), std::pair("StationStart", 540.0f)));
        // The same kind again makes no seam, so the count stays at 2.
        Lay(EnvironmentKind::Station, 720);
        EXPECT_EQ(placed().size(), 2u);
        Lay(EnvironmentKind::Tube, 900);
        EXPECT_EQ(placed().size(), 3u) << "The station's end is placed before a tube.";
        Lay(EnvironmentKind::Station, 1080);
        EXPECT_EQ(placed().size(), 3u) << "A station after a tube gets no start.";

        // At 1251 the runner is 711 past the pieces at 540 and 351 past the one at 900. All three
        // are due, yet a single one goes in each frame, so it takes three steps to clear them.
        runner->SetGamePosition({0, 0, 1080 + 171});
        scene.Step();
        EXPECT_EQ(placed().size(), 2u) << "One a frame, oldest first.";
        EXPECT_EQ(placed().front().first, "StationStart");
        scene.Step(2);
        EXPECT_THAT(placed(), testing::IsEmpty());

        // The last kind laid was the station at 1080, so the tube brings out one more station end.
        Lay(EnvironmentKind::Tube, 2000);
        EXPECT_EQ(placed().size(), 1u);
        // The pieces go as the event is raised, without waiting for a step.
        Game::OnGameEnded.Raise();
        EXPECT_THAT(placed(), testing::IsEmpty());
        // The kind before must be forgotten too: if the tube at 2000 still counted, it would
        // exclude the station's start and nothing would be placed.
        Lay(EnvironmentKind::Station, 0);
        EXPECT_EQ(placed().size(), 1u) << "A new run starts from None again.";
    });
}

TEST(BackgroundCulling, FadesInOverTheOffsetHoldsUntilPastTheEndAndFadesOut) {
    TestScene scene;
    // Without a theme the fog ends at 300, so the fade takes 700 units.
    const BackgroundCulling::CullingBlock block{1000, 2000};
    const struct {
        float z, alpha;
    } cases[] = {
        {1000, 0}, {1350, 0.5f}, {1700, 1}, {2100, 1}, {2450, 0.5f}, {2800, 0}, {900, 0},
    };
    // At 1350 the fade in is 350 of 700 units along, hence 0.5. The fade out begins 100 units past
    // the end, at 2100, so 2450 is half way again and 2800 is back at 0.
    for (const auto& [z, alpha] : cases) {
        EXPECT_FLOAT_EQ(BackgroundCulling::CalculateCullingAlpha(z, block), alpha) << z;
    }
    // Inside the block the value is the distance from the start over 700 and has no upper limit:
    // (2000 - 1000) / 700 is about 1.43. Code that uses the alpha must cope with values above 1.
    EXPECT_FLOAT_EQ(BackgroundCulling::CalculateCullingAlpha(2000, block), 1000.0f / 700) << "It grows past 1.";
}

Ref<BackgroundObject> Block(const char* name, float width) {
    SceneObject& object = Scene::CreateTemplate(name);
    const Ref<Mesh> mesh = Mesh::Create();
    // The triangle spans x from minus half the width to plus half of it, so its bounds are exactly
    // `width` across.
    mesh->SetPositions(std::vector<Vec3>{{-width / 2, 0, 0}, {width / 2, 10, 0}, {0, 10, 0}});
    mesh->SetTriangles(std::vector<VertexIndex>{0, 1, 2});
    object.Add<MeshRenderer>()->SetSharedMesh(mesh);
    return object.Add<BackgroundObject>();
}

TEST_F(Scenery, BackgroundStandsAheadOfTheCameraAndFillsTheSkylineFromEdgeToEdge) {
    UseTheme([](Theme& t) {
        Background background;
        background.LayerSpacing = 5;
        background.Layers.resize(2);
        BackgroundLayer& skyline = background.Layers[0];
        skyline.Name = "Skyline";
        // A layer's index times the spacing brings it nearer: with index 2 and spacing 5, an
        // offset z of 30 becomes 30 - 10 = 20.
        skyline.LayerIndex = 2;
        skyline.SkylineFillObjectPrefabs = {Block("Towers", 200)};
        SetField(skyline, "_offsetFromLayerDefault", Vec3(10, 20, 30));
        BackgroundLayer& landmarks = background.Layers[1];
        landmarks.SingleObjectPrefabs = {Block("Tower", 50)};
        SetField(landmarks, "_requiredPerformanceLevel", DeviceInfo::PerformanceLevel::High);
        SetField(t, "_background", background);
    });
    camera->Node().SetPosition({0, 30, 250});
    const auto background = scene.Add<EnvironmentBackground>();
    scene.Step();

    // The background stands 1000 ahead of the camera's z, 250 + 1000 = 1250, and does not follow
    // its height of 30.
    EXPECT_EQ(background->Node().Position(), Vec3(0, 0, 1250));
    ASSERT_EQ(background->Layers().size(), 2u);
    std::vector<float> xs;
    // The layer's offset of 10 is part of each x, which is why the row starts at -340 and not at
    // the limit of -350.
    for (const Ref<BackgroundObject>& object : background->Layers()[0]->_backgroundObjects) {
        xs.push_back(object->Node().LocalPosition().x);
        EXPECT_EQ(object->Node().LocalPosition().y, 20);
        EXPECT_EQ(object->Node().LocalPosition().z, 30 - 5 * 2);
        EXPECT_EQ(object->Owner().Name(), "Skyline - Towers");
        EXPECT_TRUE(object->Owner().IsActive());
    }
    // From the left limit -350, 200 apart, until past the right limit 750 plus the widest.
    EXPECT_THAT(xs, testing::ElementsAre(-340, -140, 60, 260, 460, 660, 860));
    EXPECT_FALSE(background->Layers()[1]->_backgroundObjects.front()->Owner().IsActive())
        << "A landmark that does not move stays hidden.";
}

TEST_F(Scenery, ASkylineObjectWithoutWidthStopsTheFillInsteadOfLoopingForEver) {
    UseTheme([](Theme& t) {
        Background background;
        background.Layers.resize(1);
        // This template has no mesh and so no width. The fill moves on by the width of each
        // object, so with 0 it would never reach the right edge.
        background.Layers[0].SkylineFillObjectPrefabs = {Scene::CreateTemplate("Flat").Add<BackgroundObject>()};
        SetField(t, "_background", background);
    });
    CapturedConsole console;
    const auto background = scene.Add<EnvironmentBackground>();
    scene.Step();
    // One object is placed before the missing width is noticed and the fill stops.
    EXPECT_EQ(background->Layers()[0]->_backgroundObjects.size(), 1u);
    EXPECT_EQ(console.CountOf("which will cause an endless loop! Fix this immediately!"), 1);
}

TEST_F(Scenery, BackgroundRecyclesMovingObjectsThatPassTheRightEdgeBackToTheLeft) {
    // Movable objects are kept in lists of their own, separate for skyline and landmarks, which
    // this test reads below.
    const auto movable = [](const char* name, float width) {
        const Ref<BackgroundObject> object = Block(name, width);
        SetField(*object, "_movable", true);
        return object;
    };
    UseTheme([&](Theme& t) {
        Background background;
        background.Layers.resize(1);
        BackgroundLayer& layer = background.Layers[0];
        layer.SingleObjectPrefabs = {movable("Moon", 40), movable("Sun", 60)};
        layer.SkylineFillObjectPrefabs = {movable("Hills", 400)};
        SetField(layer, "_offsetFromLayerDefault", Vec3(10, 0, 0));
        // Switches off the random start position, so the first landmark's x can be checked
        // exactly.
        SetField(layer, "_dontRandomizeSingleObjectSpawnPosition", true);
        SetField(t, "_background", background);
    });
    const auto background = scene.Add<EnvironmentBackground>();
    scene.Step();
    BackgroundLayer& layer = *background->Layers()[0];
    const auto xs = [](const std::vector<Ref<BackgroundObject>>& objects) {
        std::vector<float> positions;
        for (const Ref<BackgroundObject>& object : objects) {
            positions.push_back(object->Node().LocalPosition().x);
        }
        return positions;
    };

    // Laid from -340, 400 apart; the first pass at once takes the one past 750 to just left of the first.
    EXPECT_THAT(xs(layer._movingSkylineFillObjects), testing::ElementsAre(-340, 60, 460, -340 - 400 + 10));

    // Either landmark may come first, so the index is read from the layer instead of being
    // assumed. With two of them, 1 minus it is the other.
    const int shown = layer.NextSingleObjectSpawnIndex;
    const int next = 1 - shown;
    BackgroundObject& current = *layer._movingSingleObjects[shown];
    BackgroundObject& following = *layer._movingSingleObjects[next];
    EXPECT_EQ(current.Node().LocalPosition().x, -350 + 10 + 10) << "Left limit and twice the offset, not at random.";
    EXPECT_TRUE(current.Owner().IsActive());
    EXPECT_FALSE(following.Owner().IsActive()) << "One landmark at a time.";

    background->UpdateLayer(layer);
    EXPECT_EQ(layer.NextSingleObjectSpawnIndex, shown) << "Not past the right edge yet.";
    // The right limit is 750, so 751 is just past it.
    current.Node().SetLocalPosition({751, 0, 0});
    background->UpdateLayer(layer);
    EXPECT_EQ(layer.NextSingleObjectSpawnIndex, next);
    EXPECT_FALSE(current.Owner().IsActive());
    // The landmark is parked with its right side at the left limit, moved by the offset of 10: the
    // moon, 40 wide, at -350 - 20 + 10 = -360 and the sun, 60 wide, at -370. The next one starts
    // its way from the same kind of place.
    EXPECT_EQ(current.Node().LocalPosition().x, -350 - current.Width() / 2 + 10);
    EXPECT_TRUE(following.Owner().IsActive());
    EXPECT_EQ(following.Node().LocalPosition().x, -350 - following.Width() / 2 + 10);
}

TEST_F(Scenery, CullingZonesCoverTheirEnvironmentFromItsFirstSegmentUntilAnotherTypeBegins) {
    const auto background = AddBackgroundCullingStations();
    const BackgroundCulling& zone = *background->CullingZones()[0];
    // Reads the spans anew at each call, because each segment may add a block or move the end of
    // the last one.
    const auto blocks = [&] {
        std::vector<std::pair<int, int>> spans;
        for (const BackgroundCulling::CullingBlock& block : zone.CullingBlocks()) {
            spans.emplace_back(block.CullingStartGamePositionZ, block.CullingEndGamePositionZ);
        }
        return spans;
    };

    // The end is provisional: the first segment of the type reserves 4 times 90 units, which gives
    // 1800 to 2160.
    Lay(EnvironmentKind::Station, 1800);
    EXPECT_THAT(blocks(), testing::ElementsAre(std::pair(1800, 1800 + 90 * 4))) << "Start, middle and end.";
    // Another station extends the open block instead of starting a second one; its end moves to
    // 2160 + 16200 = 18360.
    Lay(EnvironmentKind::Station, 2160);
    EXPECT_THAT(blocks(), testing::ElementsAre(std::pair(1800, 2160 + 16200)));
    Lay(EnvironmentKind::Tube, 2520, RouteType::None);
    EXPECT_THAT(blocks(), testing::ElementsAre(std::pair(1800, 2160 + 16200)));
    // A tube on the default route closes the block at its own start, 2520, and so shortens the
    // provisional end. The same tube on the other route above changed nothing.
    Lay(EnvironmentKind::Tube, 2520);
    EXPECT_THAT(blocks(), testing::ElementsAre(std::pair(1800, 2520)));
    Lay(EnvironmentKind::Station, 3000);
    EXPECT_EQ(blocks().size(), 2u);

    // The camera at 1500 puts the background at 2500. That is 700 units into the block from 1800,
    // exactly the length of the fade, so the alpha is 1.
    camera->Node().SetPosition({0, 0, 1800 + 700 - 1000});
    scene.Step();
    EXPECT_TRUE(zone.CullingRenderer()->Enabled());
    EXPECT_FLOAT_EQ(zone.CullingRenderer()->OwnMaterial()->GetNumber("_BackgroundCullingAlpha"), 1);
    EXPECT_EQ(zone.CullingTransform()->Position().z, 1800 + 90) << "Not before its start offset.";

    Game::OnMenuScreenShown.Raise();
    EXPECT_THAT(blocks(), testing::IsEmpty());
    EXPECT_FALSE(zone.CullingRenderer()->Enabled());
    // The last type seen was the station at 3000, so another station does not count as a beginning
    // and opens no block.
    Lay(EnvironmentKind::Station, 0);
    EXPECT_THAT(blocks(), testing::IsEmpty()) << "The last type seen outlives the menu.";
}

TEST_F(Scenery, AShowingCullingZoneIsHiddenWhenAnotherThemeTakesOver) {
    const auto background = AddBackgroundCullingStations();
    const BackgroundCulling& zone = *background->CullingZones()[0];
    Lay(EnvironmentKind::Station, 1800);
    // The same camera position as in the zone test above: the background is at 2500, where the
    // zone is fully faded in.
    camera->Node().SetPosition({0, 0, 1800 + 700 - 1000});
    scene.Step();
    ASSERT_TRUE(zone.CullingRenderer()->Enabled());

    // The camera stays where it is, so the change of theme alone has to switch the renderer off.
    background->ResetBackground(MakeTheme([](Theme&) {}));
    scene.Step();
    EXPECT_FALSE(zone.CullingRenderer()->Enabled());
}

Ref<Transform> Landmark(const char* name) {
    SceneObject& object = Scene::CreateTemplate(name);
    // The spawn position is read from this component later, so each distant prefab must carry it.
    object.Add<DistantObject>();
    return &object.Node();
}

TEST_F(Scenery, DistantSceneryIsCheckedEvery90Units1260Ahead) {
    InFreshProcess([this] {
        SceneObject& eye = Scene::Create("Eye");
        eye.SetTag("MainCamera");
        eye.Add<Camera>();
        DistantObjectConfig left;
        SetField(left, "_name", std::string("Hills"));
        SetField(left, "_prefabs", std::vector{Landmark("Hill")});
        SetField(left, "_environmentSide", DistantObjectConfig::EnvironmentSide::Left);
        // Equal bounds leave no room for the draw, so each object stands exactly 250 to the side.
        SetField(left, "_projectionSourceOffsetXMin", 250.0f);
        SetField(left, "_projectionSourceOffsetXMax", 250.0f);
        SetField(left, "_minDistanceBetween", 180.0f);
        // With certain spawning, the spacing of 180 alone decides which checks place an object.
        SetField(left, "_spawnProbability", 1.0f);
        // Copies the name, prefab, spacing and probability, so the two settings differ only in
        // side, offset and the kind they are limited to.
        DistantObjectConfig far = left;
        SetField(far, "_environmentSide", DistantObjectConfig::EnvironmentSide::Right);
        SetField(far, "_projectionSourceOffsetXMin", 1500.0f);
        SetField(far, "_projectionSourceOffsetXMax", 1500.0f);
        SetField(far, "_environmentKind", std::vector{EnvironmentKind::Station});
        UseTheme([&](Theme& t) { SetField(t, "_distantObjectConfigs", std::vector{left, far}); });
        Draw({});
        const auto controller = DistantEnvironmentController::Instance();
        scene.Step();
        ASSERT_TRUE(controller->IsActive());
        // Spawners are in the order of the theme's settings: 0 is the left one, 1 the one for
        // stations. The true position is read from the component because a far object may be drawn
        // elsewhere.
        const auto spawned = [&](int setting) {
            std::vector<Vec3> positions;
            for (const Ref<Transform>& instance : controller->Spawners()[setting].SpawnedTransforms()) {
                positions.push_back(instance->Owner().Get<DistantObject>()->TrueSpawnPosition());
            }
            return positions;
        };

        Game::OnMenuScreenShown.Raise();
        // Checks at 0, 90, ... 1080, and the setting keeps 180 apart. The one at 0 is already within 90 of the
        // camera and goes at once. The route reports no kind, so the setting for stations never spawns.
        EXPECT_THAT(spawned(0), testing::ElementsAre(Vec3(-250, 0, 180), Vec3(-250, 0, 360), Vec3(-250, 0, 540),
                                                     Vec3(-250, 0, 720), Vec3(-250, 0, 900), Vec3(-250, 0, 1080)));
        EXPECT_THAT(spawned(1), testing::IsEmpty());

        runner->SetGamePosition({0, 0, 50});
        scene.Step();
        EXPECT_EQ(spawned(0).size(), 6u) << "The check at 1170 is too close to the last one.";
        runner->SetGamePosition({0, 0, 0});
        scene.Step();
        EXPECT_EQ(spawned(0).size(), 6u) << "Going back checks nothing.";
        runner->SetGamePosition({0, 0, 400});
        scene.Step();
        // 50 units were counted already: checks at 1210, 1300, 1390 and 1480, of which 1300 and 1480 are far enough.
        EXPECT_THAT(spawned(0).size(), 8u);
        // Measured from the last object at 1080, the check at 1210 is 130 away and too close,
        // while 1300 is 220 away. From there 1390 is only 90 on, and 1480 is 180 on, which is just
        // enough.
        EXPECT_EQ(spawned(0)[6], Vec3(-250, 0, 1300));
        EXPECT_EQ(spawned(0)[7], Vec3(-250, 0, 1480));
        const Ref<Transform> first = controller->Spawners()[0].SpawnedTransforms().front();
        EXPECT_EQ(first->Position(), Vec3(-250, 0, 180)) << "250 out is drawn where it stands, full size.";
        EXPECT_EQ(first->LocalScale(), Vec3(1));
    });
}

TEST_F(Scenery, DistantSceneryPreloadsEnoughFor1260UnitsAtItsSpacing) {
    InFreshProcess([this] {
        DistantObjectConfig towers;
        SetField(towers, "_name", std::string("Towers"));
        SetField(towers, "_prefabs", std::vector{Landmark("Tower")});
        SetField(towers, "_minDistanceBetween", 400.0f);
        DistantObjectConfig unspaced = towers;
        SetField(unspaced, "_name", std::string("Cranes"));
        SetField(unspaced, "_prefabs", std::vector{Landmark("Crane")});
        SetField(unspaced, "_minDistanceBetween", 0.0f);
        UseTheme([&](Theme& t) { SetField(t, "_distantObjectConfigs", std::vector{towers, unspaced}); });
        // Read before the controller exists, so the check below does not rely on what the pool
        // starts with.
        const int untouched = PoolManager::GetPrefabPool(unspaced.Prefabs()[0])->preloadAmount;
        CapturedConsole console;
        // The call is made for its effect alone: it brings the controller into being, and the step
        // lets it prepare the pools.
        DistantEnvironmentController::Instance();
        scene.Step();

        // 1260 units hold 1260 / 400 = 3.15 spacings, which is cut down to 3 copies.
        EXPECT_EQ(PoolManager::GetPrefabPool(towers.Prefabs()[0])->preloadAmount, 3);
        // A spacing of 0 would ask for endless copies.
        EXPECT_EQ(PoolManager::GetPrefabPool(unspaced.Prefabs()[0])->preloadAmount, untouched);
        EXPECT_EQ(console.CountOf("'Cranes' needs a spacing above 0"), 1);
    });
}

TEST(DistantObjectSpawner, DrawsFarObjectsNearerAndSmallerByTheSameFactor) {
    EXPECT_FLOAT_EQ(DistantObjectSpawner::ProjectionFactor(250), 1);
    // An offset to the left is negative, yet the factor stays positive. At 2.25 an object is drawn
    // at 1 / 2.25 of its size, whereas 250 gives 1 and changes nothing.
    EXPECT_FLOAT_EQ(DistantObjectSpawner::ProjectionFactor(-1500), 2.25f);
}

}  // namespace
}  // namespace zemlin
