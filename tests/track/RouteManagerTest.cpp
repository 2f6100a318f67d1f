/*
 * Runs the route manager in a scene with a passive game, a runner, a floating origin and made-up
 * templates, and checks which route it treats as the main one and which as the runner's. The
 * `Routes` fixture builds that scene, and `Heard` records event data so that raises can be counted
 * and read back. A test that needs a main route calls `Reset` first, since that lays it, then
 * moves the runner or raises events by hand, stepping the scene where the manager has to react
 * over frames. The last two tests check a transition state and a log entry without the manager.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "run/PassiveGame.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/builder/Tracks.h"
#include "track/objects/CharacterCollisionTrigger.h"
#include "track/route/DefaultRoute.h"
#include "track/route/DeterministicRoute.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/RouteManager.h"
#include "track/route/RouteTransitionState.h"
#include "track/route/RouteTransitionTrigger.h"
#include "track/route/log/RoutesLogData.h"

namespace zemlin {
namespace {

/// The data of each raise of an event whose first argument is its sender.
template <class Sender, class Args>
struct Heard {
    // The handler keeps its own copy of the shared pointer, so the vector lives on if the event
    // still holds the handler after this object is gone. Raises from before the construction are
    // not counted, so it matters where a test creates its recorder.
    explicit Heard(Event<Sender&, const Args&>& event) {
        event.Add(Unowned([raises = raises](Sender& /*sender*/, const Args& args) { raises->push_back(args); }));
    }
    int Count() const { return static_cast<int>(raises->size()); }
    // `at` throws for an index outside the recorded raises, a negative one included, so a test
    // that reads too far fails instead of reading stray memory.
    const Args& operator[](int index) const { return raises->at(index); }

    Shared<std::vector<Args>> raises = MakeShared<std::vector<Args>>();
};

/// The run controller, the runner, the floating origin and a route manager with made-up route templates.
struct Routes {
    // Declared first because the initialisers below add to it: members are built in this order and
    // destroyed in reverse.
    TestScene scene;
    Ref<Game> game = AddPassiveGame();
    Ref<Character> runner = scene.Add<Character>();
    Ref<GamePositionRoot> origin = scene.Add<GamePositionRoot>();
    Ref<DefaultRoute> defaultTemplate = Scene::CreateTemplate("Default").Add<DefaultRoute>();
    Ref<DefaultRoute> benchmarkTemplate = Scene::CreateTemplate("Benchmark").Add<DefaultRoute>();
    Ref<RouteManager> manager = scene.Add<RouteManager>();

    // By now the manager is in the scene, so it gets its templates after its creation but before a
    // test's first `Reset`.
    Routes() {
        SetField(*manager, "_defaultRoute", Ref<Route>(defaultTemplate));
        SetField(*manager, "_benchmarkRoute", Ref<Route>(benchmarkTemplate));
    }
};

TEST(RouteManager, LaysOneFreshMainRouteAtEachReset) {
    Routes routes;
    auto created = Heard(routes.manager->OnRouteCreated);
    auto changed = Heard(routes.manager->OnCharacterRouteChanged);

    routes.manager->Reset();
    const Ref<Route> first = routes.manager->MainRoute();
    ASSERT_TRUE(first);
    EXPECT_EQ(routes.manager->CharacterRoute(), first);
    EXPECT_TRUE(first->CharacterEntered());
    EXPECT_EQ(first->OriginGamePosition(), Vec3(0));
    EXPECT_EQ(&first->Node().Parent()->Owner(), &routes.manager->Owner());
    ASSERT_EQ(changed.Count(), 1);
    // No route came before the first one, so the change carries none to come from.
    EXPECT_FALSE(changed[0].HasFromRoute());

    // The second reset replaces the route: two were created in total, yet one remains in the list.
    // A step runs before the check that the old route is destroyed, and `first` can still be asked
    // about that.
    routes.manager->Reset();
    routes.scene.Step();
    EXPECT_EQ(created.Count(), 2);
    ASSERT_EQ(routes.manager->Routes().size(), 1u);
    EXPECT_NE(routes.manager->Routes()[0], first);
    EXPECT_EQ(routes.manager->Routes()[0], routes.manager->MainRoute());
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_EQ(routes.manager->CharacterChunksNear().PreviousChunkReportedName, "");
}

