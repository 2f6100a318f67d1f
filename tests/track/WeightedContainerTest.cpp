/*
 * Checks how weighted containers hand out chunk and section templates.
 * PickSemiRandomlyOrderedPrefab works through a bag that holds a template as many times as its
 * weight, so the container carries state from one draw to the next; PickRandomPrefab turns a
 * single random number into an entry by running total. Both take the random source as an argument
 * and obey the rule set with SetPickEvaluator. The helpers build templates, entries and rules.
 * Each test declares its TestScene before making templates, so the scene outlives them.
 */
#include <map>

#include <gmock/gmock.h>

#include "foundation/random/LoadedDraws.h"
#include "support/TestScene.h"
#include "track/Authoring.h"
#include "track/route/weighted/WeightRandomizedRouteChunkContainter.h"
#include "track/route/weighted/WeightRandomizedRouteSectionContainter.h"

namespace zemlin {
namespace {

using testing::IsEmpty;

QuexRandom Seeded(std::uint32_t seed) {
    return QuexRandom(MakeShared<MTRandomGen>(seed, 0));
}

// Tests tell templates apart by this name, and `blocks` sets the length: 4 blocks measure 360 and
// 2 measure 180.
Ref<RouteChunk> Chunk(const std::string& name, int blocks = 2) {
    const auto chunk = Scene::CreateTemplate(name).Add<RouteChunk>();
    Author(*chunk, ValueMap{{"_blockCount", blocks}});
    return chunk;
}

// Makes a new entry on every call, so two entries for the same chunk and weight are still
// different objects to Contains.
Shared<WeightedRouteChunk> Entry(const Ref<RouteChunk>& chunk, int weight) {
    return MakeShared<WeightedRouteChunk>(chunk, weight);
}

/// A container that holds the chunks with their weights, in that order.
WeightRandomizedRouteChunkContainter Holding(std::initializer_list<std::pair<Ref<RouteChunk>, int>> entries) {
    WeightRandomizedRouteChunkContainter chunks;
    for (const auto& [chunk, weight] : entries) {
        chunks.Add(Entry(chunk, weight));
    }
    return chunks;
}

// The rule keeps its own copy of the list, since it is called long after this function has
// returned. An empty list refuses every chunk.
Delegate<bool(const Ref<RouteChunk>&)> Only(std::vector<Ref<RouteChunk>> accepted) {
    return Unowned(
        [accepted](const Ref<RouteChunk>& chunk) { return std::ranges::find(accepted, chunk) != accepted.end(); });
}

TEST(WeightedChunks, DrawEachTemplateAsOftenAsItsWeight) {
    TestScene scene;
    const auto a = Chunk("A");
    const auto b = Chunk("B");
    WeightRandomizedRouteChunkContainter chunks = Holding({{a, 3}, {b, 1}});
    EXPECT_EQ(chunks.GetTotalWeight(), 4);

    // The bag holds A three times and B once; it refills after the third draw, so the fourth takes what was left.
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // Source and container are both new for each seed, so the four draws start on a full bag.
        // Four is also the total weight, which is why the counts must match exactly.
        QuexRandom random = Seeded(seed);
        WeightRandomizedRouteChunkContainter fresh = Holding({{a, 3}, {b, 1}});
        std::map<std::string, int> counts;
        for (int draw = 0; draw < 4; ++draw) {
            ++counts[fresh.PickSemiRandomlyOrderedPrefab(random)->Name()];
        }
        EXPECT_EQ(counts["A"], 3) << seed;
        EXPECT_EQ(counts["B"], 1) << seed;
    }

    QuexRandom random = Seeded(42);
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        ++counts[chunks.PickSemiRandomlyOrderedPrefab(random)->Name()];
    }
    // 4000 draws at 3 to 1 should give 3000 and 1000.
    EXPECT_NEAR(counts["A"], 3000, 150);
    EXPECT_NEAR(counts["B"], 1000, 150);
}

