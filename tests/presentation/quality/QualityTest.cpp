/*
 * Checks which quality features the platform allows, how a quality type picks an engine level by
 * name, and how the stored demo video setting is read. The tests work on state that the process
 * shares: the platform in `SystemFacts`, the device, the singletons and the preferences. The two
 * tests that change the platform therefore run inside `InFreshProcess`. Setup comes before the
 * call that acts on it: the platform before the manager is asked for, and a component's fields
 * before its object is activated.
 */
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "engine/platform/SystemFacts.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/Authoring.h"
#include "presentation/quality/DemoVideoModeManager.h"
#include "presentation/quality/QualityEnabler.h"
#include "presentation/quality/QualityManager.h"
#include "presentation/quality/QualitySettingsManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// Every device that the game knows is rated `High` unless told otherwise, so the feature follows the platform here.
TEST(QualityManager, AsksThePlatformAboutEveryFeatureButNone) {
    // The error count is read after both questions. On Linux the two together may log the line
    // once, so asking for `None` must not add a second error of its own.
    const struct {
        PlatformKind platform;
        bool environmentFx;
        int errors;
    } cases[] = {
        {PlatformKind::Android, true, 0},
        {PlatformKind::iOS, true, 0},
        {PlatformKind::WindowsEditor, true, 0},
        {PlatformKind::Linux, false, 1},
    };
    for (const auto& [platform, environmentFx, errors] : cases) {
        InFreshProcess([&] {
            // Platform and device are in place before the first `Instance()`, so the manager finds
            // this case's values however early it reads them.
            SystemFacts::Current().platform = platform;
            DeviceStandIn::Install();
            CapturedConsole console;
            TestScene scene;
            const Ref<QualityManager> manager = QualityManager::Instance();
            EXPECT_TRUE(manager->IsSupported(QualityFeature::None));
            EXPECT_EQ(manager->IsSupported(QualityFeature::EnvironmentFX), environmentFx) << ToText(platform);
            EXPECT_EQ(console.CountOf("Undefined platform quality settings for"), errors);
        });
    }
}

TEST(QualityEnabler, SwitchesItsObjectOffWhereItsFeatureIsNotDrawn) {
    InFreshProcess([] {
        SystemFacts::Current().platform = PlatformKind::Linux;
        CapturedConsole console;
        TestScene scene;
        SceneObject& snow = Scene::Create("Snow");
        // The object is inactive while the enabler is added and given its feature. Otherwise the
        // enabler could be enabled with its default feature, before `SetField` runs.
        snow.SetActive(false);
        const auto enabler = snow.Add<QualityEnabler>();
        SetField(*enabler, "_feature", QualityFeature::EnvironmentFX);
        snow.SetActive(true);
        // No step has run yet, so the enabler must have switched the object off within
        // `SetActive(true)` itself.
        EXPECT_FALSE(snow.ActiveSelf());
        scene.Step(3);
        EXPECT_FALSE(snow.ActiveSelf()) << "It stays off until something else switches it on.";
    });
}

TEST(QualityEnabler, GrowsThePrewarmedFeaturesParticlesEachTimeItIsEnabled) {
    DeviceStandIn::Install();
    TestScene scene;
    SetField(*QualityManager::Instance(), "_prewarmParticleSystems", std::vector{QualityFeature::EnvironmentFX});
    SceneObject& snow = Scene::Create("Snow");
    snow.SetActive(false);
    SceneObject& flakes = snow.AddChild("Flakes");
    // The child is switched off on its own account, so activating its parent does not start it.
    // The particles counted below must come from the prewarming.
    flakes.SetActive(false);
    const auto emitter = flakes.Add<ParticleEmitter>();
    emitter->Settings().rate = 50;
    // Each particle lives 5 seconds, longer than the 2 seconds simulated, so none has died when
    // they are counted: 50 a second for 2 seconds gives 100.
    emitter->Settings().lifetime = {5, 5};
    emitter->Settings().duration = 2;
    const auto enabler = snow.Add<QualityEnabler>();
    SetField(*enabler, "_feature", QualityFeature::EnvironmentFX);
    snow.SetActive(true);
    EXPECT_NEAR(static_cast<float>(emitter->Particles().size()), 100, 2) << "Two seconds' worth, inactive as it is.";
}

TEST(QualitySettingsManager, SelectsTheLevelOfEachTypeByName) {
    TestScene scene;
    const Ref<QualitySettingsManager> manager = QualitySettingsManager::Instance();
    auto changes = scene.Record(manager->OnQualityTypeChanged);
    manager->SetQualityType(QualityType::DemoVideoMode);
    // `Level()` is an index into `Names()`, so the test compares the name behind it and does not
    // depend on the order of the levels.
    EXPECT_EQ(QualitySettings::Names()[static_cast<std::size_t>(QualitySettings::Level())], "Demo Video Mode");
    manager->SetQualityType(QualityType::Default);
    EXPECT_EQ(QualitySettings::Names()[static_cast<std::size_t>(QualitySettings::Level())], "Good");
    EXPECT_EQ(changes.Count(), 2);
    // An unknown name gives -1, which can't be mistaken for a level, since 0 is a valid index.
    EXPECT_EQ(QualitySettingsManager::GetQualityLevelIntFromName("Ultra"), -1);
}

TEST(QualitySettingsManager, AnUnknownLevelIsLoggedAndTheTypeStillAnnounced) {
    TestScene scene;
    CapturedConsole console;
    const Ref<QualitySettingsManager> manager = QualitySettingsManager::Instance();
    auto changes = scene.Record(manager->OnQualityTypeChanged);
    const int before = QualitySettings::Level();
    manager->SetQualityLevel("Ultra");
    EXPECT_EQ(QualitySettings::Level(), before);
    EXPECT_EQ(console.CountOf("No qualityLevelInt available for qualityLevelName: Ultra"), 1);
    manager->SetQualityType(static_cast<QualityType>(9));
    // The count covers both calls above: the one announcement belongs to the type, and the level
    // refused by name adds none.
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(QualitySettings::Level(), before);
}

TEST(DemoVideoModeManager, OnlyAStoredOneCountsAndARunningGameCannotChangeIt) {
    TestScene scene;
    // The value 2 shows that the setting is compared with 1 and not merely tested for being other
    // than zero.
    for (const auto& [stored, enabled] : {std::pair{0, false}, {1, true}, {2, false}}) {
        Preferences::SetInteger(DemoVideoModeManager::DEMO_VIDEO_MODE_IS_ENABLED, stored);
        EXPECT_EQ(DemoVideoModeManager::IsEnabled(), enabled) << stored;
    }
    Preferences::SetInteger(DemoVideoModeManager::DEMO_VIDEO_MODE_IS_ENABLED, 0);
    scene.Step();
    CapturedConsole console;
    DemoVideoModeManager::SetIsEnabled(true);
    EXPECT_FALSE(DemoVideoModeManager::IsEnabled());
    EXPECT_EQ(console.CountOf("Demo Video Mode can be toggled in edit-mode only."), 1);
}

}  // namespace
}  // namespace zemlin
