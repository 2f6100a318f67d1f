/*
 * Checks how the default route builder picks scenery and sections, how the deterministic one
 * orders sections, and how scenery ranges are recorded. The scenery tests lay no chunks: they
 * write the built distance into the builder and ask which kind the next chunk would get. Those
 * answers depend on the calls before them, because a change of scenery is remembered. The section
 * tests instead drive a real track frame by frame and look at what was laid. Settings are written
 * into private fields before the track starts.
 */
#include <gmock/gmock.h>

#include "save/facades/OnboardingSave.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/CapturedConsole.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"
#include "track/builder/DeterministicRouteBuilder.h"
#include "track/builder/Tracks.h"

namespace zemlin {
namespace {

using testing::Each;
using testing::ElementsAre;
using Config = RouteBuilder::EnvironmentKindRepeatConfig;

/// Lets a test say how far the builder has built.
class GaugedBuilder : public DefaultRouteBuilder {
public:
    void SetDistanceBuilt(int distance) { _distanceBuilt = distance; }
};

// The list must be in place before Start(), so that a test can read the first desired kind as soon
// as the constructor returns.
struct Scenery : TestTrack<GaugedBuilder> {
    explicit Scenery(std::vector<Config> configs) {
        SetField(*builder, "_environmentRepeatSettings", configs);
        Start();
    }

