/*
 * Checks how a route section hands out chunks from its start, middle and end pools, and when the
 * section may be placed again. The helpers build sections from templates whose chunk names begin
 * with the letter of their pool, so that `Walk` can turn a whole placement into a short string
 * such as "SME". A placement begins with `Reset`, which needs the builder, and then takes chunks
 * with `GetNextChunk` until the section is done. Seeded generators keep the picks the same from
 * run to run. The later tests cover spawned chunks, repeat distances and the lane positions of a
 * route.
 */
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/runtime/Random.h"
#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/builder/DefaultRouteBuilder.h"
#include "track/builder/Tracks.h"
#include "track/route/Route.h"
#include "track/route/RouteChunk.h"
#include "track/route/RouteSection.h"
#include "track/route/RouteTransitionTrigger.h"

namespace zemlin {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

QuexRandom Seeded(std::uint32_t seed) {
    return QuexRandom(MakeShared<MTRandomGen>(seed, 0));
}

// With `repeatable` false, a section may pick the chunk once per placement.
Ref<RouteChunk> Chunk(const std::string& name, bool repeatable = true) {
    const auto chunk = Scene::CreateTemplate(name).Add<RouteChunk>();
    Author(*chunk, ValueMap{{"_isRepeatableInSections", repeatable}});
    return chunk;
}

/// A section with `start`, `mid` and `end` chunks named S0, M0, E0 and so on.
Ref<RouteSection> Section(int start, int mid, int end, ValueMap fields = {}) {
    const auto section = Scene::CreateTemplate("Section").Add<RouteSection>();
    Author(*section, fields);
    // Every chunk gets weight 1, so those of one pool are equally likely. `Section(1, 2, 0)`, for
    // example, holds S0, M0 and M1 and has an empty end pool.
    for (int index = 0; index < start; ++index) {
        section->StartChunks().Add(MakeShared<WeightedRouteChunk>(Chunk("S" + std::to_string(index)), 1));
    }
    for (int index = 0; index < mid; ++index) {
        section->MidChunks().Add(MakeShared<WeightedRouteChunk>(Chunk("M" + std::to_string(index)), 1));
    }
    for (int index = 0; index < end; ++index) {
        section->EndChunks().Add(MakeShared<WeightedRouteChunk>(Chunk("E" + std::to_string(index)), 1));
    }
    return section;
}

/// The first letters of the chunks taken until the section is done.
std::string Walk(RouteSection& section, RouteBuilder& builder, QuexRandom& random, int limit = 100) {
    std::string taken;
    // Without this, a second walk over the same section would start where the last one ended,
    // already done.
    section.Reset(builder);
    // The limit ends the walk for a section whose middle has no upper count and which is therefore
    // never done.
    for (int pick = 0; pick < limit && !section.IsDone(); ++pick) {
        // The result is used unchecked, so a walk needs a section that always has a fitting chunk
        // or a builder that supplies one.
        taken += section.GetNextChunk(builder, random)->Name().front();
    }
    return taken;
}

TEST(RouteSection, WalksItsPoolsInOrderAndSkipsEmptyOnes) {
    TestScene scene;
    const auto builder = MakeShared<DefaultRouteBuilder>();
    QuexRandom random = Seeded(3);
    const struct {
        int start, mid, end;
        const char* taken;
    } rows[] = {{1, 1, 1, "SME"}, {2, 2, 2, "SME"}, {0, 1, 1, "ME"}, {1, 0, 1, "SE"},
                {0, 0, 1, "E"},   {1, 1, 0, "SM"},  {0, 0, 0, ""}};
    // By default one chunk is taken from each pool whatever its size, so {2, 2, 2} gives the same
    // "SME" as {1, 1, 1}. With all pools empty the section is done right after the reset and no
    // chunk is asked for.
    for (const auto& row : rows) {
        const auto section = Section(row.start, row.mid, row.end);
        EXPECT_EQ(Walk(*section, *builder, random), row.taken) << row.start << row.mid << row.end;
        EXPECT_TRUE(section->IsDone());
    }
}

TEST(RouteSection, TakesBetweenTheLeastAndTheMostMiddleChunks) {
    TestScene scene;
    // Fixed in addition to the seeded generator, so that the counts drawn over the 40 placements
    // are repeatable.
    Entropy::Fix(11);
    const auto builder = MakeShared<DefaultRouteBuilder>();
    QuexRandom random = Seeded(5);
    const auto section = Section(1, 3, 1, ValueMap{{"_middleChunkCountMin", 2}, {"_middleChunkCountMax", 4}});
    std::set<std::size_t> counts;
    for (int placement = 0; placement < 40; ++placement) {
        const std::string taken = Walk(*section, *builder, random);
        ASSERT_EQ(taken.front(), 'S');
        ASSERT_EQ(taken.back(), 'E');
        // The start and end chunk are taken off, so "SMME" counts as 2 middle chunks.
        counts.insert(taken.size() - 2);
    }
    // Both bounds are inclusive, and the set is sorted, which is why its elements can be compared
    // in order.
    EXPECT_THAT(counts, ElementsAreArray({2u, 3u, 4u}));
}

TEST(RouteSection, StaysInTheMiddleWhenItsCountIsUnlimited) {
    TestScene scene;
    const auto builder = MakeShared<DefaultRouteBuilder>();
    QuexRandom random = Seeded(1);
    const auto section = Section(1, 2, 1, ValueMap{{"_middleChunkCountLimited", false}});
    // Of the 60 picks the first is the start chunk and the other 59 come from the middle. The end
    // chunk exists but is never reached.
    EXPECT_EQ(Walk(*section, *builder, random, 60), "S" + std::string(59, 'M'));
    EXPECT_EQ(section->ProgressState(), RouteBuildProgress::Mid);
}

TEST(RouteSection, PicksAChunkThatMayNotRepeatOncePerPlacement) {
    TestScene scene;
    const auto builder = MakeShared<DefaultRouteBuilder>();
    QuexRandom random = Seeded(9);
    const auto section = Section(0, 0, 0, ValueMap{{"_middleChunkCountLimited", false}});
    const auto once = Chunk("Once", false);
    // At weight 3 against 1 this chunk would take about 15 of 20 picks if it could repeat, so a
    // count of 1 cannot come from rare draws.
    section->MidChunks().Add(MakeShared<WeightedRouteChunk>(once, 3));
    section->MidChunks().Add(MakeShared<WeightedRouteChunk>(Chunk("Often"), 1));
    for (int placement = 0; placement < 3; ++placement) {
        // The reset makes the chunk available again and empties the list of picks, which is why
        // that list holds 20 entries after each placement and does not grow to 60.
        section->Reset(*builder);
        int taken = 0;
        for (int pick = 0; pick < 20; ++pick) {
            taken += section->GetNextChunk(*builder, random) == once;
        }
        EXPECT_EQ(taken, 1) << "placement " << placement;
        EXPECT_EQ(section->PickedChunks().size(), 20u);
    }
    EXPECT_TRUE(section->HasChunk(once));
    EXPECT_FALSE(section->HasChunk(Chunk("Elsewhere")));
}

TEST(RouteSection, FallsBackOnTheBuildersChunkWhenNoneOfItsOwnFits) {
    TestScene scene;
    CapturedConsole console;
    // A started builder, as the game asks a section only for one: the fallback draws from the builder's generator.
    TestTrack track;
    track.Start();
    // The track's builder is stripped of its fallback first, to see the section fail before it is
    // given one below.
    SetField(*track.builder, "_fallbackSection", Ref<RouteSection>());
    const auto builder = track.builder;
    QuexRandom& random = *track.random;
    const auto section = Section(0, 0, 1, ValueMap{{"_middleChunkCountLimited", false}});
    section->MidChunks().Add(MakeShared<WeightedRouteChunk>(Chunk("Once", false), 1));
    section->Reset(*builder);
    // This uses up the one middle chunk. The count is unlimited, so the section does not move on
    // to its end chunk and the next request finds nothing.
    ASSERT_EQ(section->GetNextChunk(*builder, random)->Name(), "Once");

    // Without a fallback there is nothing, and the section stays where it was.
    EXPECT_FALSE(section->GetNextChunk(*builder, random));
    EXPECT_EQ(section->ProgressState(), RouteBuildProgress::Mid);
    EXPECT_EQ(console.CountOf("RouteSection Section: No compatible chunks at 0. Chunk repeatability disabled? "
                              "Use generic fallback null"),
              1);

    // A section with a single chunk, M0, leaves no doubt about which fallback is drawn.
    SetField(*builder, "_fallbackSection", Section(0, 1, 0));
    const Ref<RouteChunk> fallback = section->GetNextChunk(*builder, random);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->Name(), "M0");
    EXPECT_EQ(console.CountOf("Use generic fallback " + fallback->ToString()), 1);
    // A fallback is recorded as picked like a chunk of the section's own.
    EXPECT_EQ(section->PickedChunks().back(), fallback);
}

