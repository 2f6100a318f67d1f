/*
 * Checks how the runner follows routes: what it raises and changes when it misses, enters or loses
 * an alternate route, and which route's ground its height is counted from. RoutesYard puts a route
 * manager and a main route in place before the runner sets itself up, and the tests then reset the
 * manager before adding a route. They call the route's notifications by hand and step the scene
 * between calls, since OnRouteDone comes a frame later.
 */
#include <gtest/gtest.h>

#include "RunnerYard.h"
#include "engine/reflect/TypeBuilder.h"
#include "track/builder/Tracks.h"
#include "track/route/AlternateRoute.h"
#include "track/route/DefaultRoute.h"
#include "track/route/GamePositionRoot.h"
#include "track/route/RouteManager.h"

namespace zemlin {

/// A second kind of track, as a transition would lead into.
class SideStreet : public AlternateRoute {
public:
    static void Describe(TypeBuilder<SideStreet>& type) {
        type.Base<AlternateRoute>().Field("_builder", &SideStreet::_builder);
    }

    RouteBuilder& Builder() const override { return *_builder; }
    RouteType Type() const override { return RouteType::None; }
    CharacterRendering::ICustomAnimationClipList* AlternateRouteAnimationClipList() const override { return nullptr; }

    // Made with the object, so that Builder() already works on a template, as GiveSections needs.
    Shared<DefaultRouteBuilder> _builder = MakeShared<DefaultRouteBuilder>();
};

ENGINE_REGISTER(SideStreet);

namespace {

/// Lets a route template's builder lay one-chunk sections.
void GiveSections(RouteBuilder& builder, const std::string& name) {
    // Fields are named as text here, so the compiler won't catch a rename in the builder.
    SetField(builder, "_startSectionPrefabs", Sections{{RouteType::None, PlainSection(name + "Start")}});
    SetField(builder, "_fallbackSection", PlainSection(name + "Fallback"));
}

/// The runner's yard with a route manager that the runner finds when it sets itself up.
struct RoutesYard {
    // Must stay declared before yard, whose constructor runs the lambda that assigns it. Members
    // are initialised in order of declaration, so after yard it would be assigned before it
    // existed.
    Ref<RouteManager> manager;
    RunnerYard yard{60, 220, [this] {
                        Scene::Create("Origin").Add<GamePositionRoot>();
                        manager = Scene::Create("Routes").Add<RouteManager>();
                        const auto main = Scene::CreateTemplate("Main").Add<DefaultRoute>();
                        GiveSections(main->Builder(), "Main");
                        SetField(*manager, "_defaultRoute", Ref<Route>(main));
                    }};
    Ref<SideStreet> sideTemplate = Scene::CreateTemplate("Side").Add<SideStreet>();

    RoutesYard() { GiveSections(sideTemplate->Builder(), "Side"); }

    Ref<Route> AddSideRoute() {
        return manager->CreateRoute(Ref<Route>(sideTemplate), SectionSpawnMode::OnlyEntry, ChunkBuildMode::Normal,
                                    {0, 0, 2000}, RouteType::None);
    }
};

TEST(CharacterRoutes, FollowsAnAlternateRouteFromAMissedEntryToItsEnd) {
    RoutesYard routes;
    Character& runner = *routes.yard.runner;
    auto done = routes.yard.scene.Record(runner.OnRouteDone);
    routes.manager->Reset();
    EXPECT_EQ(runner.CurrentStumbleState(), Character::StumbleState::Standard) << "the main route is no alternate";
    EXPECT_TRUE(runner.IsVisibleShadow());

    const Ref<Route> side = routes.AddSideRoute();
    ASSERT_TRUE(side);
    // Only an entry that has started can be missed. The next test leaves this call out and gets no
    // event.
    side->CharacterStartEntryTransition(routes.manager->MainRoute().Get(), *side);
    side->NotifyCharacterEntrySkipped();
    EXPECT_EQ(done.Count(), 0) << "a frame later";
    routes.yard.Step();
    ASSERT_EQ(done.Count(), 1);
    // The flag is false for a missed entry and true further down, for a route that is thrown away.
    EXPECT_FALSE(std::get<0>(done.Raises()[0]));

    side->NotifyCharacterEntered(runner, routes.manager->MainRoute().Get());
    EXPECT_EQ(runner.CurrentStumbleState(), Character::StumbleState::Safe);
    EXPECT_FALSE(runner.IsVisibleShadow());

    routes.manager->Reset();  // throws the alternate route away, at the end of the frame
    routes.yard.Step();
    ASSERT_EQ(done.Count(), 2);
    EXPECT_TRUE(std::get<0>(done.Raises()[1])) << "the route is going";
}

TEST(CharacterRoutes, SkippingAnEntryThatNeverStartedLeavesTheRunAsItIs) {
    RoutesYard routes;
    auto done = routes.yard.scene.Record(routes.yard.runner->OnRouteDone);
    routes.manager->Reset();
    routes.AddSideRoute()->NotifyCharacterEntrySkipped();
    routes.yard.Step(2);
    EXPECT_EQ(done.Count(), 0);
}

TEST(CharacterRoutes, CountsHeightAboveTheGroundOfTheRouteItIsIn) {
    RoutesYard routes;
    Character& runner = *routes.yard.runner;
    routes.yard.controller->SetEnabled(false);
    // She is placed by hand and makes no headway, which is what the kill switch acts on.
    runner.SetKillSwitchEnabled(false);
    routes.manager->Reset();
    const Ref<Route> upper =
        routes.manager->CreateRoute(RouteType::Default, SectionSpawnMode::All, ChunkBuildMode::Normal, {0, 90, 0});
    ASSERT_TRUE(upper);
    const struct {
        float y;
        bool above;
    } heights[] = {{10, false}, {30, true}, {100, false}, {130, true}};
    // The upper route's ground is at 90, so 100 is only 10 above it and 130 is 40 above. Counted
    // from the main route, 100 would be far above the ground, so its false shows which route is
    // used.
    for (const auto& [y, above] : heights) {
        runner.SetGamePosition({0, y, 90});
        routes.yard.Step(2);  // a route lays its first chunk in its first update
        EXPECT_EQ(runner.IsAboveGroundOfCharacterRoute(), above) << y;
    }
    EXPECT_EQ(routes.manager->CharacterRoute(), upper);
}

}  // namespace
}  // namespace zemlin
