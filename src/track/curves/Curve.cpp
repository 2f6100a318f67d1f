/*
 * Keeps a point's path as three keyframed curves, one per axis, and evaluates it. Adding or moving
 * a key writes the same time to all three axes and then widens the time and coordinate bounds.
 * Existing keys are changed by handing an axis a whole new key list. Evaluation asks each axis
 * separately, while the derivative finds its segment on the z curve and applies it to all three.
 */
#include "track/curves/Curve.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"

namespace zemlin {

namespace {

const CurveKey& KeyAt(const HermiteCurve& axis, int index) {
    if (index < 0 || index >= static_cast<int>(axis.Keys().size())) {
        throw ArgumentRangeError("The curve has no key " + std::to_string(index) + ".", "index");
    }
    return axis.Keys()[index];
}

void ReplaceKey(HermiteCurve& axis, int index, const CurveKey& key) {
    KeyAt(axis, index);  // Throws for an index that is not a key's.
    std::vector<CurveKey> keys = axis.Keys();
    keys[index] = key;
    axis.SetKeys(std::move(keys));
}

}  // namespace

void Curve::AddKey(float t, Vec3 value) {
    for (int axis = 0; axis < 3; ++axis) {
        Axes()[axis]->AddKey(t, value[axis]);
    }
    UpdateMinMaxTime(t);
    UpdateMinMaxCoords(value);
}

void Curve::AddKey(float t, Vec3 value, Vec3 inTangent, Vec3 outTangent) {
    for (int axis = 0; axis < 3; ++axis) {
        Axes()[axis]->AddKey(CurveKey{t, value[axis], inTangent[axis], outTangent[axis]});
    }
    UpdateMinMaxTime(t);
    UpdateMinMaxCoords(value);
}

void Curve::MoveKey(int index, float t, Vec3 value) {
    for (int axis = 0; axis < 3; ++axis) {
        HermiteCurve& curve = *Axes()[axis];
        const CurveKey old = KeyAt(curve, index);
        // The x axis goes first, so while the axes have equally many keys, a bad index throws
        // before anything has changed.
        ReplaceKey(curve, index, {t, value[axis], old.inSlope, old.outSlope});
    }
    UpdateMinMaxTime(t);
    UpdateMinMaxCoords(value);
}

void Curve::MoveKey(int index, float t, Vec3 value, Vec3 inTangent, Vec3 outTangent) {
    for (int axis = 0; axis < 3; ++axis) {
        ReplaceKey(*Axes()[axis], index, {t, value[axis], inTangent[axis], outTangent[axis]});
    }
    UpdateMinMaxTime(t);
    UpdateMinMaxCoords(value);
}

void Curve::SmoothTangents(int index, float weight) {
    // A negative weight counts as 0, which also keeps the divisor below at 1 or more.
    const float ownShare = std::max(weight, 0.0f);
    for (HermiteCurve* axis : Axes()) {
        // Copied before SmoothSlopes overwrites the key's slopes.
        const CurveKey own = KeyAt(*axis, index);
        axis->SmoothSlopes(index);
        CurveKey smoothed = axis->Keys()[index];
        const float ownSlope = (own.inSlope + own.outSlope) / 2;
        // With slopes of 2 and 4 the key's own mean is 3. If the engine's slope is 1, a weight of
        // 1 gives 2 and a weight of 3 gives 2.5.
        smoothed.inSlope = smoothed.outSlope = (ownShare * ownSlope + smoothed.inSlope) / (ownShare + 1);
        ReplaceKey(*axis, index, smoothed);
    }
}

void Curve::UpdateMinMaxTime(float t) {
    _minTime = std::min(_minTime, t);
    _maxTime = std::max(_maxTime, t);
}

void Curve::UpdateMinMaxCoords(Vec3 v) {
    _minCoords = glm::min(_minCoords, v);
    _maxCoords = glm::max(_maxCoords, v);
}

Vec3 Curve::Evaluate(float t) const {
    return {curveX.Evaluate(t), curveY.Evaluate(t), curveZ.Evaluate(t)};
}

Vec3 Curve::EvaluateDerivative(float t) const {
    const std::vector<CurveKey>& segments = curveZ.Keys();
    // Finds the first key later than `t`, so a time exactly on a key belongs to the segment that
    // starts there. With keys at 0, 1 and 3, time 2 gives `first` 1 and `u` 0.5.
    const auto next = std::ranges::upper_bound(segments, t, {}, &CurveKey::time);
    if (next == segments.begin() || next == segments.end()) {
        return {};
    }
    const int first = static_cast<int>(next - segments.begin()) - 1;
    // The divisor is above zero, because the next key is later than `t` and the previous one is
    // not.
    const float u = (t - next[-1].time) / (next->time - next[-1].time);
    // The derivative of the Hermite basis by u.
    const float fromStart = 6 * u * u - 6 * u;
    const float alongStart = 3 * u * u - 4 * u + 1;
    const float fromEnd = 6 * u - 6 * u * u;
    const float alongEnd = 3 * u * u - 2 * u;
    const HermiteCurve* axes[] = {&curveX, &curveY, &curveZ};
    Vec3 derivative;
    for (int axis = 0; axis < 3; ++axis) {
        const std::vector<CurveKey>& keys = axes[axis]->Keys();
        // The axis curves are public and may differ in key count, so an index found on z is
        // checked on each axis before use.
        if (first + 1 < static_cast<int>(keys.size())) {
            const CurveKey& start = keys[first];
            const CurveKey& end = keys[first + 1];
            derivative[axis] =
                start.value * fromStart + start.outSlope * alongStart + end.value * fromEnd + end.inSlope * alongEnd;
        }
    }
    return derivative;
}

}  // namespace zemlin