TEST(RouteSection, FindsTheFirstTransitionTriggerOfItsChunks) {
    TestScene scene;
    CapturedConsole console;
    const auto section = scene.Add<RouteSection>();
    EXPECT_EQ(section->GetTransitionTrigger(), nullptr);
    EXPECT_EQ(console.CountOf("Test: Couldn't find a RouteTransitionTrigger"), 1);

    // Comes first and has no trigger, so the search must pass over it instead of stopping at the
    // first chunk.
    const auto plain = scene.Add<RouteChunk>();
    section->AddSpawnedChunk(*plain);
    std::vector<Ref<RouteTransitionTrigger>> triggers;
    for (int chunk = 0; chunk < 2; ++chunk) {
        const auto gated = scene.Add<RouteChunk>();
        triggers.push_back(gated->Owner().Add<RouteTransitionTrigger>());
        SetField(*gated, "_routeTransitionTrigger", triggers.back());
        section->AddSpawnedChunk(*gated);
    }
    // The order in which the chunks were added decides; a second trigger causes a message but does
    // not change the result.
    EXPECT_EQ(section->GetTransitionTrigger(), triggers[0].Get());
    EXPECT_EQ(console.CountOf("Test: Found more than one RouteTransitionTrigger. Returning first."), 1);
}

TEST(RouteSection, KeepsItsSpawnedChunksAndAnswersOutOfRangeWithNone) {
    TestScene scene;
    const auto section = scene.Add<RouteSection>();
    const auto chunk = scene.Add<RouteChunk>();
    section->AddSpawnedChunk(*chunk);
    EXPECT_EQ(section->GetSpawnedChunk(0), chunk);
    // An index past the end or below 0 gives an empty reference and does not throw.
    EXPECT_FALSE(section->GetSpawnedChunk(1));
    EXPECT_FALSE(section->GetSpawnedChunk(-1));
    section->RemoveSpawnedChunk(*chunk);
    EXPECT_EQ(section->SpawnedChunkCount(), 0);

    // `Done` is a progress state without a pool, so asking for its chunks throws.
    EXPECT_THROW(section->GetProgressStateChunks(RouteBuildProgress::Done), std::exception);
    // With no list of allowed kinds a tube is accepted. Once the list names the station alone, the
    // tube is refused.
    EXPECT_TRUE(section->SupportsEnvironment(EnvironmentKind::Tube));
    Author(*section, ValueMap{{"_limitedAllowedEnvironmentKinds",
                               ValueList{ValueMap{{"_type", "Station"}, {"_density", "Default"}}}}});
    EXPECT_TRUE(section->SupportsEnvironment(EnvironmentKind::Station));
    EXPECT_FALSE(section->SupportsEnvironment(EnvironmentKind::Tube));
}