TEST(WeightedChunks, FollowOneSeedInOneOrder) {
    TestScene scene;
    const auto order = [](std::uint32_t seed) {
        // Built inside the lambda because a container remembers what it has drawn; a shared one
        // would start the second order(7) from where the first ended.
        WeightRandomizedRouteChunkContainter chunks =
            Holding({{Chunk("A"), 2}, {Chunk("B"), 2}, {Chunk("C"), 2}, {Chunk("D"), 2}});
        QuexRandom random = Seeded(seed);
        std::string drawn;
        for (int draw = 0; draw < 16; ++draw) {
            drawn += chunks.PickSemiRandomlyOrderedPrefab(random)->Name();
        }
        return drawn;
    };
    EXPECT_EQ(order(7), order(7));
    EXPECT_NE(order(7), order(8));
}

TEST(WeightedChunks, FallBackOnADrawnTemplateOnlyWhenTheRuleRefusesTheRest) {
    TestScene scene;
    const auto rare = Chunk("Rare");
    const auto common = Chunk("Common");
    WeightRandomizedRouteChunkContainter chunks = Holding({{rare, 1}, {common, 6}});
    QuexRandom random = Seeded(3);

    chunks.SetPickEvaluator(Only({rare}));
    EXPECT_EQ(chunks.PickSemiRandomlyOrderedPrefab(random), rare);
    // The only Rare is drawn now; it still comes, without being drawn again.
    EXPECT_EQ(chunks.PickSemiRandomlyOrderedPrefab(random), rare);
    EXPECT_EQ(chunks.PickSemiRandomlyOrderedPrefab(random), rare);
    chunks.SetPickEvaluator(Only({common}));
    // Common has all six of its copies left, as the draws so far only gave Rare.
    for (int draw = 0; draw < 6; ++draw) {
        EXPECT_EQ(chunks.PickSemiRandomlyOrderedPrefab(random), common) << draw;
    }

    // The fallback obeys the rule too: templates already drawn are not handed out once they are
    // refused.
    chunks.SetPickEvaluator(Only({}));
    EXPECT_TRUE(chunks.PickSemiRandomlyOrderedPrefab(random).IsNull());
    EXPECT_TRUE(chunks.PickRandomPrefab(random).IsNull());
    // A null rule lifts the restriction.
    chunks.SetPickEvaluator(nullptr);
    EXPECT_FALSE(chunks.PickSemiRandomlyOrderedPrefab(random).IsNull());
}

TEST(WeightedChunks, AskTheRuleOnceForEachTemplateWaitingInTheBag) {
    TestScene scene;
    const auto a = Chunk("A");
    const auto b = Chunk("B");
    WeightRandomizedRouteChunkContainter chunks = Holding({{a, 3}, {b, 1}});
    std::map<std::string, int> asked;
    chunks.SetPickEvaluator(Unowned([&asked](const Ref<RouteChunk>& chunk) {
        // Counts calls per template. A has weight 3, so asking once per copy would give 3 here
        // instead of 1.
        ++asked[chunk->Name()];
        return false;
    }));
    QuexRandom random = Seeded(5);
    EXPECT_TRUE(chunks.PickSemiRandomlyOrderedPrefab(random).IsNull());
    // Nothing was drawn yet, so there is nothing handed out to fall back on either.
    EXPECT_EQ(asked["A"], 1);
    EXPECT_EQ(asked["B"], 1);
}

TEST(WeightedChunks, PlainDrawIncludesTheTotal) {
    TestScene scene;
    const auto a = Chunk("A");
    const auto b = Chunk("B");
    WeightRandomizedRouteChunkContainter chunks = Holding({{a, 1}, {b, 3}});
    // A draw of 0 to 4, both included: 0 and 1 reach A's weight of 1, 2 to 4 reach B's running total of 4.
    const struct {
        std::uint32_t draw;
        const Ref<RouteChunk>& expected;
    } cases[] = {{0, a}, {1, a}, {2, b}, {4, b}};
    for (const auto& [draw, expected] : cases) {
        QuexRandom random(Drawing({draw}));
        EXPECT_EQ(chunks.PickRandomPrefab(random), expected) << draw;
    }
    chunks.SetPickEvaluator(Only({b}));
    // Without the rule a draw of 0 gives A, as in the cases above; with A refused the same draw
    // gives B.
    QuexRandom random(Drawing({0}));
    EXPECT_EQ(chunks.PickRandomPrefab(random), b);
}