TEST(RouteManager, TellsTheMainRouteOfTheRunnersFirstLandingOnce) {
    Routes routes;
    routes.manager->Reset();
    const Ref<Route> main = routes.manager->MainRoute();
    int landed = 0;
    main->OnCharacterEnteredLanded.Add(Unowned([&landed](Route& /*route*/) { ++landed; }));
    auto exited = Heard(main->OnCharacterExited);

    // Raised by hand and twice, because the route passes on the first landing after its entry and
    // ignores the next.
    routes.runner->OnLanding.Raise(*routes.runner);
    routes.runner->OnLanding.Raise(*routes.runner);
    EXPECT_EQ(landed, 1);

    routes.manager->Reset();
    EXPECT_EQ(exited.Count(), 0) << "a reset throws routes away without an exit";
    // This landing comes when a new main route is in place, while `landed` counts the old route's
    // event, so it must stay at 1.
    routes.runner->OnLanding.Raise(*routes.runner);
    EXPECT_EQ(landed, 1);
}

TEST(RouteManager, ChoosesTheTemplateForARouteType) {
    Routes routes;
    EXPECT_EQ(routes.manager->GetRoutePrefab(RouteType::Default), routes.defaultTemplate);
    EXPECT_FALSE(routes.manager->GetRoutePrefab(RouteType::None));
    EXPECT_TRUE(routes.manager->CanCreateRoute(RouteType::Default));
    EXPECT_FALSE(routes.manager->CanCreateRoute(RouteType::None));
    EXPECT_EQ(routes.manager->GetRoutePrefab<DefaultRoute>(), routes.defaultTemplate);
    EXPECT_FALSE(routes.manager->GetRoutePrefab<DeterministicRoute>());

    // The flag is static and so outlives this fixture; it is set back at the end to give later
    // tests in the same process the default template again.
    RouteManager::SetUseBenchmarkRoute(true);
    EXPECT_EQ(routes.manager->GetRoutePrefab(RouteType::Default), routes.benchmarkTemplate);
    // The benchmark replaces the lookup by type altogether: even `None`, which had no template
    // above, now yields one.
    EXPECT_EQ(routes.manager->GetRoutePrefab(RouteType::None), routes.benchmarkTemplate);
    EXPECT_EQ(routes.manager->GetRoutePrefab<DefaultRoute>(), routes.defaultTemplate) << "no benchmark check";
    routes.manager->Reset();
    EXPECT_EQ(routes.manager->MainRoute()->Name(), "Benchmark");
    RouteManager::SetUseBenchmarkRoute(false);
}

TEST(RouteManager, PlacesRoutesOfEachHeight) {
    const struct {
        RouteHeight height;
        float y;
    } rows[] = {{RouteHeight::Neg1, -90}, {RouteHeight::Pos0, 0}, {RouteHeight::Pos1, 90}};
    for (const auto& [height, y] : rows) {
        EXPECT_EQ(RouteManager::GetRoutePositionOffsetY(height), y) << EnumName(height);
    }
    // `None` is no height, so it throws instead of passing for an offset of 0, which belongs to
    // `Pos0`.
    EXPECT_THROW(RouteManager::GetRoutePositionOffsetY(RouteHeight::None), std::exception);
}

