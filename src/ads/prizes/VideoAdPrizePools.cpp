/*
 * Expands two constant tables into lists of prize objects and hands out seeded shuffles of the
 * second one. Both lists are built once, in the constructor, and hold 20 prizes each.
 */
#include "ads/prizes/VideoAdPrizePools.h"

#include "foundation/collections/CollectionExtensions.h"

namespace zemlin {

namespace {

using enum VideoAdPrizeType;

// One table row, which Build turns into `count` prizes of the same type and amount.
struct PoolEntry {
    VideoAdPrizeType type;
    int amount;
    int count = 1;
};

constexpr int COIN_PRIZE = 1000;

// clang-format off
constexpr PoolEntry INTRO[] = {
    {SuperMysteryBox, 1}, {Keys, 1}, {Coins, COIN_PRIZE}, {MysteryBox, 1}, {Keys, 1},
    {MiniMysteryBox, 1}, {Coins, COIN_PRIZE}, {SuperMysteryBox, 1}, {MysteryBox, 1}, {Keys, 1},
    {Coins, COIN_PRIZE}, {SuperMysteryBox, 1}, {Keys, 1}, {MiniMysteryBox, 1}, {Coins, COIN_PRIZE},
    {SuperMysteryBox, 1}, {MysteryBox, 1}, {Coins, COIN_PRIZE}, {Keys, 1}, {SuperMysteryBox, 1},
};

/// Stored in this order; played in a seeded shuffle of it.
constexpr PoolEntry RANDOM[] = {
    {SuperMysteryBox, 1, 5},
    {Keys, 1, 3},
    {Coins, COIN_PRIZE, 2},
    {MiniMysteryBox, 1, 10},
};
// clang-format on

std::vector<Shared<VideoAdPrize>> Build(std::span<const PoolEntry> entries) {
    std::vector<Shared<VideoAdPrize>> pool;
    for (const PoolEntry& entry : entries) {
        for (int copy = 0; copy < entry.count; ++copy) {
            // Each copy is an object of its own, so {Keys, 1, 3} yields three prizes with separate
            // hasBeenRewarded flags.
            pool.push_back(MakeShared<VideoAdPrize>(entry.type, entry.amount));
        }
    }
    return pool;
}

}  // namespace

VideoAdPrizePools::VideoAdPrizePools() : introPrizePool(Build(INTRO)), randomPrizePool(Build(RANDOM)) {}

std::vector<Shared<VideoAdPrize>> VideoAdPrizePools::GetShuffledCloneOfRandomPrizePool(int seed) const {
    // Copies the handles and not the prizes, so a prize marked as rewarded through the shuffled
    // list is marked in randomPrizePool too. The stored order stays untouched, which gives every
    // shuffle the same starting point.
    std::vector<Shared<VideoAdPrize>> shuffled = randomPrizePool;
    Shuffle(shuffled, seed);
    return shuffled;
}

}  // namespace zemlin
