#include <gmock/gmock.h>

#include "engine/reflect/TypeBuilder.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/builder/ConstrainingRouteBuilder.h"
#include "track/builder/Tracks.h"
#include "track/route/RouteCollection.h"

namespace zemlin {

/// Constrains default routes to tubes.
class TubeOnlyBuilder : public ConstrainingRouteBuilder {
public:
    static void Describe(TypeBuilder<TubeOnlyBuilder>& type) { type.Base<ConstrainingRouteBuilder>(); }

    const std::vector<RouteType>& ConstrainedRouteTypes() const override { return _types; }
    RouteConstraint GetConstraint(RouteType /*routeType*/) const override {
        return RouteConstraint({EnvironmentKind::Tube});
    }

private:
    std::vector<RouteType> _types{RouteType::Default};
};

ENGINE_REGISTER(TubeOnlyBuilder);

/// A route of no kind of its own, for the constraining builder.
class SideRoute : public Route {
public:
    Shared<TubeOnlyBuilder> builder = MakeShared<TubeOnlyBuilder>();
    RouteBuilder& Builder() const override { return *builder; }
    RouteType Type() const override { return RouteType::None; }
};

namespace {

struct Pair {
    TestTrack<> track;
    Ref<SideRoute> side = Scene::Create("Side").Add<SideRoute>();
    Shared<QuexRandom> random = MakeShared<QuexRandom>(MakeShared<MTRandomGen>(3, 0));