    // Asking can also switch the lasting scenery, so a test must call this in order of rising
    // distance.
    EnvironmentKind KindAt(int distanceBuilt, RouteChunk& chunk) {
        builder->SetDistanceBuilt(distanceBuilt);
        return builder->EvalNextChunkDesiredEnvironment(chunk);
    }
};

// Swaps the two kinds of a FillersLow and Tube list. Any kind that is not Tube gives Tube.
const EnvironmentKind& Other(const EnvironmentKind& kind) {
    return kind == EnvironmentKind::Tube ? EnvironmentKind::FillersLow : EnvironmentKind::Tube;
}

TEST(DefaultRouteBuilder, KeepsOneSceneryForItsRepeatDistanceThenChanges) {
    TestScene scene;
    Scenery track({{EnvironmentKind::FillersLow, 2160}, {EnvironmentKind::Tube, 2160}});
    const EnvironmentKind first = track.builder->DesiredEnvironmentKind();
    ASSERT_TRUE(first == EnvironmentKind::FillersLow || first == EnvironmentKind::Tube);
    const auto any = ChunkTemplate("Any");
    for (int distance = 0; distance < 4 * 2160; distance += 180) {
        // Integer division numbers the stretches: 1980 / 2160 is 0 and gives the first kind, 2160
        // / 2160 is 1 and gives the other.
        const EnvironmentKind expected = (distance / 2160) % 2 == 0 ? first : Other(first);
        EXPECT_EQ(track.KindAt(distance, *any), expected) << distance;
    }
}

TEST(DefaultRouteBuilder, ChangesSceneryEarlyOnlyForALongChunkThatRefusesIt) {
    TestScene scene;
    Scenery track({{EnvironmentKind::FillersLow, 2160}, {EnvironmentKind::Tube, 2160}});
    const EnvironmentKind first = track.builder->DesiredEnvironmentKind();
    const auto any = ChunkTemplate("Any");

    // Shorter than 540: the chunk gets a kind of its own, and the scenery stays.
    const auto shortStation = ChunkTemplate("ShortStation", 4, {EnvironmentKind::Station});
    EXPECT_EQ(track.KindAt(360, *shortStation), EnvironmentKind::Station);
    const auto shortOther = ChunkTemplate("ShortOther", 4, {Other(first)});
    EXPECT_EQ(track.KindAt(720, *shortOther), Other(first));
    // An unrestricted chunk shows the lasting kind, which the two short chunks before it must have
    // left alone.
    EXPECT_EQ(track.KindAt(1080, *any), first);

    // 540 long: it forces the change, and the new kind lasts from here.
    const auto longOther = ChunkTemplate("LongOther", 6, {Other(first)});
    EXPECT_EQ(track.KindAt(1260, *longOther), Other(first));
    EXPECT_EQ(track.KindAt(1440, *any), Other(first));
    // The forced change at 1260 restarts the count, so the next is due at 3420. From 1440 that is
    // 1980 ahead: a reach of exactly 1980 counts, 1979 does not.
    EXPECT_TRUE(track.builder->WillChangeEnvironment(1260 + 2160 - 1440));
    EXPECT_FALSE(track.builder->WillChangeEnvironment(1260 + 2160 - 1440 - 1));
}

TEST(DefaultRouteBuilder, KeepsTheKindOfAChunkThatAllowsOnlyThat) {
    TestScene scene;
    Scenery track({{EnvironmentKind::FillersLow, 2160}, {EnvironmentKind::Tube, 2160}});
    const EnvironmentKind first = track.builder->DesiredEnvironmentKind();
    const auto only = ChunkTemplate("Only", 2, {first});
    EXPECT_EQ(track.KindAt(2160, *only), first);  // a change was due
}

TEST(DefaultRouteBuilder, TimesTheNextChangeByTheOutgoingScenery) {
    TestScene scene;
    Scenery track({{EnvironmentKind::FillersLow, 1080}, {EnvironmentKind::Tube, 3600}});
    const auto any = ChunkTemplate("Any");
    // Whichever comes first, its own distance says when the second starts, and the first's again how long that lasts.
    const bool shortFirst = track.builder->DesiredEnvironmentKind() == EnvironmentKind::FillersLow;
    // With the short kind first, the change comes at 2000, later than its due 1080. The next is
    // counted from 2000 and uses the outgoing kind's 1080, giving 3080 rather than 5600. With the
    // long kind first it is 3600 + 3600.
    const int changeAt = shortFirst ? 2000 : 3600;
    const int nextChange = shortFirst ? 3080 : 7200;
    // Called only for its effect: it makes the change and leaves the built distance at changeAt,
    // from which the checks below measure.
    track.KindAt(changeAt, *any);
    EXPECT_TRUE(track.builder->WillChangeEnvironment(nextChange - changeAt));
    EXPECT_FALSE(track.builder->WillChangeEnvironment(nextChange - changeAt - 1));
}

TEST(DefaultRouteBuilder, ValidatesItsSceneryList) {
    TestScene scene;
    Scenery track({{EnvironmentKind::Station, 2160},
                   {EnvironmentKind::FillersLow, 2000},
                   {EnvironmentKind(EnvironmentType::Tube, EnvironmentDensity::High), 360}});
    track.route->Validate();
    const auto& configs = track.builder->EnvironmentRepeatSettings();
    EXPECT_EQ(configs[0].Kind, EnvironmentKind::None());  // not repeatable
    // Rounded down to whole chunk lengths of 180: 11 * 180 is 1980.
    EXPECT_EQ(configs[1].RepeatDistance, 1980);
    EXPECT_EQ(configs[2].Kind, EnvironmentKind::Tube);
}

TEST(DefaultRouteBuilder, GivesChunksTheirOwnKindsWithoutASceneryList) {
    TestScene scene;
    Scenery track({});
    const auto gates = ChunkTemplate("Gates", 2, {EnvironmentKind::Gates});
    EXPECT_EQ(track.KindAt(0, *gates), EnvironmentKind::Gates);
    const auto any = ChunkTemplate("Any");
    const auto& unconstrained = EnvironmentKind::AllUnconstrained();
    // A chunk without limits may get any unconstrained kind, so only membership can be checked.
    EXPECT_NE(std::ranges::find(unconstrained, track.KindAt(180, *any)), unconstrained.end());
}

TEST(DefaultRouteBuilder, StartsWithTheTutorialUntilItIsDone) {
    for (const bool completed : {false, true}) {
        // The tutorial flag is set through static calls, so each value gets its own process and
        // cannot carry over into the next. The flag has to be set before the track starts, as
        // Start() already lays the first section.
        InFreshProcess([completed] {
            DeviceStandIn::Install();
            SaveManager::Init();
            OnboardingSave::SetIsTutorialCompleted(completed);
            TestScene scene;
            TestTrack track;
            SetField(*track.builder, "_tutorialSection", PlainSection("Tutorial"));
            track.Start();
            EXPECT_EQ(track.SectionNames().front(), completed ? "Start" : "Tutorial");
        });
    }
}

TEST(DefaultRouteBuilder, LaysTheJetpackEndWhereTheFlightEnds) {
    TestScene scene;
    // Start ends at 180 and each middle section adds 360, so ten of them end exactly on 3780.
    TestTrack track({PlainSection("Mid", 2)});
    SetField(*track.builder, "_jetpackEndSection", PlainSection("JetpackEnd", 1, 4));
    track.Start();
    track.builder->EnqueueJetpackEndSection(3780);
    std::vector<std::pair<std::string, float>> laid;
    track.builder->OnAddedSection.Add(Unowned(
        [&laid](Route&, const Ref<RouteSection>& section, float edge) { laid.emplace_back(section->Name(), edge); }));
    // Track is laid up to 2000 ahead, so the runner must pass 1780 before anything is laid at
    // 3780.
    for (float runnerZ = 0; runnerZ < 2500; runnerZ += 60) {
        track.Update(runnerZ);
    }
    EXPECT_THAT(laid, testing::Contains(std::make_pair(std::string("JetpackEnd"), 3780.0f)));
}

TEST(DeterministicRouteBuilder, LaysItsMiddleSectionsInAuthoredOrder) {
    TestScene scene;
    TestTrack<DeterministicRouteBuilder> track({PlainSection("One"), PlainSection("Two"), PlainSection("Three")});
    track.Start();
    // Seven updates lay seven chunks, one per section, and reach only 1260, short of the 2000
    // limit. After Three the order starts again at One.
    track.Update(0, 7);
    EXPECT_THAT(track.SectionNames(), ElementsAre("Start", "One", "Two", "Three", "One", "Two", "Three"));
}

TEST(RouteBuilderEnvironmentRanges, RecordWhichKindCoversWhichStretch) {
    TestScene scene;
    TestTrack track;
    track.Start();
    EXPECT_EQ(track.builder->GetEnvironmentKindAt(100), EnvironmentKind::None());

    Route& route = *track.route;
    // The test chunks lay no scenery of their own, so the events are raised by hand.
    RouteChunk::OnEnvironmentSegmentSpawned.Raise(EnvironmentKind::FillersLow, 0, route);
    RouteChunk::OnEnvironmentSegmentSpawned.Raise(EnvironmentKind::FillersLow, 180, route);  // extends the range
    RouteChunk::OnEnvironmentSegmentSpawned.Raise(EnvironmentKind::Tube, 360, route);
    ASSERT_EQ(track.builder->EnvironmentRanges().size(), 2u);
    EXPECT_EQ(track.builder->GetEnvironmentKindAt(200), EnvironmentKind::FillersLow);
    EXPECT_EQ(track.builder->GetEnvironmentKindAt(360), EnvironmentKind::Tube);  // a range's end is the next's
    // Beyond the last recorded stretch, the last kind still holds.
    EXPECT_EQ(track.builder->GetEnvironmentKindAt(5000), EnvironmentKind::Tube);

    // The runner past the first range drops it.
    track.Update(361);
    EXPECT_EQ(track.builder->EnvironmentRanges().size(), 1u);
}

}  // namespace
}  // namespace zemlin
