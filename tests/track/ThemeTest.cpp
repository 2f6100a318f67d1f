/*
 * Checks how a theme replaces generic templates and materials with its own, and how the managers
 * carry its look into shader values, camera, pools and models. The tests build a theme in memory
 * with MakeTheme or load a shipped one, hand it to a ThemeManager and step the scene, since a
 * newly set theme takes effect on a frame and not at the call. Shader values, pools and the
 * serving manager are shared by the whole process, so tests that write them mostly run in a fresh
 * one. The model and swap tests keep their common theme in a fixture.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/SceneObject.h"
#include "foundation/application/Layers.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/pools/PrefabPool.h"
#include "run/camera/CharacterCamera.h"
#include "run/camera/MainCamera.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/objects/placeholders/PlaceholderPrefab.h"
#include "track/theme/LogicAssetsManager.h"
#include "track/theme/PerformanceLevelModelSwap.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"
#include "track/theme/scenery/CameraCulling.h"
#include "ui/UIScreenEvents.h"

namespace zemlin {
namespace {

using Level = DeviceInfo::PerformanceLevel;

/// The engine with the phone beside it, whose performance level themes read.
class ThemeScene : public TestScene {
public:
    // The body runs after the base scene is up and before a test can make its first theme.
    ThemeScene() { DeviceStandIn::Install(); }
};

Ref<SceneObject> Template(const char* name) {
    return &Scene::CreateTemplate(name);
}

Ref<Material> MaterialNamed(const char* name) {
    const Ref<Material> material = Asset::Create<Material>();
    material->SetName(name);
    return material;
}

/// A theme made as content would make it: fields first, then handed to the engine.
template <class Fill>
Ref<Theme> MakeTheme(const Fill& fill) {
    // The theme is a bare new object until Adopt takes it over, and the Ref is made only after
    // that. The fill function should therefore just write fields and not ask the theme for
    // anything.
    auto* theme = new Theme();
    theme->SetName("Harbour");
    fill(*theme);
    Asset::Adopt(*theme);
    return theme;
}

TEST(Theme, MapsGenericTemplatesToItsOwnAndFallsBackToTheGenericWhereItsOwnIsMissing) {
    ThemeScene scene;
    const auto bush = Template("Bush");
    const auto harbourBush = Template("HarbourBush");
    const auto lamp = Template("Lamp");
    const auto crate = Template("Crate");
    const Ref<Theme> theme = MakeTheme([&](Theme& t) {
        // Three kinds of mapping are covered: a complete pair, a pair without the theme's side,
        // and a group with no pairs.
        SetField(t, "_prefabMappingsGeneric",
                 std::vector<GenericAndThemePrefabGroup>{
                     {"Scenery", {{bush, harbourBush}, {lamp, nullptr}}},
                     {"Empty", {}},
                 });
    });
    // Opened after the theme is made, so that only messages from the lookups below are counted.
    CapturedConsole console;

    // The first half of the pair says whether a mapping was found, the second half is the theme's
    // own template.
    EXPECT_EQ(theme->TryGetThemePrefabFromGeneric(bush), std::pair(true, harbourBush));
    EXPECT_TRUE(harbourBush->Get<PlaceholderPrefab>()) << "A theme's template gets its lists.";
    // The crate stands in no group, so the answer is false together with a null template.
    EXPECT_EQ(theme->TryGetThemePrefabFromGeneric(crate), std::pair(false, Ref<SceneObject>()));
    EXPECT_EQ(theme->TryGetSynchronizedThemeAssetFromGeneric(bush), std::pair(true, harbourBush));
    // A mapping with only one side is no mapping at all, so the lamp spawns as itself through the caller.
    EXPECT_EQ(theme->TryGetThemePrefabFromGeneric(lamp), std::pair(false, Ref<SceneObject>()));
    EXPECT_EQ(console.CountOf("theme specific missing"), 0);
}

TEST(Theme, ReplacesHighEndMaterialsOnlyBelowHighAndOnlyWhereTheGroupHasOne) {
    ThemeScene scene;
    const auto water = MaterialNamed("Water");
    const auto waterMedium = MaterialNamed("WaterMedium");
    const auto waterLow = MaterialNamed("WaterLow");
    const auto glass = MaterialNamed("Glass");
    const auto glassLow = MaterialNamed("GlassLow");
    const Ref<Theme> theme = MakeTheme([&](Theme& t) {
        SetField(t, "_devicePerformanceRelativeMaterials",
                 std::vector<MaterialGroup>{
                     {"Water", water, waterMedium, waterLow},
                     {"Glass", glass, nullptr, glassLow},
                 });
    });
    // At Medium the glass has no material of its own, and the one for Low does not step in: the
    // answer is that there is no replacement.
    const struct {
        Level level;
        Ref<Material> water, glass;
    } cases[] = {
        {Level::High, nullptr, nullptr},
        {Level::Medium, waterMedium, nullptr},
        {Level::Low, waterLow, glassLow},
    };
    for (const auto& [level, cheaperWater, cheaperGlass] : cases) {
        // The same theme is set up again for each row, so the level before must leave nothing
        // behind: after Medium, the water has to answer with WaterLow.
        theme->Initialize(level);
        // The double negation turns the Ref into a bool, so a row with a null material expects
        // false and null, and any other row expects true and that material.
        EXPECT_EQ(theme->TryGetDevicePerformanceRelativeMaterial(water), std::pair(!!cheaperWater, cheaperWater))
            << ToText(level);
        EXPECT_EQ(theme->TryGetDevicePerformanceRelativeMaterial(glass), std::pair(!!cheaperGlass, cheaperGlass))
            << ToText(level);
    }
}

TEST(Theme, PreloadsTheAmountsOfEveryLevelThatTheDeviceMeets) {
    const struct {
        Level level;
        int amount;
    } cases[] = {{Level::Low, 2}, {Level::Medium, 5}, {Level::High, 9}};
    // The amounts of the levels add up: Low preloads 2, Medium 2 + 3 = 5 and High 2 + 3 + 4 = 9.
    for (const auto& [level, amount] : cases) {
        // Pools are reached through static calls, so a fresh process keeps the amounts of one
        // level out of the next.
        InFreshProcess([&] {
            ThemeScene scene;
            const auto crane = Template("Crane");
            const auto unused = Template("Unused");
            const auto bench = Template("Bench");
            const auto harbourBench = Template("HarbourBench");
            // This amount sits on the generic bench but has to arrive at the pool of the
            // HarbourBench that replaces it, which is checked below.
            SetField(*bench->Add<PreloadSetting>(), "_preloadAmount", 7);
            ThemePreloadSetting setting(&crane->Node());
            setting.SetPreloadAmount(Level::Low, 2);
            setting.SetPreloadAmount(Level::Medium, 3);
            setting.SetPreloadAmount(Level::High, 4);
            const Ref<Theme> theme = MakeTheme([&](Theme& t) {
                SetField(t, "_themePreloadSettings",
                         std::vector<ThemePreloadSetting>{setting, ThemePreloadSetting(&unused->Node())});
                SetField(t, "_prefabMappingsGeneric",
                         std::vector<GenericAndThemePrefabGroup>{{"Benches", {{bench, harbourBench}}}});
            });
            // Read before the preloading, so that the check compares with whatever a new pool
            // starts with and not with a fixed number. A setting without amounts must leave it
            // alone.
            const int untouched = PoolManager::GetPrefabPool(&unused->Node())->preloadAmount;

            theme->PrepoolPrefabs(level);

            EXPECT_EQ(PoolManager::GetPrefabPool(&crane->Node())->preloadAmount, amount) << ToText(level);
            EXPECT_EQ(PoolManager::GetPrefabPool(&harbourBench->Node())->preloadAmount, 7);
            EXPECT_EQ(PoolManager::GetPrefabPool(&unused->Node())->preloadAmount, untouched);
        });
    }
}

TEST(ThemePreloadSetting, LogsEachAmountThatIsSetWithItsLevelAndTemplate) {
    ThemeScene scene;
    CapturedConsole console;
    ThemePreloadSetting setting(&Template("Crane")->Node());
    setting.SetPreloadAmount(Level::Medium, 3);
    EXPECT_EQ(setting.GetPreloadAmount(Level::Medium), 3);
    // A level that was not set reads as 0; setting Medium does not spill over into High.
    EXPECT_EQ(setting.GetPreloadAmount(Level::High), 0);
    EXPECT_EQ(console.CountOf("Medium : 3 : Crane"), 1);
}

TEST(Theme, MeasuresTheClosestLayerFromItsOffsetAndIndex) {
    ThemeScene scene;
    // Without layers the answer is the plain 1000 that the layered case below adds to its own
    // offset.
    EXPECT_EQ(MakeTheme([](Theme&) {})->GetCameraDistanceToClosestBackgroundLayer(), 1000);
    const Ref<Theme> layered = MakeTheme([](Theme& t) {
        Background background;
        background.LayerSpacing = 5;
        background.Layers.resize(3);
        // The closest layer is the one with the highest index, not the one with the smallest
        // result. Layers 1 and 2 share index 4, and the first of them counts, giving 1010; the
        // other would give 90 - 20 + 1000 = 1070.
        background.Layers[0].LayerIndex = 2;
        background.Layers[1].LayerIndex = 4;
        background.Layers[2].LayerIndex = 4;
        SetField(background.Layers[1], "_offsetFromLayerDefault", Vec3(0, 0, 30));
        SetField(background.Layers[2], "_offsetFromLayerDefault", Vec3(0, 0, 90));
        SetField(t, "_background", background);
    });
    // The first of the closest: 30 - 5 * 4 + 1000.
    EXPECT_EQ(layered->GetCameraDistanceToClosestBackgroundLayer(), 1010);
}

// Reads plain numbers only; vectors and colours have getters of their own.
float Global(const char* name) {
    return ShaderValues::Globals().GetNumber(name);
}

TEST(ThemeManager, WritesTheThemesFogAndSkyIntoTheGlobalShaderValues) {
    InFreshProcess([] {
        ThemeScene scene;
        // Only colours are set here. The distances, the bend and the gradient positions expected
        // below are what a theme and a background start with.
        const Ref<Theme> theme = MakeTheme([](Theme& t) {
            Background background;
            background.GradientTopColor = Color(0.1f, 0.2f, 0.3f, 1);
            background.GradientBottomColor = Color(0.9f, 0.8f, 0.7f, 1);
            SetField(t, "_background", background);
            SetField(t, "_fogColor", Color(0.5f, 0.6f, 0.7f, 1));
        });
        const auto manager = scene.Add<ThemeManager>();
        manager->SetTheme(theme);
        // The values are written on this step, not by SetTheme.
        scene.Step();

        const Vec4 distort = ShaderValues::Globals().GetVector("_Distort");
        EXPECT_EQ(distort, Vec4(-0.0005f, -0.0003f, 0, 0));
        // The bend is also written as a number of its own, equal to the x of _Distort.
        EXPECT_EQ(Global("_BendX"), -0.0005f);
        EXPECT_EQ(ShaderValues::Globals().GetColor("_BackgroundGradientTopColor"), Color(0.1f, 0.2f, 0.3f, 1));
        EXPECT_EQ(ShaderValues::Globals().GetColor("_BackgroundGradientBottomColor"), Color(0.9f, 0.8f, 0.7f, 1));
        EXPECT_EQ(Global("_BackgroundGradientTop"), 1);
        EXPECT_EQ(Global("_BackgroundGradientBottom"), 0.5f);
        EXPECT_EQ(ShaderValues::Globals().GetColor("_FogColor"), Color(0.5f, 0.6f, 0.7f, 1));
        EXPECT_EQ(Global("_FogStartDistance"), 700);
        EXPECT_EQ(Global("_FogEndDistance"), 300);
        EXPECT_EQ(Global("_BackgroundStartDistance"), 1000);
        // One divided by end minus start: 1 / (300 - 700) = -0.0025. It is negative because this
        // fog starts farther away than it ends.
        EXPECT_FLOAT_EQ(Global("_FogTransitionLengthReciprocal"), -0.0025f);
        // Here the span runs from the fog's end at 300 to the background's start at 1000, which is
        // 700.
        EXPECT_FLOAT_EQ(Global("_BackgroundToFogTransitionLengthReciprocal"), 1.0f / 700);
        EXPECT_EQ(Global("_DistantFogTransitionLengthReciprocal"), 0) << "Equal distances give 0, not infinity.";
        EXPECT_FLOAT_EQ(Global("_DistantBackgroundToFogTransitionLengthReciprocal"), 1.0f / 650);

        // Only the sign of y changes, and the new value is there at once, without a step in
        // between.
        manager->SetDistortionYFlipped(true);
        EXPECT_EQ(ShaderValues::Globals().GetVector("_Distort"), Vec4(-0.0005f, 0.0003f, 0, 0));
    });
}

TEST(ThemeManager, AppliesANewlyAssignedThemeOnTheNextFrameAndAnnouncesOnlyTheFirst) {
    InFreshProcess([] {
        ThemeScene scene;
        const auto foggy = MakeTheme([](Theme& t) { SetField(t, "_fogStartDistance", 400.0f); });
        const auto clear = MakeTheme([](Theme& t) { SetField(t, "_fogStartDistance", 900.0f); });
        SceneObject& holder = Scene::Create("Themes");
        // The holder stays inactive until the theme is set and the recorder listens; otherwise the
        // single announcement could pass unheard.
        holder.SetActive(false);
        const auto manager = holder.Add<ThemeManager>();
        manager->SetTheme(foggy);
        auto announced = scene.Record(manager->ThemeChanged);
        holder.SetActive(true);
        scene.Step();
        EXPECT_EQ(ThemeManager::Instance(), manager);
        EXPECT_EQ(Global("_FogStartDistance"), 400);
        ASSERT_EQ(announced.Count(), 1);
        // The event carries the theme that was applied, not merely the news that something
        // changed.
        EXPECT_EQ(std::get<0>(announced.Raises()[0]), foggy);

        manager->SetTheme(clear);
        // Right after the assignment the old value must still stand; the new one arrives with the
        // next step.
        EXPECT_EQ(Global("_FogStartDistance"), 400);
        scene.Step();
        EXPECT_EQ(Global("_FogStartDistance"), 900);
        // The second theme did reach the shaders, but the count stays at 1, so listeners cannot
        // rely on this event for later changes.
        EXPECT_EQ(announced.Count(), 1);
    });
}

TEST(ThemeManager, TheNewestManagerServesUntilItIsDestroyedAndRewritesTheShadersOnResume) {
    InFreshProcess([] {
        ThemeScene scene;
        CapturedConsole console;
        // The first manager gets an object of its own, so destroying the owner of the second one
        // below leaves it in place.
        scene.Add<ThemeManager>();
        const auto second = scene.Add<ThemeManager>();
        EXPECT_EQ(console.CountOf("Instatiated multiple ThemeManagers!"), 1);
        // The later manager takes over from the earlier one, and the message is logged once, for
        // the second.
        EXPECT_EQ(ThemeManager::Instance(), second);

        second->SetTheme(MakeTheme([](Theme& t) { SetField(t, "_fogStartDistance", 400.0f); }));
        scene.Step();
        // Overwrites the value by hand, so that reading 400 afterwards can only come from the
        // resume event and not from the step before it.
        ShaderValues::Globals().SetNumber("_FogStartDistance", 0);
        UIScreenEvents::OnApplicationResumed.Raise();
        EXPECT_EQ(Global("_FogStartDistance"), 400) << "Coming back to the foreground writes the values again.";

        Destroy(&second->Owner());
        // The scene is stepped after Destroy, so that the removal has taken place before the
        // instance is read.
        scene.Step();
        EXPECT_FALSE(ThemeManager::Instance()) << "The game is closing, though the older manager is still there.";
    });
}

TEST(ThemeManager, GivesTheSkyTheCameraAndTheGlowTheThemesLook) {
    InFreshProcess([] {
        ThemeScene scene;
        const auto sky = MaterialNamed("Dusk");
        const auto glow = MaterialNamed("Glow");
        const Ref<Theme> theme = MakeTheme([&](Theme& t) {
            Background background;
            background.SkyBoxMaterial = sky;
            background.GradientBottomColor = Color(0.2f, 0.4f, 0.6f, 1);
            SetField(t, "_background", background);
            SetField(t, "_glowGold", glow);
            SetField(t, "_glowGoldColor", Color(1, 0.8f, 0, 1));
            SetField(t, "_glowGoldFalloff", 350.0f);
        });
        SceneObject& eye = Scene::Create("Camera");
        // The camera, its culling and the main camera component share one object, which carries
        // the MainCamera tag.
        eye.SetTag("MainCamera");
        const auto camera = eye.Add<Camera>();
        const auto culling = eye.Add<CameraCulling>();
        SceneObject& plane = Scene::Create("SkyPlane");
        // The plane starts without a material, so the sky found on it later must have come from
        // the theme.
        const auto planeRenderer = plane.Add<MeshRenderer>();
        // The follow camera finds its main camera as it starts.
        SetField(*eye.Add<MainCamera>(), "_skyPlaneTransform", Ref<Transform>(&plane.Node()));
        eye.Add<CharacterCamera>();
        scene.Add<ThemeManager>()->SetTheme(theme);
        // One step has to start the cameras and apply the theme, down to the sky plane, the clear
        // colour and the glow.
        scene.Step();

        EXPECT_EQ(planeRenderer->SharedMaterial(), sky);
        EXPECT_EQ(camera->BackgroundColor(), Color(0.2f, 0.4f, 0.6f, 1));
        EXPECT_EQ(glow->GetColor("_MainColor"), Color(1, 0.8f, 0, 1));
        EXPECT_EQ(glow->GetNumber("_Falloff"), 350);
        // A negative number means that there is no such layer, so this is checked before the
        // number is used as an index.
        const int effects = Layers::FindLayer("TransparentFX");
        ASSERT_GE(effects, 0);
        // The falloff of the glow, 350, is also the distance at which the camera stops drawing
        // this layer.
        EXPECT_EQ(culling->Distances()[static_cast<std::size_t>(effects)], 350);
        EXPECT_EQ(culling->Distances()[0], 0) << "Other layers reach the far plane.";
    });
}

// The pickups are the same templates in every theme: whichever theme is shown, their halos wear its gold.
TEST(ThemeManager, TintsTheHalosOfThePickupsInEachShippedTheme) {
    for (const char* shipped : {"Themes/Zemlin", "Themes/Saltmere"}) {
        // The templates are shared, so a second theme in the same process would meet pickups that
        // the first had already tinted.
        InFreshProcess([&] {
            ThemeScene scene;
            DeviceStandIn::Install();
            const Ref<Theme> theme = Resources::Load<Theme>(shipped);
            ASSERT_TRUE(theme) << shipped;
            scene.Add<ThemeManager>()->SetTheme(theme);
            scene.Step();
            for (const char* pickup : {"Prefabs/Pickups/JetPack", "Prefabs/Pickups/Key"}) {
                // This is the template itself, not a spawned copy: the theme has to change what
                // later copies are made from.
                const Ref<SceneObject> look = Resources::Load<SceneObject>(pickup);
                ASSERT_TRUE(look) << pickup;
                const Ref<Transform> halo = look->Node().Find("Glow");
                ASSERT_TRUE(halo) << pickup;
                const Ref<Material> material = halo->Owner().Get<MeshRenderer>()->SharedMaterial();
                // The halo must wear the theme's own material, not a look-alike, and the colour
                // must have been written into that material.
                EXPECT_EQ(material, theme->GlowGoldMaterial()) << shipped << " " << pickup;
                EXPECT_EQ(material->GetColor("_MainColor"), theme->GlowGoldColor()) << shipped << " " << pickup;
            }
        });
    }
}

/// A theme with three variations of station models, and fillers in a route category of their own.
class Models : public testing::Test {
protected:
    Models() {
        for (const char* name : {"S1", "S2", "S3"}) {
            EnvironmentSegmentSequence sequence;
            // Each variation fills just two places, the left side of the start and the joint of
            // the middle, so a lookup in the wrong place returns nothing instead of a model that
            // looks right.
            sequence.Start.Left = &Template(name)->Node();
            sequence.Mid.Joint = &Template((std::string(name) + "Mid").c_str())->Node();
            station.SequenceVariations.push_back(sequence);
        }
        station.Environment = EnvironmentKind::Station;
        // The fillers have one blank variation and belong to the Skatepark category alone, so that
        // a search under Default must not find them.
        EnvironmentModelAssets fillers{"Fillers", EnvironmentKind::FillersLow, {{}}};
        const Ref<Theme> theme = MakeTheme([&](Theme& t) {
            // The theme is given a copy of station, so its variations have to be complete by this
            // point.
            SetField(t, "_routeEnvironmentModelAssets",
                     std::vector<RouteEnvironmentModelAssets>{{RouteCategory::Default, {station}},
                                                              {RouteCategory::Skatepark, {fillers}}});
        });
        manager->SetTheme(theme);
    }

    // Members are set up in this order, before the constructor's body: the scene must come before
    // the manager that is added to it.
    ThemeScene scene;
    Ref<ThemeManager> manager = scene.Add<ThemeManager>();
    EnvironmentModelAssets station;
};

TEST_F(Models, PickTheModelOfTheVariationSequenceAndSide) {
    const auto& variations = station.SequenceVariations;
    // Three station variations are counted, while the fillers count as 0 because they are listed
    // under another category.
    EXPECT_EQ(manager->GetEnvironmentModelVariationCount(RouteCategory::Default, EnvironmentKind::Station), 3);
    EXPECT_EQ(manager->GetEnvironmentModelVariationCount(RouteCategory::Default, EnvironmentKind::FillersLow), 0);
    // Variations are numbered from 1, so asking for number 2 gives the entry at index 1.
    EXPECT_EQ(manager->GetEnvironmentSegmentModel(RouteCategory::Default, EnvironmentKind::Station,
                                                  EnvironmentSequence::Start, EnvironmentSide::Left, 2),
              variations[1].Start.Left);
    // Without a side, the lookup gives the joint model of the middle piece.
    EXPECT_EQ(manager->GetEnvironmentSegmentModel(RouteCategory::Default, EnvironmentKind::Station,
                                                  EnvironmentSequence::Mid, EnvironmentSide::None, 1),
              variations[0].Mid.Joint);
    // No sequence means no model, even though the side and the variation are valid.
    EXPECT_FALSE(manager->GetEnvironmentSegmentModel(RouteCategory::Default, EnvironmentKind::Station,
                                                     EnvironmentSequence::None, EnvironmentSide::Left, 1));
    EXPECT_FALSE(manager->GetEnvironmentSegmentModel(RouteCategory::Default, EnvironmentKind::FillersLow,
                                                     EnvironmentSequence::Mid, EnvironmentSide::Left, 1))
        << "Only the first route entry of a category is searched.";
}

TEST_F(Models, UseTheLastVariationWhenAskedForMoreThanThereAre) {
    CapturedConsole console;
    // Asking for number 5 of 3 is answered with number 3, at index 2, and the message names both
    // numbers.
    EXPECT_EQ(manager->GetEnvironmentSegmentModel(RouteCategory::Default, EnvironmentKind::Station,
                                                  EnvironmentSequence::Start, EnvironmentSide::Left, 5),
              station.SequenceVariations[2].Start.Left);
    EXPECT_EQ(console.CountOf("Models for Station do not have 5 variations! Use last variation 3"), 1);
}

TEST(ThemeManager, SharesOneVariationAcrossSegmentsOnlyForEpicScenery) {
    // These types may change variation from one segment to the next; Epic must keep the same one
    // throughout.
    for (const EnvironmentType type : {EnvironmentType::Fillers, EnvironmentType::Tube, EnvironmentType::Station,
                                       EnvironmentType::Gates, EnvironmentType::Empty}) {
        EXPECT_FALSE(ThemeManager::NeedSameVariationForAllSegments(type)) << ToText(type);
    }
    EXPECT_TRUE(ThemeManager::NeedSameVariationForAllSegments(EnvironmentType::Epic));
}

TEST(LogicAssetsManager, HasLogicOnlyForTubesPillarsAndStations) {
    // None has a row too: a segment without a type counts as having no logic.
    const struct {
        EnvironmentType type;
        bool hasLogic;
    } cases[] = {
        {EnvironmentType::Tube, true},     {EnvironmentType::Pillars, true}, {EnvironmentType::Station, true},
        {EnvironmentType::Fillers, false}, {EnvironmentType::Gates, false},  {EnvironmentType::Epic, false},
        {EnvironmentType::Empty, false},   {EnvironmentType::None, false},
    };
    for (const auto& [type, hasLogic] : cases) {
        EXPECT_EQ(LogicAssetsManager::HasEnvironmentSegmentLogic(type), hasLogic) << ToText(type);
    }
}

TEST(LogicAssetsManager, SpawnsThePieceOfTheSequenceFromItsPoolAndNothingWithoutLogic) {
    ThemeScene scene;
    const auto manager = LogicAssetsManager::Instance();
    const auto tubeStart = Template("TubeStart");
    // Only the start of the tube gets a template. The middle stays unset, so that both outcomes
    // can be seen for a type that does have logic.
    manager->environment.tube.Start = &tubeStart->Node();
    CapturedConsole console;

    const Ref<Transform> piece =
        manager->SpawnEnvironmentSegmentLogic(EnvironmentType::Tube, EnvironmentSequence::Start);
    ASSERT_TRUE(piece);
    // Instance data is what the pool manager keeps for its own pieces, so finding it shows that
    // the piece was spawned through a pool.
    EXPECT_TRUE(PoolManager::GetInstanceData(piece));
    // A tube without a middle template gives nothing, just as a type without logic does. Only the
    // latter logs the message counted below.
    EXPECT_FALSE(manager->SpawnEnvironmentSegmentLogic(EnvironmentType::Tube, EnvironmentSequence::Mid));
    EXPECT_FALSE(manager->SpawnEnvironmentSegmentLogic(EnvironmentType::Fillers, EnvironmentSequence::Start));
    EXPECT_EQ(console.CountOf("No logic defined for environment type Fillers"), 1);
    EXPECT_EQ(manager->Node().Parent()->Owner().Name(), "Managers");
    // The obstacle lists were not touched by this test, so these two lines check what they hold
    // from the start.
    EXPECT_EQ(manager->obstacles.blockerObstacles[1].Type, BlockerObstacleType::BlockerRoll);
    EXPECT_EQ(manager->obstacles.environmentObstaclesExtended.size(), 1u);
}

/// A model whose theme has a cheaper water for devices below High.
class ModelSwap : public testing::Test {
protected:
    ModelSwap() {
        theme = MakeTheme([&](Theme& t) {
            SetField(t, "_devicePerformanceRelativeMaterials",
                     std::vector<MaterialGroup>{{"Water", water, waterCheap, waterCheap}});
        });
        // The swap component is never handed a theme, so it has to reach this one through the
        // manager.
        scene.Add<ThemeManager>()->SetTheme(theme);
        SceneObject& object = Scene::Create("Quay");
        // Kept inactive so that the component does not start by itself. It swaps only once, and
        // that one time belongs to the test.
        object.SetActive(false);
        renderer = object.Add<MeshRenderer>();
        renderer->SetSharedMesh(fullMesh);
        renderer->SetSharedMaterials({water, stone});
        swap = object.Add<PerformanceLevelModelSwap>();
        // Medium alone has a variant, with another mesh and a single material. High and Low have
        // to fall back on what the renderer already wears.
        swap->performanceLevelModel.MediumPerformance = {mediumMesh, {stone}};
    }

    ThemeScene scene;
    // Materials and meshes are made before the constructor's body runs, which puts them into the
    // theme and onto the renderer.
    Ref<Material> water = MaterialNamed("Water");
    Ref<Material> waterCheap = MaterialNamed("WaterCheap");
    Ref<Material> stone = MaterialNamed("Stone");
    Ref<Mesh> fullMesh = Mesh::Create();
    Ref<Mesh> mediumMesh = Mesh::Create();
    Ref<Theme> theme;
    Ref<MeshRenderer> renderer;
    Ref<PerformanceLevelModelSwap> swap;
};

TEST_F(ModelSwap, TakesTheVariantOfTheLevelElseTheThemesCheaperMaterialsBelowHigh) {
    const struct {
        Level level;
        Ref<Mesh> mesh;
        std::vector<Ref<Material>> materials;
    } cases[] = {
        {Level::High, fullMesh, {water, stone}},
        {Level::Medium, mediumMesh, {stone}},
        {Level::Low, fullMesh, {waterCheap, stone}},
    };
    for (const auto& [level, mesh, materials] : cases) {
        // Since a component swaps just once, each level needs the fixture in its untouched state,
        // which a fresh process gives it.
        InFreshProcess([&] {
            // The theme has to be set up for the level first, because its cheaper materials are
            // chosen here and only looked up by the swap.
            theme->Initialize(level);
            swap->SwapMaterialsFor(level);
            EXPECT_EQ(renderer->SharedMesh(), mesh) << ToText(level);
            EXPECT_EQ(renderer->SharedMaterials(), materials) << ToText(level);
        });
    }
}

TEST_F(ModelSwap, SwapsOnlyOnce) {
    theme->Initialize(Level::Low);
    swap->SwapMaterialsFor(Level::Low);
    // Puts the full water back on purpose: a second swap would turn it into WaterCheap again and
    // give itself away.
    renderer->SetSharedMaterials({water});
    swap->SwapMaterialsFor(Level::Low);
    // The call without a level is held to the same rule, so neither way in may swap a second time.
    swap->SwapMaterials();
    EXPECT_EQ(renderer->SharedMaterials(), std::vector<Ref<Material>>{water});
}

}  // namespace
}  // namespace zemlin
