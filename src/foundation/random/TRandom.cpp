/*
 * Draws ranges and triangular values from one stream of its own, and makes identifiers from the
 * clock and the engine's shared generator.
 */
#include "foundation/random/TRandom.h"

#include <climits>

#include "engine/math/Scalar.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/Random.h"
#include "foundation/time/CDateTime.h"

namespace zemlin {

namespace {

constinit FirstUse<RandomStream> stream;

}  // namespace

float TRandom::Range(float min, float max) {
    return (max - min) * static_cast<float>(stream->Fraction()) + min;
}

int TRandom::Range(int min, int max) {
    return stream->Between(std::min(min, max), std::max(min, max));
}

double TRandom::NextTriangularDouble(double min, double max, double mean) {
    const double draw = stream->Fraction();
    // Inverts the cumulative distribution, which reaches the mean at this share. From 0 to 10 with
    // a mean of 4 the share is 0.4: a draw of 0.1 gives 2, and one of 0.85 gives 7.
    if (draw < (mean - min) / (max - min)) {
        return min + std::sqrt((max - min) * draw * (mean - min));
    }
    return max - std::sqrt((max - min) * (1 - draw) * (max - mean));
}

int TRandom::RangeTriangle(int min, int max, int mean) {
    return FloorToInt(NextTriangularDouble(min, max, mean));
}

float TRandom::RangeTriangle(float min, float max, float mean) {
    return static_cast<float>(NextTriangularDouble(min, max, mean));
}

std::int64_t ZemlinRandom::DateTimeTicksRandomOffset() {
    // The offset most likely tells apart two calls that read the same ticks.
    return CDateTime::Now().Ticks() + SharedRandom().Between(0, INT_MAX);
}

}  // namespace zemlin
