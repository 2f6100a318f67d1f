#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/components/CurveParentRenderer.h"
#include "track/curves/Curve.h"

namespace zemlin {

/// Builds a curve from the `CurvePoint`s below it and answers where the curve is, where it heads, and when it reaches
/// a given z.
///
/// The curve is built at the first question, and again whenever this has moved relative to its parent or its linear-z
/// flag changes. Points moved after that are not noticed.
class CurveParent : public Component, public ICurveParent {
public:
    static void Describe(TypeBuilder<CurveParent>& type);

    /// A curve through every `CurvePoint` on `curvePointsParent` and its active descendants, in the order of the tree,
    /// at the points' local positions plus `offset`.
    static Curve CreateCurve(const Transform& curvePointsParent, Vec3 offset = {});

    const Curve& CachedCurve();
    void RecacheCurve();
    /// Makes z a straight line from its value at the first key to that at the last, over times 0 to 1, so that the
    /// time for a z is found at once.
    void ForceLinearZ(bool value);

    float MinTime() override;
    float MaxTime() override;

    /// Relative to this component.
    Vec3 GetLocalPositionForTime(float time);
    /// The flag changes nothing.
    Vec3 GetWorldPositionForTime(float time, bool clampForInvalidTime) override;
    Vec3 GetDerivativeForTime(float time);
    Quat GetRotationForTime(float time, float timeOffset) override;

    bool HasTimeForLocalZ(float z);
    /// Outside the curve's z, clamping gives 0 below its first key and 1 otherwise; without it, it throws
    /// `ArgumentRangeError`.
    float GetTimeForLocalZ(float z, bool clampForInvalidTime);
    bool HasTimeForWorldZ(float z);
    float GetTimeForWorldZ(float z, bool clampForInvalidTime);

    std::string GetDebugText();

private:
    static void LinearizeZ(Curve& curve);

    std::optional<Curve> _cachedCurve;
    Vec3 _localPositionAtCaching;
    bool _forceLinearZ = false;
    Color color{1, 0, 0, 1};
    bool _disableGizmos = false;
};

}  // namespace zemlin