TEST(WeightedChunks, SkipEmptySlotsAndMissingTemplates) {
    TestScene scene;
    const auto a = Chunk("A", 4);
    const auto b = Chunk("B", 2);
    WeightRandomizedRouteChunkContainter chunks;
    EXPECT_TRUE(chunks.IsEmpty());
    QuexRandom random = Seeded(1);
    EXPECT_TRUE(chunks.PickSemiRandomlyOrderedPrefab(random).IsNull());
    EXPECT_TRUE(chunks.PickRandomPrefab(random).IsNull());
    EXPECT_EQ(chunks.GetMaxLength(), 0);
    EXPECT_EQ(chunks.GetMinLength(), 0);
    EXPECT_EQ(chunks.ToString(), "[WeightRandomizedPrefabs: Name=, Empty=True]");

    chunks.Add(nullptr);
    // A null slot alone leaves the container empty, although Count includes it.
    EXPECT_TRUE(chunks.IsEmpty());
    const auto missing = Entry(nullptr, 5);
    chunks.Add(missing);
    chunks.Add(Entry(a, 1));
    chunks.Add(nullptr);
    chunks.Add(Entry(b, 1));
    chunks.SetName("Mid");
    EXPECT_FALSE(chunks.IsEmpty());
    // Count takes in the two null slots, while Entries leaves them out but keeps the entry without
    // a template. That entry's weight also stays in the total: 5 + 1 + 1 = 7.
    EXPECT_EQ(chunks.Count(), 5);
    EXPECT_EQ(chunks.Entries().size(), 3u);
    EXPECT_EQ(chunks.GetTotalWeight(), 7);
    EXPECT_TRUE(chunks.Contains(missing));
    EXPECT_FALSE(chunks.Contains(Entry(a, 1)));
    EXPECT_TRUE(chunks.Contains(a));
    EXPECT_EQ(chunks.GetMaxLength(), 360);
    // The entry without a template is left out of the lengths; counted as 0, it would be the
    // minimum.
    EXPECT_EQ(chunks.GetMinLength(), 180);
    EXPECT_EQ(chunks.ToString(), "[WeightRandomizedPrefabs: Name=Mid, Empty=False]");
    // Indices include null slots: A follows a null and the entry without a template.
    EXPECT_EQ(chunks[2]->Name(), "A");

    // Twenty draws go well past the total weight of 7, so the entry of weight 5 without a template
    // would show up as a null if it were not skipped.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_FALSE(chunks.PickSemiRandomlyOrderedPrefab(random).IsNull());
    }
    // Drops the null slots and the entry without a template, keeping the order: A moves from index
    // 2 to 0 and B from 4 to 1.
    chunks.RemoveEmptyEntries();
    EXPECT_EQ(chunks.Count(), 2);
    EXPECT_EQ(chunks[0]->Prefab, a);
    EXPECT_EQ(chunks[1]->Prefab, b);

    chunks.Clear();
    EXPECT_TRUE(chunks.IsEmpty());
    EXPECT_THAT(chunks.Entries(), IsEmpty());
}

TEST(WeightedChunks, AreAuthoredAsContentWritesThem) {
    TestScene scene;
    WeightRandomizedRouteChunkContainter chunks;
    FromValue(TypedPointer::To(chunks),
              ValueMap{{"_weightedPrefabs", ValueList{ValueMap{{"_name", "A"}, {"Weight", 4}}, Value()}}});
    ASSERT_EQ(chunks.Count(), 2);
    EXPECT_EQ(chunks[0]->Weight, 4);
    EXPECT_EQ(chunks[0]->Name(), "A");
    // An empty value in the authored list becomes a null slot and is not dropped.
    EXPECT_FALSE(chunks[1]);

    WeightRandomizedRouteSectionContainter sections;
    const auto section = Scene::CreateTemplate("Section").Add<RouteSection>();
    sections.Add(MakeShared<WeightedRouteSection>(section, 2));
    QuexRandom random = Seeded(1);
    EXPECT_EQ(sections.PickSemiRandomlyOrderedPrefab(random), section);
    // No name was authored here, so the entry answers with its template's name; the entry above
    // has a name of its own and no template.
    EXPECT_EQ(sections[0]->Name(), "Section");
}

}  // namespace
}  // namespace zemlin