TEST(RouteSection, ComesAgainOnlyFarEnoughAndAfterEnoughOthers) {
    TestScene scene;
    const auto section = Section(
        0, 1, 0,
        ValueMap{{"_repeatConfiguration", ValueMap{{"_sectionsBetweenRepeats", 2}, {"_distanceBetweenRepeats", 360}}}});
    RouteSection::RepeatConfiguration& repeat = section->GetRepeatConfiguration();
    EXPECT_TRUE(repeat.CanSpawnAtPositionZ(0, 5000)) << "never placed";

    repeat.NotifySectionSpawn(900, 540);  // ends at 1440
    EXPECT_EQ(repeat.RemainingSectionsBetweenRepeat(), 2);
    const struct {
        int startZ, routeDistance;
        bool allowed;
    } rows[] = {{1799, 0, false}, {1800, 0, true}, {1800, 720, false}, {2160, 720, true}};
    // The section ended at 1440 and needs 360 free units, so 1799 is too early and 1800 just far
    // enough. A route distance of 720 counts in place of the 360 and is not added to it: 1440 +
    // 720 = 2160. The position check does not look at the remaining sections, which are still 2
    // here.
    for (const auto& row : rows) {
        EXPECT_EQ(repeat.CanSpawnAtPositionZ(row.startZ, row.routeDistance), row.allowed)
            << row.startZ << " " << row.routeDistance;
    }

    // Each update counts one other section, from 2 down to 0, and the count then stays at 0
    // instead of going negative.
    for (const int expected : {1, 0, 0}) {
        repeat.UpdateRepeatConfiguration();
        EXPECT_EQ(repeat.RemainingSectionsBetweenRepeat(), expected);
    }
    // Forgets the placement: position 0 lies before the old end at 1440 and is allowed again.
    repeat.Reset();
    EXPECT_TRUE(repeat.CanSpawnAtPositionZ(0, 0));
}

