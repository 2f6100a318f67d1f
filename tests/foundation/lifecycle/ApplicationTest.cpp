/*
 * Checks the services around a running game: relayed pause and quit events, the watch on the
 * network, insets of the screen, layers, and the fixed roots of the hierarchy. Events are recorded
 * before the state is changed, so the counts cover exactly what the test sets off. The insets are
 * tested in fresh processes, because their cases differ in platform and global hooks.
 */
#include <gtest/gtest.h>

#include "engine/app/Frame.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Console.h"
#include "foundation/GameHooks.h"
#include "foundation/application/ApplicationState.h"
#include "foundation/application/Layers.h"
#include "foundation/application/NetworkReachabilityMonitor.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/application/SafeArea.h"
#include "foundation/scene/HierarchyUtility.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

TEST(ApplicationState, RelaysPauseAndQuitAndStaysAwayAfterwards) {
    TestScene scene;
    const auto pauses = scene.Record(ApplicationState::paused());
    const auto quits = scene.Record(ApplicationState::quit());
    Frame::SetPaused(true);
    // Pausing does not take the focus away, so both states can be true together.
    EXPECT_TRUE(ApplicationState::isPaused() && ApplicationState::hasFocus());
    Frame::Quit();
    EXPECT_EQ(pauses.Count(), 1);
    EXPECT_EQ(quits.Count(), 1);
    EXPECT_TRUE(ApplicationState::isQuitting());
    // Quitting clears the paused state but raises no second pause event, as the count of 1 above
    // shows.
    EXPECT_FALSE(ApplicationState::isPaused());
}

TEST(NetworkReachabilityMonitor, NoticesAChangeWithinASecond) {
    TestScene scene;
    // Instance() makes sure that the monitor exists before the reachability changes, so it has an
    // earlier state to compare with.
    const auto changes = scene.Record(NetworkReachabilityMonitor::Instance()->OnNetworkReachabilityChanged);
    Web::SetReachability(Reachability::None);
    scene.Run(0.9s);
    EXPECT_EQ(changes.Count(), 0);
    // The long run shows that a change is reported once, not again at later checks while the
    // network stays away.
    scene.Run(3s);
    EXPECT_EQ(changes.Count(), 1);
}

TEST(SafeArea, ScalesTheDevicesInsetsToTheInterface) {
    const struct {
        PlatformKind platform;
        bool isKindle;
        std::optional<int> rootHeight;
        bool isRestricted;
        int top, bottom;
    } cases[] = {
        {PlatformKind::Android, false, 1334, true, 44, 0},        {PlatformKind::Android, true, 1334, false, 0, 0},
        {PlatformKind::iOS, false, 1334, true, 72, 56},           {PlatformKind::Linux, false, 1334, false, 0, 0},
        {PlatformKind::Android, false, std::nullopt, true, 0, 0},
    };
    for (const auto& row : cases) {
        // A process of its own keeps the hooks and any state held by SafeArea from one row out of
        // the next.
        InFreshProcess([&] {
            SystemFacts::Current().platform = row.platform;
            GameHooks::isKindleDevice = Unowned([&] { return row.isKindle; });
            GameHooks::uiRootHeight = Unowned([&] { return row.rootHeight; });
            // The insets are the top, the bottom and the screen height they refer to, and they are
            // scaled by root height / screen height and rounded. Here 80 * 1334 / 2400 = 44.5
            // gives 44. Below, 44 * 1334 / 812 = 72.3 gives 72 and 34 * 1334 / 812 = 55.9 gives
            // 56. Without a root height the area still counts as restricted, but both offsets are
            // 0.
            GameHooks::androidCutouts = [] { return ScreenInsets{80, 0, 2400}; };
            GameHooks::iosInsets = [] { return ScreenInsets{44, 34, 812}; };
            EXPECT_EQ(SafeArea::IsRestricted(), row.isRestricted);
            EXPECT_EQ(SafeArea::OFFSET_TOP(), row.top);
            EXPECT_EQ(SafeArea::OFFSET_BOTTOM(), row.bottom);
        });
    }
}

TEST(Layers, AllExistAndThoseOfTheInterfaceStayOutOfThePhysics) {
    TestScene scene;
    const Layers& layers = Layers::Instance();
    // This comes before the failed lookup below, so it judges only what setting up the layers
    // reported.
    EXPECT_EQ(Console::ErrorCount(), 0);
    EXPECT_EQ(Layers::FindLayer("3DOVERLAY"), -1);
    EXPECT_TRUE(Physics::LayersCollide(layers.Character, layers.Hit));
    EXPECT_FALSE(Physics::LayersCollide(layers.Character, layers._3DOVERLAY));

    // This body lies between the start of the ray and the ramp. The ray must pass through it,
    // because rays without a mask skip the interface's layers.
    scene.SpawnBody("", {0, 5, 0}).SetLayer(layers._2DGUI);
    SceneObject& ramp = scene.SpawnBody("", {});
    ramp.SetLayer(layers.Ramp);
    EXPECT_EQ(&Physics::CastRay({{0, 10, 0}, axis::DOWN})->collider->Owner(), &ramp);
}

TEST(HierarchyUtility, MakesEachRootOnceAndInItsPlace) {
    TestScene scene;
    Transform& child = Scene::Create("Child").Node();
    HierarchyUtility::ReparentByHierarchyPathType(child, HierarchyPathType::ManualManagers, Keep::LocalPlacement);
    EXPECT_EQ(child.Owner().Path(), "_Root/Manual/Managers/Child");
    HierarchyUtility::ReparentByHierarchyPathType(child, HierarchyPathType::DynamicManagers, Keep::LocalPlacement);
    EXPECT_EQ(child.Owner().Path(), "_Root/Dynamic/Managers/Child");
    // Manual was made first and yet is the second child, so the roots have a fixed order that does
    // not depend on which is needed first.
    EXPECT_EQ(child.Root().Child(1).Name(), "Manual");
    HierarchyUtility::ReparentByHierarchyPathType(child, HierarchyPathType::Null, Keep::LocalPlacement);
    EXPECT_FALSE(child.Parent());
    // The six are _Root, Manual, Dynamic, a Managers under each of those, and the child itself.
    // Emptied roots stay in place.
    EXPECT_EQ(Scene::ObjectCount(), 6);
}

}  // namespace
}  // namespace zemlin