    /// The side route starts at `sideZ` with sections of one chunk that allows `sideKinds`.
    explicit Pair(int sideZ) {
        side->SetOriginGamePosition({0, 0, static_cast<float>(sideZ)});
        SetField(*side->builder, "_startSectionPrefabs", Sections{{RouteType::None, PlainSection("SideStart")}});
        SetField(*side->builder, "_fallbackSection", PlainSection("SideFallback"));
        SetField(*side->builder, "_routeHeight", RouteHeight::Pos1);
        auto& mids = *Type::Of(*side->builder)
                          .FindMember("_midSectionPrefabs")
                          ->Get(TypedPointer::ToObject(*side->builder))
                          .As<WeightRandomizedRouteSectionContainter>();
        mids.Add(MakeShared<WeightedRouteSection>(PlainSection("SideMid"), 1));
        track.AddMid(SectionTemplate("Tubes", {ChunkTemplate("Tube", 2, {EnvironmentKind::Tube})}));
        track.Start();
        side->builder->Initialize(track.manager, side, SectionSpawnMode::All, ChunkBuildMode::Normal, RouteType::None,
                                  *random);
        track.builder->ConnectBuilder(*side->builder);
    }
};

TEST(ConstrainingRouteBuilder, ConstrainsFromItsOriginToItsLeadingEdge) {
    TestScene scene;
    Pair pair(720);
    auto& side = *pair.side->builder;
    EXPECT_EQ(side.ConstraintStartZ(), 720);
    EXPECT_EQ(side.ConstraintEndZ(), 720);  // its first section is laid, but no chunk yet
    side.UpdateBuilder(0);
    EXPECT_EQ(side.ConstraintEndZ(), 900);
    side.UpdateBuilder(0);
    EXPECT_EQ(side.ConstraintEndZ(), 1080);

    const struct {
        int start, end;
        bool constraining;
    } ranges[] = {{720, 900, true}, {540, 720, false}, {540, 900, true}, {1080, 1260, false}, {900, 1080, true}};
    for (const auto& range : ranges) {
        EXPECT_EQ(side.IsConstrainingRange(range.start, range.end), range.constraining) << range.start;
    }
}

TEST(ConstrainingRouteBuilder, LinksBuildersByHeight) {
    TestScene scene;
    CapturedConsole console;
    Pair pair(720);
    auto& main = *pair.track.builder;
    ASSERT_EQ(main.BuildersAbove().size(), 1u);  // the side route lies higher
    EXPECT_EQ(pair.side->builder->BuildersBelow().size(), 1u);
    EXPECT_EQ(main.ConstrainingBuilders().size(), 1u);
    // A constraining builder learns whom it constrains when it makes the link itself.
    pair.side->builder->DisconnectBuilder(main);
    EXPECT_TRUE(main.ConstrainingBuilders().empty());
    pair.side->builder->ConnectBuilder(main);
    EXPECT_EQ(pair.side->builder->ConstrainedBuilders().size(), 1u);
    EXPECT_EQ(main.ConstrainingBuilders().size(), 1u);

    TestTrack<> other;
    other.Start();
    TestTrack<> third;
    third.Start();
    main.ConnectBuilder(*other.builder);
    main.ConnectBuilder(*third.builder);  // the same height again: refused
    EXPECT_EQ(console.CountOf("attempting to connect forward builder"), 1);
    EXPECT_EQ(main.BuilderForward().Get(), other.builder.operator->());

    main.DisconnectAllBuilders();
    EXPECT_TRUE(main.BuildersAbove().empty());
    EXPECT_TRUE(main.ConstrainingBuilders().empty());
    EXPECT_FALSE(main.BuilderForward());
    EXPECT_TRUE(pair.side->builder->BuildersBelow().empty());
}

TEST(ConstrainingRouteBuilder, HoldsTheDefaultRouteUntilItCanBeSeenFromItsEntry) {
    TestScene scene;
    Pair pair(0);
    auto& main = *pair.track.builder;
    // The side route has laid less than 1080, so the default route lays nothing.
    for (int frame = 0; frame < 5; ++frame) {
        pair.track.Update(0);
        pair.side->builder->UpdateBuilder(0);
    }
    EXPECT_EQ(main.SpawnedChunkCount(), 0);
    pair.side->builder->UpdateBuilder(0);  // 1080 laid
    ASSERT_TRUE(pair.side->builder->HasReachedLengthVisibleFromEntry());

    // Having seen that, the default route stops where the side route's visible stretch ends.
    ASSERT_EQ(main.BuildDirectives().size(), 1u);
    const auto& directive = main.BuildDirectives().front();
    EXPECT_EQ(directive.GamePositionZ(), 1080);
    EXPECT_TRUE(directive.IsApplicablePositionStrict());
    EXPECT_EQ(directive.GetSectionSpawnMode(), SectionSpawnMode::None);
    EXPECT_FALSE(directive.HasSection());
}

TEST(ConstrainingRouteBuilder, LetsOnlyChunksOfAnAllowedKindInsideItsRange) {
    TestScene scene;
    Pair pair(0);
    for (int frame = 0; frame < 6; ++frame) {
        pair.side->builder->UpdateBuilder(0);
    }
    auto& main = *pair.track.builder;
    const auto tube = ChunkTemplate("Tube", 2, {EnvironmentKind::Tube});
    const auto fillers = ChunkTemplate("Fillers", 2, {EnvironmentKind::FillersLow});
    const auto longTube = ChunkTemplate("LongTube", 14, {EnvironmentKind::Tube});
    EXPECT_TRUE(main.CanSpawnChunk(*tube));
    EXPECT_FALSE(main.CanSpawnChunk(*fillers));
    // It would run past 1080, where the default route is to stop since the side route has been seen.
    EXPECT_FALSE(main.CanSpawnChunk(*longTube));
}

TEST(ConstrainingRouteBuilder, UpdatesBeforeTheBuilderItConstrains) {
    TestScene scene;
    CapturedConsole console;
    // Level, and with the constraining route's edge further ahead, which alone would put it first.
    for (const auto& [sideZ, sideAddedFirst] : {std::pair{0, false}, {0, true}, {1000, false}, {1000, true}}) {
        Pair pair(sideZ);
        ASSERT_EQ(pair.side->builder->SpawnedLeadingEdgeGamePositionZ() -
                      pair.track.builder->SpawnedLeadingEdgeGamePositionZ(),
                  sideZ);
        RouteCollection routes(*pair.track.manager);
        routes.Add(sideAddedFirst ? static_cast<Route&>(*pair.side) : *pair.track.route);
        routes.Add(sideAddedFirst ? static_cast<Route&>(*pair.track.route) : *pair.side);
        std::vector<Ref<Route>> sorted = routes.Routes();
        std::ranges::stable_sort(sorted, [](const Ref<Route>& a, const Ref<Route>& b) {
            return RouteCollection::CompareRoutes(*a, *b) < 0;
        });
        // Routes update from the last to the first.
        EXPECT_THAT(sorted, testing::ElementsAre(Ref<Route>(pair.track.route), Ref<Route>(pair.side)))
            << sideZ << " " << sideAddedFirst;
    }
    EXPECT_EQ(console.CountOf("Got builders constraining each other"), 0);
}

}  // namespace
}  // namespace zemlin
