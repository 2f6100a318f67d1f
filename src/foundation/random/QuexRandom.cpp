/*
 * Seeds the default generator and turns its raw 32-bit draws into integer ranges, on which the
 * header's picks and shuffles rest.
 */
#include "foundation/random/QuexRandom.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "foundation/time/CDateTime.h"
#include "storage/logging/Log.h"

namespace zemlin {

Shared<IRandomGen> QuexRandom::MakeRandomGen() {
    const std::uint64_t seed = Entropy::IsFixed() ? Entropy::NextSeed() : CDateTime::Now().Ticks();
    return MakeShared<MTRandomGen>(static_cast<std::uint32_t>(seed % UINT32_MAX), 0);
}

int QuexRandom::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Unsigned, because the span from INT_MIN to INT_MAX does not fit an int.
    const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    // For a span of 10 the limit is 4294967290, and a draw of 4294967293 is made again, so one
    // call can take several draws.
    const std::uint32_t limit = UINT32_MAX / span * span;
    std::uint32_t draw = NextUint();
    while (draw > limit) {
        draw = NextUint();
    }
    return static_cast<int>(static_cast<std::uint32_t>(min) + draw % span);
}

int QuexRandom::CheckedIndex(std::size_t count) {
    if (count == 0) {
        throw ArgumentRangeError("There is no element to pick.", "list");
    }
    return Range(0, static_cast<int>(count));
}

void analytics::QuexRandom::ReportNoOtherElement() {
    Log::Analytics().LogErrorFormat("QuexRandom - RandomElementNoRepeats, unable to pick another value.");
}

}  // namespace zemlin