TEST(RouteManager, ReportsARoutePassedWithoutEntryOnce) {
    Routes routes;
    routes.manager->Reset();
    routes.defaultTemplate->Node().SetPosition({0, 0, -1000});
    const Ref<Route> passed = routes.manager->CreateRoute(RouteType::Default, SectionSpawnMode::OnlyEntry,
                                                          ChunkBuildMode::Normal, {0, 0, -1000});
    ASSERT_TRUE(passed);
    auto skipped = Heard(passed->OnCharacterEntrySkipped);
    auto mainSkipped = Heard(routes.manager->MainRoute()->OnCharacterEntrySkipped);
    // Half way between the origin of the passed route at -1000 and that of the main route at 0, so
    // the runner has the former behind it without having entered it.
    routes.runner->SetGamePosition({0, 0, -500});

    // Five frames rather than one, to show that the skip is not raised again while the runner
    // stays past the route.
    routes.scene.Step(5);
    EXPECT_EQ(skipped.Count(), 1);
    EXPECT_TRUE(passed->CharacterSkippedEntry());
    EXPECT_EQ(mainSkipped.Count(), 0) << "the route the runner entered";
    EXPECT_EQ(routes.manager->CharacterRoute(), routes.manager->MainRoute()) << "outside every route it stays";
}

TEST(RouteManager, FollowsTheRunnerIntoAnotherRouteAndBackToTheMainOneOutsideAll) {
    Routes routes;
    RouteBuilder& templateBuilder = routes.defaultTemplate->Builder();
    SetField(templateBuilder, "_startSectionPrefabs", Sections{{RouteType::None, PlainSection("Start")}});
    SetField(templateBuilder, "_fallbackSection", PlainSection("Fallback"));
    routes.manager->Reset();
    const Ref<Route> main = routes.manager->MainRoute();
    const Ref<Route> upper =
        routes.manager->CreateRoute(RouteType::Default, SectionSpawnMode::All, ChunkBuildMode::Normal, {0, 90, 0});
    ASSERT_TRUE(upper);
    // Created after the reset, so the change to the main route that the reset itself raises is not
    // counted below.
    auto changed = Heard(routes.manager->OnCharacterRouteChanged);

    // The upper route starts at y 90, so 135 is 45 above its floor and too high for the main route
    // at 0.
    routes.runner->SetGamePosition({0, 135, 90});
    routes.scene.Step(2);  // the new route lays its first chunk in the first
    ASSERT_EQ(routes.manager->CharacterRoute(), upper);
    ASSERT_EQ(changed.Count(), 1);
    EXPECT_EQ(changed[0].FromRoute, main);

    // At y 500 the runner is in neither route. The manager then falls back on the main route and
    // reports the upper one as the route left.
    routes.runner->SetGamePosition({0, 500, 90});
    routes.scene.Step();
    EXPECT_EQ(routes.manager->CharacterRoute(), main);
    ASSERT_EQ(changed.Count(), 2);
    EXPECT_EQ(changed[1].FromRoute, upper);

    routes.scene.Step();
    EXPECT_EQ(changed.Count(), 2) << "still outside, already in the main route";
}

TEST(RouteManager, StartsATransitionWhenTheRunnerRunsThroughItsTrigger) {
    Routes routes;
    routes.manager->Reset();
    const Ref<Route> target = routes.manager->CreateRoute(RouteType::Default, SectionSpawnMode::OnlyEntry,
                                                          ChunkBuildMode::Normal, {0, 0, 2000});
    auto entryStarted = Heard(target->OnCharacterEntryStarted);
    auto transitionStarted = Heard(routes.manager->OnRouteTransitionStarted);

    SceneObject& gate = Scene::Create("Gate");
    // Both triggers sit on one object, and raising the collision trigger's event by hand stands
    // for the runner passing through the gate.
    const auto body = gate.Add<CharacterCollisionTrigger>();
    const auto trigger = gate.Add<RouteTransitionTrigger>();
    body->OnCharacterEnter.Raise(*body, {});
    EXPECT_EQ(entryStarted.Count(), 0) << "a trigger that leads nowhere";

    trigger->SetTargetRoute(target);
    body->OnCharacterEnter.Raise(*body, {});
    ASSERT_EQ(entryStarted.Count(), 1);
    // The route left is the one the runner is in at that moment, not one stored in the trigger.
    EXPECT_EQ(entryStarted[0].FromRoute, routes.manager->MainRoute());
    EXPECT_TRUE(target->HasCharacterStartedEntryTransition());
    ASSERT_EQ(transitionStarted.Count(), 1);
    EXPECT_EQ(transitionStarted[0].TransitionRouteType, RouteType::Default);
    EXPECT_TRUE(transitionStarted[0].ExistsTransitionRoute());
}

