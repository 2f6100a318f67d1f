/*
 * Turns keyframes into a Hermite curve by giving each key a slope on either side. Keys that all
 * share one value become a single curve key. Otherwise the slopes come from the chords to the
 * neighbouring keys. With a period, the keys are first repeated a little past both ends, so that
 * those at the seam find neighbours across it.
 */
#include "bake/rigs/Keyframes.h"

#include <algorithm>
#include <vector>

#include "engine/math/Scalar.h"

namespace bake {

using namespace engine;

namespace {

/// One key beyond each end of a loop bridges the seam, and a second gives that one its slope.
constexpr int BORROWED_KEYS = 2;

float Chord(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the two chords keeps the curve between its keys.
float SmoothSlope(std::span<const Keyframe> keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size() || keys[index].ease == KeyEase::FromRest) {
        return 0;
    }
    const float before = Chord(keys[index - 1], keys[index]);
    const float after = Chord(keys[index], keys[index + 1]);
    // Chords of 1 and 3 give 1.5. Where they differ in sign or one is level, the slope is 0, so a
    // peak stays at its key, and the sum below the line can't be 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

std::vector<CurveKey> WithSlopes(std::span<const Keyframe> keys) {
    std::vector<CurveKey> sloped;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const float slope = SmoothSlope(keys, index);
        sloped.push_back({keys[index].time, keys[index].value, slope, slope});
    }
    // Runs after every slope is set, because a linear stretch also replaces the incoming slope of
    // the key after it, whatever that key's own ease.
    for (std::size_t index = 0; index + 1 < keys.size(); ++index) {
        if (keys[index].ease == KeyEase::Linear) {
            sloped[index].outSlope = sloped[index + 1].inSlope = Chord(keys[index], keys[index + 1]);
        } else if (keys[index].ease == KeyEase::Hold) {
            sloped[index].outSlope = INFINITY;
        }
    }
    return sloped;
}

std::vector<Keyframe> Repeated(std::span<const Keyframe> keys, float period) {
    // Closed keys end on the first key of the next cycle, so that one isn't counted twice. A turn
    // from 0 to 360 gains 360 with each cycle.
    const bool isClosed = NearlyEqual(keys.back().time - keys.front().time, period);
    const float gainPerCycle = isClosed ? keys.back().value - keys.front().value : 0;
    const int perCycle = static_cast<int>(keys.size()) - (isClosed ? 1 : 0);

    std::vector<Keyframe> repeated;
    for (int index = -BORROWED_KEYS; index < std::ssize(keys) + BORROWED_KEYS; ++index) {
        // Rounds down, not towards zero: with 3 keys per cycle, index -1 lies in cycle -1 and
        // takes key 2, one period earlier.
        const int cycle = FloorToInt(static_cast<double>(index) / perCycle);
        Keyframe key = keys[index - cycle * perCycle];
        key.time += static_cast<float>(cycle) * period;
        key.value += static_cast<float>(cycle) * gainPerCycle;
        repeated.push_back(key);
    }
    return repeated;
}

}  // namespace

HermiteCurve CurveThrough(std::span<const Keyframe> keys, std::optional<float> period) {
    // This also takes a lone key, so `Repeated` has at least one key per cycle to divide by.
    if (std::ranges::all_of(keys, [&](const Keyframe& key) { return key.value == keys.front().value; })) {
        return HermiteCurve({CurveKey{.value = keys.front().value}});
    }
    if (!period) {
        return HermiteCurve(WithSlopes(keys));
    }
    const std::vector<CurveKey> sloped = WithSlopes(Repeated(keys, *period));
    // The outermost borrowed keys had a neighbour on one side only. They have served their purpose
    // and go.
    return HermiteCurve({sloped.begin() + 1, sloped.end() - 1});
}

}  // namespace bake
