/*
 * Supplies seeds and random bytes, from the system or, once Fix has run, from one seeded stream,
 * and turns a stream's 64-bit values into fractions and ranges. Both statics are built on first
 * use, and building the shared generator itself asks Entropy for a seed.
 */
#include "engine/runtime/Random.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include <unistd.h>

#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"

namespace engine {

namespace {

struct FixedSource {
    std::mutex mutex;
    std::optional<RandomStream> stream;
};

constinit FirstUse<FixedSource> fixed;
constinit FirstUse<RandomStream> shared;

}  // namespace

void Entropy::Fix(std::uint64_t seed) {
    // This must also precede the lock, because that first use calls NextSeed, which locks the same
    // non-recursive mutex.
    RandomStream& sharedStream = SharedRandom();  // Its first use takes a seed, which must not shift the sequence.
    const std::lock_guard lock(fixed->mutex);
    fixed->stream = RandomStream(seed);
    sharedStream = RandomStream(fixed->stream->Bits());
}

bool Entropy::IsFixed() {
    const std::lock_guard lock(fixed->mutex);
    return fixed->stream.has_value();
}

std::uint64_t Entropy::NextSeed() {
    FixedSource& source = *fixed;
    const std::lock_guard lock(source.mutex);
    if (source.stream) {
        return source.stream->Bits();
    }
    std::uint64_t seed = 0;
    if (getentropy(&seed, sizeof(seed)) != 0) {
        throw IoError("The system has no source of random numbers.");
    }
    return seed;
}

void Entropy::Fill(std::span<std::uint8_t> bytes) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // One seed serves eight bytes, lowest first, so 20 bytes draw three seeds.
        bits = i % sizeof(bits) == 0 ? NextSeed() : bits >> 8;
        bytes[i] = static_cast<std::uint8_t>(bits);
    }
}

std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double RandomStream::Fraction() {
    // A double holds 53 bits exactly, so the largest result stays just below 1.
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

float RandomStream::Unit() {
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    return static_cast<float>(Bits() & STEPS) / STEPS;
}

int RandomStream::Between(int start, int top) {
    // An empty range would make the remainder below divide by zero.
    if (start == top) {
        return start;
    }
    // With 64 bits for a span of at most 32, the remainder's bias is beyond measuring.
    const auto step = static_cast<std::int64_t>(Bits() % std::abs(std::int64_t{top} - start));
    // From 5 to 2 the span is 3 and the step 0 to 2, which gives 5, 4 or 3.
    return static_cast<int>(start < top ? start + step : start - step);
}

float RandomStream::Between(float start, float top) {
    // Rounding can carry the sum past an end, and clamp needs its bounds in order even when start
    // exceeds top.
    return std::clamp(start + (top - start) * Unit(), std::min(start, top), std::max(start, top));
}

RandomStream& SharedRandom() {
    return *shared;
}

}  // namespace engine
