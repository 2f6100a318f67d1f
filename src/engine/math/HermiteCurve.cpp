/*
 * Evaluates a curve by wrapping the time into the range of the keys, finding the two keys around
 * it and blending between them. All of this needs `_keys` sorted by time, which `SetKeys` and
 * `AddKey` both maintain.
 */
#include "engine/math/HermiteCurve.h"

#include "engine/math/Scalar.h"

namespace engine {

namespace {

float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The cubic Hermite form, split into an ease between the values and a part for the slopes.
    // From 0 to 1 over a span of 1 with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a
    // straight line.
    return SmoothStep(from.value, to.value, t) + span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

}  // namespace

HermiteCurve HermiteCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return HermiteCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

HermiteCurve HermiteCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return HermiteCurve({{startTime, startValue}, {endTime, endValue}});
}

float HermiteCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const float start = _keys.front().time;
    const float length = _keys.back().time - start;
    if (wrap != CurveWrap::Clamp && (time < start || time > start + length)) {
        time = start + (wrap == CurveWrap::Loop ? Repeat(time - start, length) : PingPong(time - start, length));
    }
    // Finds the first key strictly later than the time, so the span handed to `Interpolate` is
    // never zero, even where keys share a time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    return next == _keys.end() ? _keys.back().value : Interpolate(next[-1], *next, time);
}

void HermiteCurve::SetKeys(std::vector<CurveKey> keys) {
    _keys = std::move(keys);
    // Stable, so two keys at one time keep their order and form a step from the first value to the
    // second.
    std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

int HermiteCurve::AddKey(const CurveKey& key) {
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &CurveKey::time);
    if (place != _keys.end() && place->time == key.time) {
        return -1;
    }
    const auto index = place - _keys.begin();
    _keys.insert(place, key);
    return static_cast<int>(index);
}

int HermiteCurve::AddKey(float time, float value) {
    const int index = AddKey({time, value});
    if (index >= 0) {
        // The new key changes the lines to its neighbours, so their slopes are worked out again
        // too.
        for (int near = std::max(index - 1, 0); near <= index + 1 && near < std::ssize(_keys); ++near) {
            SmoothSlopes(near);
        }
    }
    return index;
}

void HermiteCurve::SmoothSlopes(int index) {
    CurveKey& key = _keys.at(index);
    const bool hasPrevious = index > 0;
    const bool hasNext = index + 1 < std::ssize(_keys);
    const float sum = (hasPrevious ? Slope(_keys[index - 1], key) : 0) + (hasNext ? Slope(key, _keys[index + 1]) : 0);
    // An end key has one line, so its slope is taken whole. `at` above throws for an index out of
    // range.
    key.inSlope = key.outSlope = hasPrevious && hasNext ? sum / 2 : sum;
}

}  // namespace engine