TEST(RouteManager, ConnectsANewRouteAtTheLeadingEdgeOfAnother) {
    Routes routes;
    RouteBuilder& templateBuilder = routes.defaultTemplate->Builder();
    SetField(templateBuilder, "_routeHeight", RouteHeight::Pos1);
    SetField(templateBuilder, "_startSectionPrefabs", Sections{{RouteType::None, PlainSection("Start")}});
    SetField(templateBuilder, "_fallbackSection", PlainSection("Fallback"));
    routes.manager->Reset();  // lays the main route's first chunk
    const Ref<Route> main = routes.manager->MainRoute();
    ASSERT_EQ(main->Builder().SpawnedLeadingEdgeGamePositionZ(), 180);
    auto created = Heard(routes.manager->OnRouteCreated);

    // The new origin takes its z from the main route's leading edge, 180, and its y from the
    // template's height, where `Pos1` stands for 90.
    const Ref<Route> connected = routes.manager->CreateRouteAndConnect(RouteType::Default, SectionSpawnMode::None,
                                                                       ChunkBuildMode::Normal, *main);
    ASSERT_TRUE(connected);
    EXPECT_EQ(connected->OriginGamePosition(), Vec3(0, 90, 180));
    // Each route must have a builder of its own, or the link checked next could be a builder
    // pointing at itself.
    ASSERT_NE(&connected->Builder(), &main->Builder());
    EXPECT_EQ(main->Builder().BuilderForward(), &connected->Builder()) << "builders of one height link forward";
    ASSERT_EQ(created.Count(), 1);
    EXPECT_EQ(created[0].Route, connected);
    EXPECT_THAT(routes.manager->Routes(), testing::Contains(connected));

    // Capturing starts here, so the count covers the failed call alone. `None` has no template:
    // the call returns an empty reference, logs once and raises no creation event, which leaves
    // `created` at 1.
    CapturedConsole console;
    EXPECT_FALSE(
        routes.manager->CreateRouteAndConnect(RouteType::None, SectionSpawnMode::None, ChunkBuildMode::Normal, *main));
    EXPECT_EQ(console.CountOf("no route template"), 1);
    EXPECT_EQ(created.Count(), 1);
}

TEST(RouteTransitionState, BecomesReadyAgainAtEachPreparation) {
    TestScene scene;
    const auto state = scene.Add<RouteTransitionState>();
    EXPECT_FALSE(state->IsReadyToEnter());
    state->Prepare(nullptr, RouteType::Default);
    EXPECT_TRUE(state->IsReadyToEnter());
    state->Enter();
    state->SetIsCompleted(true);
    EXPECT_FALSE(state->IsReadyToEnter());

    // Preparing again must also clear the completed mark set above; otherwise a state could be
    // used for one transition only.
    state->Prepare(nullptr, RouteType::Default);
    EXPECT_TRUE(state->IsReadyToEnter());
    EXPECT_FALSE(state->IsCompleted());
    EXPECT_EQ(state->TargetRouteType(), RouteType::Default);
}

TEST(RoutesLog, StampsEachLineWithTheSceneTime) {
    TestScene scene;
    scene.Step(30);
    const RoutesLogData data(RoutesLogType::SECTION_ADDED, {});
    EXPECT_GT(data.TimeStamp(), 0.4f);
    // The expected text is built from the entry's own stamp, so the test does not depend on the
    // exact length of a step.
    EXPECT_EQ(data.ToString(), Format("[RoutesLogData (RoutesLogType=SECTION_ADDED,TimeStamp={0})]", data.TimeStamp()));
}

}  // namespace
}  // namespace zemlin
