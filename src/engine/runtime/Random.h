#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// Where generators get their seeds, and identifiers and keys their bytes. Any thread may use it.
///
/// It is the system's secure source until `Fix` replaces that, so that the driver and the tests can repeat a run.
class Entropy {
public:
    /// Also reseeds `SharedRandom`. Generators that exist already keep their course.
    static void Fix(std::uint64_t seed);
    static bool IsFixed();

    static std::uint64_t NextSeed();
    static void Fill(std::span<std::uint8_t> bytes);
};

/// A small, fast generator (SplitMix64). One seed gives one sequence on every device. Not for secrets.
class RandomStream {
public:
    RandomStream() : RandomStream(Entropy::NextSeed()) {}
    constexpr explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but without, 1.
    double Fraction();
    /// From 0 to 1, both included.
    float Unit();
    /// Excludes `top`, whichever way the range runs; `start` when the two are equal.
    int Between(int start, int top);
    /// Includes both ends.
    float Between(float start, float top);

private:
    std::uint64_t _state;
};

/// The generator for whatever has none of its own. Main thread only.
RandomStream& SharedRandom();

}  // namespace engine
