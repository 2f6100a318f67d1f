#include <gmock/gmock.h>

#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/builder/Tracks.h"
#include "track/route/RouteCollection.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

/// A track whose route starts at `originZ`, laid as far as its first section.
Shared<TestTrack<>> TrackAt(int originZ) {
    auto track = MakeShared<TestTrack<>>();
    track->route->SetOriginGamePosition({0, 0, static_cast<float>(originZ)});
    track->Start();
    return track;
}

TEST(RouteCollection, UpdatesTheRouteWithTheLeastTrackAheadFirstAndFinishedRoutesBeforeAll) {
    TestScene scene;
    const auto near = TrackAt(0);
    const auto middle = TrackAt(1000);
    const auto far = TrackAt(3000);
    RouteCollection routes(*near->manager);
    for (const auto& track : {middle, near, far}) {
        routes.Add(*track->route);
    }

    // Updating goes from the last route to the first.
    routes.Update(0, *near->random);
    EXPECT_THAT(routes.Routes(), ElementsAre(far->route, middle->route, near->route));
    EXPECT_EQ(near->ChunkStarts().size(), 1u);
    EXPECT_EQ(middle->ChunkStarts().size(), 1u);
    EXPECT_TRUE(far->ChunkStarts().empty()) << "more than 2000 ahead";

    // A finished route goes to the end; one that also has no chunk left goes altogether.
    near->builder->StopBuilding();
    far->builder->StopBuilding();
    const auto added = TrackAt(500);
    routes.Add(*added->route);
    routes.Update(0, *near->random);
    EXPECT_THAT(routes.Routes(), ElementsAre(middle->route, added->route, near->route));
    scene.Step();
    EXPECT_TRUE(far->route.IsDestroyed());
}

TEST(RouteCollection, SortsOnlyAfterARouteWasAdded) {
    TestScene scene;
    const auto near = TrackAt(0);
    const auto far = TrackAt(1000);
    RouteCollection routes(*near->manager);
    routes.Add(*near->route);
    routes.Update(0, *near->random);
    routes.Add(*far->route);
    routes.Update(0, *near->random);
    ASSERT_THAT(routes.Routes(), ElementsAre(far->route, near->route));

    // The near route overtakes the far one, but nothing was added, so the order stays.
    for (int update = 0; update < 10; ++update) {
        routes.Update(0, *near->random);
    }
    ASSERT_GT(near->builder->SpawnedLeadingEdgeGamePositionZ(), far->builder->SpawnedLeadingEdgeGamePositionZ());
    EXPECT_THAT(routes.Routes(), ElementsAre(far->route, near->route));
}

TEST(RouteCollection, FindsTheFirstRouteWhoseTrackHoldsAPointOrMeetsABox) {
    TestScene scene;
    const auto near = TrackAt(0);
    const auto far = TrackAt(1000);
    RouteCollection routes(*near->manager);
    routes.Add(*near->route);
    routes.Add(*far->route);
    routes.Update(0, *near->random);  // each lays one chunk of 180

    const struct {
        Vec3 point;
        Ref<Route> route;
    } points[] = {{{0, 45, 90}, near->route},
                  {{0, 45, 1090}, far->route},
                  {{0, 45, 500}, {}},
                  {{40, 45, 90}, {}},
                  {{0, 200, 1090}, {}}};
    for (const auto& [point, route] : points) {
        EXPECT_EQ(routes.GetRouteContainingPoint(point), route) << point.x << " " << point.y << " " << point.z;
    }

    EXPECT_EQ(routes.GetRouteContainingBounds({{0, 45, 1000}, {5, 5, 5}}), far->route);
    EXPECT_EQ(routes.GetRouteContainingBounds({{0, 45, 600}, {5, 5, 5}}), Ref<Route>());
    EXPECT_EQ(routes.GetRouteContainingBounds({{0, 45, 600}, {5, 5, 500}}), far->route) << "the first in list order";
}

}  // namespace
}  // namespace zemlin
