#include <gmock/gmock.h>

#include "support/CapturedConsole.h"
#include "support/TestScene.h"
#include "track/builder/Tracks.h"

namespace zemlin {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<int> Multiples(int step, int count) {
    std::vector<int> list;
    for (int index = 0; index < count; ++index) {
        list.push_back(index * step);
    }
    return list;
}

TEST(RouteBuilder, LaysOneChunkAFrameUntilTheEdgeIsTwoThousandAhead) {
    TestScene scene;
    TestTrack track;
    track.Start();
    for (int frame = 1; frame <= 11; ++frame) {
        track.Update(0);
        EXPECT_EQ(track.builder->SpawnedLeadingEdgeGamePositionZ(), 180 * frame);
    }
    track.Update(0, 5);
    // 1980 is still nearer than 2000, so one more chunk reaches 2160, and there it stops.
    EXPECT_THAT(track.ChunkStarts(), ElementsAreArray(Multiples(180, 12)));

    // Chunks that start before 1200 are built as they come; the rest wait for the runner.
    for (const auto& chunk : track.builder->Chunks()) {
        EXPECT_EQ(chunk->IsBuilt(), chunk->GamePositionStartZ() < 1200) << chunk->GamePositionStartZ();
    }
    track.Update(200);
    EXPECT_TRUE(track.builder->Chunks()[7]->IsBuilt());  // starts at 1260, now within 1200 of 200
    EXPECT_EQ(track.builder->DistanceBuilt(), 8 * 180);
}

TEST(RouteBuilder, RemovesAChunkOnceItsEndIsMoreThan170Behind) {
    TestScene scene;
    TestTrack track;
    track.Start();
    track.Update(0, 12);
    ASSERT_EQ(track.ChunkStarts().front(), 0);

    track.Update(350);  // the first chunk ends at 180: exactly 170 behind
    EXPECT_EQ(track.ChunkStarts().front(), 0);
    track.Update(351);
    EXPECT_EQ(track.ChunkStarts().front(), 180);

    // The route manager keeps the chunk that the runner is in, however far behind it lies.
    // The manager tracks the runner's chunk itself; with no runner here, the test sets it as the runner would.
    auto& near = const_cast<RouteManager::CharacterChunks&>(track.manager->CharacterChunksNear());
    near.Current = track.builder->Chunks().front();
    track.Update(1000);
    EXPECT_EQ(track.ChunkStarts().front(), 180);
    near.Reset();
    track.Update(1000);
    EXPECT_EQ(track.ChunkStarts().front(), 720);  // the first that ends within 170 of 1000, after one a frame
}

TEST(RouteBuilder, ReturnsSectionsOnceTheirChunksAreGone) {
    TestScene scene;
    TestTrack track({PlainSection("Mid", 2)});
    track.Start();
    track.Update(0, 12);
    EXPECT_EQ(track.SectionNames().front(), "Start");
    const std::size_t sections = track.SectionNames().size();
    track.Update(351, 2);  // removes the start section's only chunk, which the worker then clears
    EXPECT_EQ(track.SectionNames().front(), "Mid");
    EXPECT_EQ(track.SectionNames().size(), sections);  // and one more ahead
}

TEST(RouteBuilder, LaysADirectivesSectionExactlyAtItsPosition) {
    TestScene scene;
    // Middle sections of 360 end on 180 + 360 k, never on 3600: the one that would cross it gives way to the fallback.
    TestTrack track({PlainSection("Long", 1, 4)});
    const auto landing = PlainSection("Landing", 2);
    track.Start();
    track.builder->EnqueueBuildDirective(3600, SectionSpawnMode::All, ChunkBuildMode::Normal, true, landing);
    std::vector<std::pair<std::string, float>> laid;
    track.builder->OnAddedSection.Add(Unowned(
        [&laid](Route&, const Ref<RouteSection>& section, float edge) { laid.emplace_back(section->Name(), edge); }));
    for (float runnerZ = 0; runnerZ < 3000; runnerZ += 60) {
        track.Update(runnerZ);
    }
    const auto landed = std::ranges::find(laid, std::string("Landing"), &std::pair<std::string, float>::first);
    ASSERT_NE(landed, laid.end());
    EXPECT_EQ(landed->second, 3600);
    EXPECT_TRUE(std::ranges::any_of(laid, [](const auto& entry) { return entry.first == "Fallback"; }));
    EXPECT_TRUE(track.builder->BuildDirectives().empty());
}

TEST(RouteBuilder, AppliesOrDiscardsADirectiveThatTheEdgeHasPassed) {
    for (const bool strict : {false, true}) {
        TestScene scene;
        CapturedConsole console;
        TestTrack track;
        SetField(*track.builder, "_startSectionPrefabs", Sections{{RouteType::None, PlainSection("Long", 1, 4)}});
        track.Start();
        track.builder->EnqueueBuildDirective(180, SectionSpawnMode::None, ChunkBuildMode::Normal, strict);
        track.Update(0, 2);  // one chunk takes the edge from 0 past 180 to 360
        // A strict directive applies only where the edge stands; a loose one, late.
        EXPECT_EQ(track.builder->GetSectionSpawnMode() == SectionSpawnMode::None, !strict) << strict;
        EXPECT_EQ(console.CountOf("Failed to process build directive"), strict ? 1 : 0) << strict;
        EXPECT_TRUE(track.builder->BuildDirectives().empty()) << strict;
    }
}

TEST(RouteBuilder, TreatsDirectivesOffTheGridByStrictness) {
    // The edge runs 180, 630, 1080 ... with nothing in the way.
    const struct {
        int z;
        bool strict;
        int queuingErrors;
        bool applied;
    } cases[] = {
        {500, true, 1, false},   // passed
        {630, false, 0, false},  // landed on exactly
        {500, false, 0, true},   // passed
    };
    for (const auto& row : cases) {
        TestScene scene;
        CapturedConsole console;
        TestTrack track({PlainSection("Mid", 1, 5)});
        track.Start();
        track.builder->EnqueueBuildDirective(row.z, SectionSpawnMode::None, ChunkBuildMode::Normal, row.strict);
        EXPECT_EQ(console.CountOf("not multiple of MIN_CHUNK_LENGTH"), row.queuingErrors) << row.z;
        track.Update(0, 5);
        EXPECT_EQ(console.CountOf("Failed to process build directive"), row.applied ? 0 : 1) << row.z;
        EXPECT_EQ(track.builder->GetSectionSpawnMode() == SectionSpawnMode::None, row.applied) << row.z;
    }
}

TEST(RouteBuilder, RollsBackUnbuiltSectionsForAStrictDirectiveBehindThem) {
    TestScene scene;
    CapturedConsole console;
    TestTrack track({PlainSection("Mid", 2)});  // 360 a section
    track.Start();
    track.Update(-800, 7);  // Start to 180, then Mid sections to 540, 900, 1260; built up to 400
    ASSERT_EQ(track.builder->SpawnedLeadingEdgeGamePositionZ(), 1260);

    track.builder->EnqueueBuildDirective(540, SectionSpawnMode::All, ChunkBuildMode::Normal, true, track.start);
    EXPECT_EQ(track.builder->SpawnedLeadingEdgeGamePositionZ(), 540);
    EXPECT_EQ(track.SectionNames().size(), 2u);
    EXPECT_EQ(track.builder->BuildDirectives().size(), 1u);

    // Inside what is left of the last section, whose first chunk is built: cancelled.
    track.builder->EnqueueBuildDirective(360, SectionSpawnMode::All, ChunkBuildMode::Normal, true, track.start);
    EXPECT_EQ(console.CountOf("Cancel enqueuing a strict build directive"), 1);
    EXPECT_EQ(track.builder->BuildDirectives().size(), 1u);
    EXPECT_EQ(track.builder->SpawnedLeadingEdgeGamePositionZ(), 540);
}

TEST(RouteBuilder, LaysOnlyTheEntryInEntryMode) {
    TestScene scene;
    TestTrack track;
    const auto entry = PlainSection("Entry", 3);
    SetField(*track.builder, "_startSectionPrefabs", Sections{{RouteType::None, entry}});
    track.Start(SectionSpawnMode::OnlyEntry);
    track.Update(-1500, 10);  // out of building reach: the entry is built all the same
    EXPECT_THAT(track.ChunkStarts(), ElementsAre(0, 180, 360));
    for (const auto& chunk : track.builder->Chunks()) {
        EXPECT_TRUE(chunk->IsBuilt());
    }
    EXPECT_THAT(track.SectionNames(), ElementsAre("Entry"));
}

TEST(RouteBuilder, EndsAfterALimitedNumberOfMiddleSections) {
    TestScene scene;
    TestTrack track;
    const auto end = PlainSection("End");
    SetField(*track.builder, "_endSectionPrefabs", Sections{{RouteType::None, end}});
    Author(*track.builder, ValueMap{{"_midSectionsCountLimited", true}, {"_midSectionsCountTarget", 2}});
    track.Start();
    int completed = 0;
    track.builder->OnCompletedLayingSections.Add(Unowned([&completed](RouteBuilder&) { ++completed; }));
    track.Update(0, 10);
    EXPECT_THAT(track.SectionNames(), ElementsAre("Start", "Mid", "Mid", "End"));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(track.builder->IsDone());
}

TEST(RouteBuilder, KeepsTheSectionItIsFillingWhileNothingIsLaid) {
    TestScene scene;
    TestTrack track;
    track.Start(SectionSpawnMode::None);
    track.Update(0, 3);
    ASSERT_THAT(track.SectionNames(), ElementsAre("Start"));

    track.builder->SetBuildMode(SectionSpawnMode::All, ChunkBuildMode::Normal);
    track.Update(0);
    const auto& chunk = track.builder->Chunks().front();
    EXPECT_EQ(chunk->Section(), track.builder->Sections().front());
    EXPECT_TRUE(chunk->Owner().IsActive());
}

TEST(RouteBuilder, LaysATransitionSectionWhole) {
    TestScene scene;
    CapturedConsole console;
    TestTrack track;
    const auto exit = PlainSection("Exit", 3);
    SetField(*track.builder, "_endSectionPrefabs", Sections{{RouteType::Default, exit}});
    track.Start();
    Ref<RouteSection> laid;
    EXPECT_FALSE(track.builder->AddTransitionSectionTo(RouteType::None, laid));
    EXPECT_EQ(console.CountOf("Invalid transition route specified"), 1);

    EXPECT_TRUE(track.builder->AddTransitionSectionTo(RouteType::Default, laid));
    EXPECT_EQ(laid, exit);
    EXPECT_EQ(track.builder->SpawnedLeadingEdgeGamePositionZ(), 540);
    EXPECT_TRUE(track.builder->CurrentSection()->IsDone());

    // A section that runs out of chunks, with no fallback, ends the call rather than spinning for ever.
    TestTrack stuck;
    const auto once = ChunkTemplate("Once");
    Author(*once, ValueMap{{"_isRepeatableInSections", false}});
    SetField(*stuck.builder, "_endSectionPrefabs",
             Sections{{RouteType::Default, SectionTemplate("Stuck", {once, once})}});
    SetField(*stuck.builder, "_fallbackSection", Ref<RouteSection>());
    stuck.Start();
    EXPECT_TRUE(stuck.builder->AddTransitionSectionTo(RouteType::Default, laid));
    EXPECT_EQ(stuck.builder->SpawnedLeadingEdgeGamePositionZ(), 180);
}

TEST(RouteBuilder, FindsTheChunkAroundAPositionButNotOnABoundary) {
    TestScene scene;
    TestTrack track;
    track.Start();
    track.Update(0, 3);
    EXPECT_EQ(track.builder->GetChunkContainingPoint({0, 0, 200}), track.builder->Chunks()[1]);
    EXPECT_FALSE(track.builder->GetChunkContainingPoint({0, 0, 180}));
    EXPECT_FALSE(track.builder->GetChunkContainingPoint({0, 0, 900}));
}

TEST(RouteBuilder, DestructReturnsEverything) {
    TestScene scene;
    TestTrack track;
    track.Start();
    track.Update(0, 12);
    track.builder->Destruct();
    EXPECT_TRUE(track.builder->IsCleanedUp());
    EXPECT_TRUE(track.builder->Sections().empty());
}

}  // namespace
}  // namespace zemlin
