#pragma once

#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

namespace engine {

/// What a curve does beyond its first and last keys.
ENGINE_ENUM(CurveWrap, Clamp, Loop, PingPong);

struct CurveKey {
    static void Describe(TypeBuilder<CurveKey>& type);

    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;  ///< If this or the next key's `inSlope` is infinite, the value holds until that key.
};

/// A cubic Hermite curve through keys. Without keys it is 0 everywhere.
class HermiteCurve {
public:
    static void Describe(TypeBuilder<HermiteCurve>& type);

    static HermiteCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static HermiteCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    HermiteCurve() = default;
    explicit HermiteCurve(std::vector<CurveKey> keys) { SetKeys(std::move(keys)); }

    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return _keys; }
    void SetKeys(std::vector<CurveKey> keys);

    /// Answers the key's index, or -1 if there is a key at that time already.
    int AddKey(const CurveKey& key);
    /// With automatic slopes, for the key and its neighbours.
    int AddKey(float time, float value);
    /// Gives a key the mean slope of the lines to its neighbours.
    void SmoothSlopes(int index);

    CurveWrap wrap = CurveWrap::Clamp;

private:
    std::vector<CurveKey> _keys;
};

}  // namespace engine
