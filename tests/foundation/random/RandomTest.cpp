/*
 * Pins down the random helpers: generators, ranges, shuffles, semi-random bags and weighted picks.
 * Many tests pass in a generator with listed draws, so results can be worked out by hand and the
 * number of draws taken can be checked. Others fix the seed or use enough draws that chance hardly
 * matters. The weighted containers build on the same draws and may hold empty slots.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/reflect/Conversion.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/collections/CollectionExtensions.h"
#include "foundation/random/LoadedDraws.h"
#include "foundation/random/WeightRandomizedOrderedContainter.h"
#include "support/CapturedConsole.h"

namespace zemlin {
namespace {

using testing::ElementsAre;

TEST(MTRandomGen, GivesTheSequenceOfTheOriginalSeedingAndResumesIt) {
    MTRandomGen generator(0, 0);
    // A seed of 0 is replaced by 1337.
    EXPECT_EQ(generator.Seed(), 1337u);
    for (const std::uint32_t draw : {2147567593u, 4052455449u, 4190045083u}) {
        EXPECT_EQ(generator.NextUint(), draw);
    }
    // The second argument is the number of draws to skip, so this continues with the third value
    // of the list above.
    EXPECT_EQ(MTRandomGen(1337, 2).NextUint(), 4190045083u);
    EXPECT_EQ(MTRandomGenTest::TestIncrement(), "MTRandomGenTest.TestIncrement: SUCCESS");
}

// An empty or reversed range returns the minimum without a draw. For 0 to 10 the draw 4294967291
// is rejected because the top of the 32-bit range holds no full set of ten; the next draw, 13,
// gives 3.
TEST(QuexRandom, IntegerRangesTakeTheDrawsThatTheyShould) {
    const struct {
        int min, max;
        std::vector<std::uint32_t> draws;
        int result, taken;
    } cases[] = {{5, 5, {9}, 5, 0},
                 {5, 3, {9}, 5, 0},
                 {0, 1, {9}, 0, 1},
                 {-5, 5, {4294967290}, -5, 1},
                 {0, 10, {4294967291, 13}, 3, 2}};
    for (const auto& row : cases) {
        const auto generator = Drawing(row.draws);
        EXPECT_EQ(QuexRandom(generator).Range(row.min, row.max), row.result);
        EXPECT_EQ(generator->taken, row.taken);
    }
    // The draw lies halfway between two floats and rounds up to 2^32, so a float range can return
    // its maximum.
    EXPECT_EQ(QuexRandom(Drawing({4294967168})).Range(2.0f, 3.0f), 3);
    EXPECT_FALSE(QuexRandom(Drawing({0x80000000})).Bool());
}

TEST(QuexRandom, ShufflesFromTheBackAndAvoidsRepeatsAsFarAsItTries) {
    std::vector list{1, 2, 3};
    // Draw 0 swaps the last entry with the first; draw 1 leaves the middle one in place.
    QuexRandom(Drawing({0, 1})).Shuffle(list);
    EXPECT_THAT(list, ElementsAre(3, 2, 1));

    const auto general = Drawing({0});
    EXPECT_EQ(QuexRandom(general).RandomElementNoRepeats(list, 3), 3);
    // Index 0 always holds the value to avoid. This version gives up after six draws and returns
    // the repeat.
    EXPECT_EQ(general->taken, 6);

    CapturedConsole console;
    const auto thorough = Drawing({0});
    // The analytics version tries longer and then settles on a different value. Only when there is
    // none, as with the twins, does it repeat and report it.
    EXPECT_EQ(analytics::QuexRandom(thorough).RandomElementNoRepeats(list, 3), 2);
    EXPECT_EQ(thorough->taken, 17);
    const int twins[] = {7, 7};
    EXPECT_EQ(analytics::QuexRandom(thorough).RandomElementNoRepeats(twins, 7), 7);
    EXPECT_EQ(console.CountOf("unable to pick another value"), 1);
    EXPECT_THROW(QuexRandom().RandomElement(std::vector<int>()), ArgumentRangeError);
}

TEST(Randomness, RepeatsOnceTheEntropyIsFixed) {
    const auto firstDraw = [](std::uint64_t seed) {
        // The entropy must be fixed before the generator is built, since that is when it is
        // seeded.
        Entropy::Fix(seed);
        return QuexRandom().NextUint();
    };
    EXPECT_EQ(firstDraw(1), firstDraw(1));
    EXPECT_NE(firstDraw(1), firstDraw(2));
}

TEST(TRandom, KeepsToItsRanges) {
    std::set<int> plain;
    std::set<int> triangular;
    for (int draw = 0; draw < 2000; ++draw) {
        // Reversed bounds are swapped, and the upper one stays excluded: 3 to 6.
        plain.insert(TRandom::Range(7, 3));
        triangular.insert(TRandom::RangeTriangle(0, 3, 3));
    }
    EXPECT_THAT(plain, ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(triangular, ElementsAre(0, 1, 2));
}

TEST(Shuffle, OneSeedGivesOneOrderOnEveryDevice) {
    // Worked out by a separate SplitMix64, whose first number for seed 0 is the published 0xE220A8397B1DCDAF.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {2, 5, 0, 3, 4, 6, 1, 7}},
        {42, {3, 1, 6, 2, 4, 0, 7, 5}},
        {-1, {7, 5, 3, 4, 6, 1, 2, 0}},
    };
    for (const auto& [seed, order] : cases) {
        std::vector list{0, 1, 2, 3, 4, 5, 6, 7};
        Shuffle(list, seed);
        EXPECT_EQ(list, order) << seed;
    }
}

TEST(Bag, RegeneratesBehindTheEntriesThatStillWait) {
    // Pairs a bag size with the entries still waiting when used ones return. With size 5 the bag
    // gives 0, 1 and 2, refills behind 3 and 4, and gives 3 next.
    const std::pair<int, int> waitingBySize[] = {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {12, 3}};
    QuexRandom random(MakeShared<MTRandomGen>(1, 0));
    for (const auto& [size, waiting] : waitingBySize) {
        SemiRandomlyOrderedList<int> bag;
        for (int entry = 0; entry < size; ++entry) {
            bag.Add(entry);
        }
        for (int entry = 0; entry < size - waiting; ++entry) {
            EXPECT_EQ(std::ssize(bag.UsedEntries()), entry);
            EXPECT_EQ(bag.GetNext(random), entry);
        }
        EXPECT_TRUE(bag.UsedEntries().empty()) << size;
        EXPECT_EQ(bag.GetNext(random), (size - waiting) % size);
    }
}

TEST(Bag, HandsOutEveryEntryAboutAsOften) {
    EXPECT_THAT(SemiRandomlyOrderedList<int>::TestUniformity(),
                testing::Each(testing::AllOf(testing::Gt(2400), testing::Lt(2600))));
}

TEST(WeightedPick, GivesTheFirstEntryOneExtraChance) {
    WeightRandomizedContainer<int> container;
    // Weight 0 is never picked here. The other weights sum to 2 but three draws are distinguished:
    // 0 and 1 give the first weighted entry, 2 the second.
    container.Add(9, 0);
    container.Add(1, 1);
    container.Add(2, 1);
    QuexRandom random(Drawing({0, 1, 2}));
    for (const int picked : {1, 1, 2}) {
        EXPECT_EQ(container.GetRandom(random), picked);
    }
}

TEST(WeightedPick, TheBagFallsBackOnUsedEntriesAndTestsEachObjectOnce) {
    using Chunk = Shared<int>;
    const Chunk rare = MakeShared<int>(1);
    const Chunk common = MakeShared<int>(2);
    WeightRandomizedOrderedContainter<WeightedObject<Chunk>, Chunk> chunks;
    chunks.Add(MakeShared<WeightedObject<Chunk>>(rare, 1));
    chunks.Add(nullptr);
    chunks.Add(MakeShared<WeightedObject<Chunk>>(common, 8));
    int tests = 0;
    // The comparison with zero always holds; it only counts the calls. Just the rare chunk is
    // accepted.
    chunks.SetPickEvaluator(Unowned([&](const Chunk& chunk) { return ++tests > 0 && chunk == rare; }));

    QuexRandom random;
    EXPECT_EQ(chunks.PickSemiRandomlyOrdered(random), rare);
    tests = 0;
    EXPECT_EQ(chunks.PickSemiRandomlyOrdered(random), rare);
    // The rare chunk was used by the first pick, yet it is found again. The common one is tested
    // once despite its weight of 8.
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(chunks.PickRandomPrefab(random), rare);
}

TEST(WeightedPick, LoadsFromContentAndSkipsEmptySlots) {
    using Entry = WeightedObject<Shared<int>>;
    WeightRandomizedOrderedContainter<Entry, Shared<int>> chunks;
    const ValueList slots{Value(), ValueMap{{"_weight", 3}, {"_object", 7}}};
    FromValue(TypedPointer::To(chunks), ValueMap{{"Name", "Chunks"}, {"_weightedObjects", slots}});
    EXPECT_FALSE(chunks.IsEmpty());
    // The predicate takes a reference, so the empty slot must be skipped before it is called.
    EXPECT_EQ(*chunks.Find([](const Entry& entry) { return entry.Weight() == 3; })->Object(), 7);

    chunks[1] = nullptr;
    // Two slots remain, but a container with nothing but null entries counts as empty.
    EXPECT_EQ(chunks.ToString(), "[WeightRandomizedContainter: Name=Chunks, Empty=True]");
    const auto generator = Drawing({0});
    QuexRandom random(generator);
    EXPECT_FALSE(chunks.PickRandomPrefab(random));
    // One draw is taken even when there is nothing to pick.
    EXPECT_EQ(generator->taken, 1);
}

}  // namespace
}  // namespace zemlin