TEST(RouteSection, ClampsItsRepeatSettingsWhenValidated) {
    TestScene scene;
    const auto section = Section(0, 1, 0,
                                 ValueMap{{"_repeatConfiguration", ValueMap{{"_sectionsBetweenRepeats", -3},
                                                                            {"_distanceBetweenRepeats", -90}}}});
    RouteSection::RepeatConfiguration& repeat = section->GetRepeatConfiguration();
    CapturedConsole console;
    // Raises -3 and -90 to 0 without logging an error.
    repeat.Validate(*section);
    EXPECT_THAT(console.Texts(ConsoleKind::Error), testing::IsEmpty());
    // The section ends at 180 + 180 = 360, so with a distance of 0 it may start again at exactly
    // 360.
    repeat.NotifySectionSpawn(180, 180);
    EXPECT_EQ(repeat.RemainingSectionsBetweenRepeat(), 0);
    EXPECT_TRUE(repeat.CanSpawnAtPositionZ(360, 0)) << "a negative distance counts as none";
    EXPECT_TRUE(repeat.CanSpawnAfter(Section(0, 1, 0)));
}

TEST(RouteGeometry, PlacesLanesAroundTheMiddle) {
    EXPECT_EQ(Route::GetTrackX(2), 40);
    EXPECT_EQ(Route::GetTrackX(0), 0);
    // Lane positions run from 0 to 40 with the middle at 20, while game positions have the middle
    // at 0, so 20 is subtracted: 0 becomes -20 and 40 becomes 20.
    EXPECT_EQ(Route::GetPosition(20, 0), Vec3(0));
    EXPECT_EQ(Route::GetPosition(0, 100), Vec3(-20, 0, 100));
    EXPECT_EQ(Route::GetPosition(40, 7), Vec3(20, 0, 7));
}

}  // namespace
}  // namespace zemlin
