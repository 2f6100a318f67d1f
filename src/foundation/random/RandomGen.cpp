/*
 * Draws 32-bit numbers from a seeded twister or from the engine's shared generator. The seeded
 * kind counts its draws, so that a seed and a count are enough to rebuild it at the same place.
 * The unsynced kinds complain first and then draw through the same path.
 */
#include "foundation/random/RandomGen.h"

#include <climits>
#include <random>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "storage/logging/Log.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// From a seed of 0 the multiplying below would make every word 0.
constexpr std::uint32_t SEED_FOR_ZERO = 1337;

/// A seed sequence: each word of the state is the one before times 69069.
struct OriginalSeeding {
    using result_type = std::uint32_t;

    template <class Iterator>
    void generate(Iterator word, Iterator end) {
        // Wraps at 32 bits: from a seed of 1 the words begin 1, 69069, 475559465.
        for (; word != end; ++word, next *= 69069) {
            *word = next;
        }
    }

    std::uint32_t next;
};

}  // namespace

struct MTRandomGen::Twister : std::mt19937 {};

MTRandomGen::MTRandomGen(std::uint32_t seed, int increment)
    : _initialSeed(seed == 0 ? SEED_FOR_ZERO : seed),
      _randomIncrement(increment),
      _twister(std::make_unique<Twister>()) {
    // Must come before discard, whose count is unsigned: -1 would turn into a huge one.
    if (increment < 0) {
        throw ArgumentRangeError("A count of draws cannot be negative.", "increment");
    }
    OriginalSeeding seeding{_initialSeed};
    _twister->seed(seeding);
    _twister->discard(increment);
}

// Here and not in the header, because unique_ptr can only delete a Twister whose definition is
// known.
MTRandomGen::~MTRandomGen() = default;

std::uint32_t MTRandomGen::NextUint() {
    const auto draw = static_cast<std::uint32_t>((*_twister)());
    // The draw is taken already, so a handler that draws again gets the next number and does not
    // change this result.
    OnRandomIncrementChanged.Raise(++_randomIncrement);
    return draw;
}

std::uint32_t EngineRandomGen::NextUint() {
    // Negative values land in the upper half: -1 becomes 4294967295.
    return static_cast<std::uint32_t>(SharedRandom().Between(INT_MIN, INT_MAX));
}

float EngineRandomGen::NextFloat() {
    return SharedRandom().Unit();
}

std::uint32_t UnsyncedMTRandomGen::NextUint() {
    Complain("Retrieving Random value from unsynced random generator. Client game state diverged");
    return MTRandomGen::NextUint();
}

void UnsyncedMTRandomGen::Complain(const char* message) const {
    QuexDebug::LogError(message);
}

void analytics::UnsyncedMTRandomGen::Complain(const char* message) const {
    Log::Analytics().LogErrorFormat(message);
}

std::string MTRandomGenTest::TestIncrement() {
    constexpr int SKIPPED = 10000;
    constexpr int COMPARED = 100;
    MTRandomGen original(123554, 0);
    while (original.SeedIncrement() < SKIPPED) {
        original.NextUint();
    }
    // The original made its 10000 draws one by one; this one skips as many in its constructor.
    MTRandomGen resumed(original.Seed(), original.SeedIncrement());
    std::string failures;
    for (int draw = SKIPPED; draw < SKIPPED + COMPARED; ++draw) {
        const std::uint32_t expected = original.NextUint();
        if (const std::uint32_t actual = resumed.NextUint(); actual != expected) {
            failures += Format(" Increment: {0} {1}/{2} FAIL\n", draw, expected, actual);
        }
    }
    return failures.empty() ? "MTRandomGenTest.TestIncrement: SUCCESS"
                            : "MTRandomGenTest.TestIncrement: FAILED\n" + failures;
}

}  // namespace zemlin
