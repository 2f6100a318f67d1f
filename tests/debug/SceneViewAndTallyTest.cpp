/*
 * Tests two debugging tools that keep their state for the whole process: the manager of the scene
 * view's camera choices and the tally of spawned objects. The manager is reached through Instance,
 * and its cycling calls take effect only after SetIsEnabled(true). The tally sorts each name
 * passed to countUP into static counters, which resetCounter clears between cases.
 */
#include <gtest/gtest.h>

#include "debug/tools/SceneViewWindowManager.h"
#include "debug/tools/SpawnedObjects.h"
#include "engine/runtime/time/WallClock.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

TEST(SceneViewWindowManager, CyclesItsChoicesOnlyWhileEnabled) {
    InFreshProcess([] {
        TestScene scene;
        EXPECT_FALSE(SceneViewWindowManager::isEnabled());
        SceneViewWindowManager::EnsureExists();
        const Ref<SceneViewWindowManager> view = SceneViewWindowManager::Instance();
        EXPECT_EQ(view->Node().Parent()->Name(), "Managers");

        // Both calls are ignored while the manager is disabled, so the choices stay at Character
        // and Default.
        view->ShowNextSceneViewCameraTargetType();
        view->ShowNextSceneViewZoomType();
        EXPECT_EQ(view->SceneViewCameraTargetType(), SceneViewCameraTargetType::Character);
        EXPECT_EQ(view->SceneViewCameraZoomType(), SceneViewCameraZoomType::Default);

        view->SetIsEnabled(true);
        EXPECT_TRUE(SceneViewWindowManager::isEnabled());
        const SceneViewCameraTargetType targets[] = {SceneViewCameraTargetType::WorldOrigin,
                                                     SceneViewCameraTargetType::Character,
                                                     SceneViewCameraTargetType::WorldOrigin};
        // The cycle starts from Character and has two targets, so the third step comes back to
        // WorldOrigin and shows that it wraps round.
        for (const SceneViewCameraTargetType expected : targets) {
            view->ShowNextSceneViewCameraTargetType();
            EXPECT_EQ(view->SceneViewCameraTargetType(), expected);
        }
        view->ShowNextSceneViewZoomType();
        EXPECT_EQ(view->SceneViewCameraZoomType(), SceneViewCameraZoomType::Chase);
    });
}

TEST(SceneViewWindowManager, LooksAtTheOriginFromThePresetAngles) {
    InFreshProcess([] {
        TestScene scene;
        const Ref<SceneViewWindowManager> view = SceneViewWindowManager::Instance();
        EXPECT_EQ(view->GetSceneViewPivot(), Vec3(0));
        const Quat preset = view->GetSceneViewRotation();
        EXPECT_FLOAT_EQ(preset.x, 0.4f);
        EXPECT_FLOAT_EQ(preset.y, -0.3f);
        EXPECT_FLOAT_EQ(preset.z, 0.2f);
        EXPECT_FLOAT_EQ(preset.w, 0.81f);
        // This setter works although the manager was not enabled, unlike the cycling calls.
        view->SetSceneViewCameraZoomType(SceneViewCameraZoomType::Chase);
        const Quat chase = view->GetSceneViewRotation();
        EXPECT_FLOAT_EQ(chase.x, 0.05f);
        EXPECT_FLOAT_EQ(chase.w, 0.05f);
        EXPECT_FALSE(view->HasSceneView());
    });
}

TEST(SpawnedObjects, CountsEachNameOnItsOwnLine) {
    const struct {
        const char* name;
        int* counter;
        bool inTotal;
    } cases[] = {
        {" MysteryBox ", &SpawnedObjects::mysteryBoxCounter, true},
        {"SUPERMYSTERYBOX", &SpawnedObjects::superMysteryBoxCounter, true},
        {"superMysteryBox2", &SpawnedObjects::superMysteryBoxCounter, true},
        {"huntToken", &SpawnedObjects::huntTokenCounter, false},
        {"huntToken_gold", &SpawnedObjects::huntTokenCounter, true},
        {"Jetpack_Long", &SpawnedObjects::jetpackPickupCounter, true},
        {"coin", &SpawnedObjects::coinCounter, false},
        {"meter", &SpawnedObjects::metersCounter, false},
        {"dailyLetter", &SpawnedObjects::dailyLetterCounter, false},
        {"hoverboard", &SpawnedObjects::others, true},
    };
    // Names are matched without regard to case or surrounding spaces, and endings such as "2" or
    // "_Long" do not change the counter. The total is decided separately: "huntToken" stays out of
    // it while "huntToken_gold" is included, though both raise the same counter. "hoverboard" has
    // no counter of its own here and goes to others.
    for (const auto& [name, counter, inTotal] : cases) {
        SpawnedObjects::resetCounter();
        SpawnedObjects::countUP(name);
        EXPECT_EQ(*counter, 1) << name;
        EXPECT_EQ(SpawnedObjects::total, inTotal ? 1 : 0) << name;
        // A sum of 1 shows that the name raised no second one of these eight counters;
        // "superMysteryBox2", for example, must not count as a plain mystery box too.
        EXPECT_EQ(SpawnedObjects::mysteryBoxCounter + SpawnedObjects::superMysteryBoxCounter +
                      SpawnedObjects::huntTokenCounter + SpawnedObjects::jetpackPickupCounter +
                      SpawnedObjects::coinCounter + SpawnedObjects::metersCounter + SpawnedObjects::dailyLetterCounter +
                      SpawnedObjects::others,
                  1)
            << name;
    }
}

TEST(SpawnedObjects, TimesCountFromEightHoursAfterTheEpoch) {
    InFreshProcess([] {
        // 08:00 on the second day is 32 hours, or 115200 seconds, after the epoch. Taking off
        // eight hours, 28800 seconds, leaves 86400.
        WallClock::Set(DateTime(1970, 1, 2, 8, 0, 0, DateKind::Utc));
        SpawnedObjects::startPowerUpCount();
        EXPECT_NEAR(SpawnedObjects::startTime, 86400, 1);
        SpawnedObjects::countUP("pogo");
        // Printing also sets the pogo counter back to 0, so a caller who needs the count has to
        // read it first.
        SpawnedObjects::printInConsole();
        EXPECT_EQ(SpawnedObjects::pogoCounter, 0);
        EXPECT_NEAR(SpawnedObjects::startTime, 86400, 1);
    });
}

}  // namespace
}  // namespace zemlin
