#pragma once

#include <array>
#include <cmath>

#include "engine/math/HermiteCurve.h"
#include "engine/math/Vectors.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A point in space as a function of time: one keyframed curve for each axis, cubic between keys and holding its end
/// values beyond them. Coin rows along arcs and the camera's dip into tunnels follow one.
///
/// The bounds only widen: replacing or moving keys never shrinks them. An empty curve's least bounds are +infinity and
/// its greatest -infinity.
class Curve {
public:
    /// With tangents that the engine chooses, for this key and its neighbours.
    void AddKey(float t, Vec3 value);
    void AddKey(float t, Vec3 value, Vec3 inTangent, Vec3 outTangent);
    /// Keeps the key's tangents. Throws `ArgumentRangeError` for an index that is not a key's.
    void MoveKey(int index, float t, Vec3 value);
    void MoveKey(int index, float t, Vec3 value, Vec3 inTangent, Vec3 outTangent);

    /// Gives the key the same tangent on both sides: the mean of its own two, weighed against the engine's slope
    /// through its neighbours, the first counting `weight` times as much as the second. A weight of 0 or less takes the
    /// engine's.
    void SmoothTangents(int index, float weight);

    void UpdateMinMaxTime(float t);
    void UpdateMinMaxCoords(Vec3 v);

    float MinTime() const { return _minTime; }
    float MaxTime() const { return _maxTime; }
    Vec3 MinCoords() const { return _minCoords; }
    Vec3 MaxCoords() const { return _maxCoords; }
    /// Of the z curve, which decides the segments.
    int KeyCount() const { return static_cast<int>(curveZ.Keys().size()); }

    Vec3 Evaluate(float t) const;

    /// How the point moves with the time within its segment of the z curve, with the tangents as they stand (not
    /// scaled by the segment's length). Zero outside the keys and at or after the last one.
    Vec3 EvaluateDerivative(float t) const;

    HermiteCurve curveX;
    HermiteCurve curveY;
    HermiteCurve curveZ;

private:
    std::array<HermiteCurve*, 3> Axes() { return {&curveX, &curveY, &curveZ}; }

    float _minTime = INFINITY;
    float _maxTime = -INFINITY;
    Vec3 _minCoords{INFINITY};
    Vec3 _maxCoords{-INFINITY};
};

}  // namespace zemlin
