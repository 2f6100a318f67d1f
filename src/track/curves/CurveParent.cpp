/*
 * Builds a curve from the points in a subtree, caches it and answers questions by time or by z.
 * The queries reach the curve through CachedCurve, which rebuilds it when there is none or the
 * node's local position has changed. A rebuild collects the points and then, if the flag is set,
 * replaces the z axis by a straight line. World queries convert to or from the node's space around
 * the local ones. Unless it clamps, a search for a time should follow a check that the z is
 * covered.
 */
#include "track/curves/CurveParent.h"

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/Scene.h"
#include "track/curves/CurvePoint.h"

namespace zemlin {

ENGINE_REGISTER(CurveParent);

void CurveParent::Describe(TypeBuilder<CurveParent>& type) {
    type.Base<Component>()
        .Implements<ICurveParent>()
        .Field("_forceLinearZ", &CurveParent::_forceLinearZ)
        .Field("color", &CurveParent::color)
        .Field("_disableGizmos", &CurveParent::_disableGizmos);
}

Curve CurveParent::CreateCurve(const Transform& curvePointsParent, Vec3 offset) {
    Curve curve;
    int index = 0;
    for (const Ref<CurvePoint>& point : curvePointsParent.Owner().GetAll<CurvePoint>(Reach::Subtree)) {
        const Transform& node = point->Node();
        const Vec3 value = node.LocalPosition() + offset;
        // Subtracting the node's position leaves a direction with the node's rotation and scale.
        // The in-point lies behind the key, so it is negated to give a slope that runs forward
        // like the out-tangent. Both grow with the weight.
        const Vec3 inTangent = point->weight * (node.PointToWorld(-point->TangentInPoint()) - node.Position());
        const Vec3 outTangent = point->weight * (node.PointToWorld(point->TangentOutPoint()) - node.Position());
        curve.AddKey(point->t, value, inTangent, outTangent);
        // A point at the time of an earlier one adds no key, and smoothing has nothing of its own to reach.
        if (point->smoothTangents && index < curve.KeyCount()) {
            // Later points are not in the curve yet, so the engine's slope is taken from the keys
            // added so far.
            curve.SmoothTangents(index, point->weight);
        }
        ++index;
    }
    return curve;
}

// The reference points into the cache, whose contents a later rebuild replaces.
const Curve& CurveParent::CachedCurve() {
    if (!_cachedCurve || Node().LocalPosition() != _localPositionAtCaching) {
        RecacheCurve();
    }
    return *_cachedCurve;
}

void CurveParent::RecacheCurve() {
    _cachedCurve = CreateCurve(Node());
    _localPositionAtCaching = Node().LocalPosition();
    if (_forceLinearZ) {
        LinearizeZ(*_cachedCurve);
    }
}

void CurveParent::ForceLinearZ(bool value) {
    _forceLinearZ = value;
    RecacheCurve();
}

// Both ends are read before the keys are replaced. Equal slopes of `end - start` over one unit of
// time make the cubic a straight line: from 10 to 40 the slope is 30, and time 0.5 gives 25. The
// curve's recorded bounds stay as they were.
void CurveParent::LinearizeZ(Curve& curve) {
    const float start = curve.curveZ.Evaluate(curve.MinTime());
    const float end = curve.curveZ.Evaluate(curve.MaxTime());
    const float slope = end - start;
    curve.curveZ.SetKeys({{0, start, 0, slope}, {1, end, slope, 0}});
}

float CurveParent::MinTime() {
    return CachedCurve().MinTime();
}

float CurveParent::MaxTime() {
    return CachedCurve().MaxTime();
}

Vec3 CurveParent::GetLocalPositionForTime(float time) {
    return CachedCurve().Evaluate(time);
}

Vec3 CurveParent::GetWorldPositionForTime(float time, bool /*clampForInvalidTime*/) {
    return Node().PointToWorld(GetLocalPositionForTime(time));
}

Vec3 CurveParent::GetDerivativeForTime(float time) {
    return CachedCurve().EvaluateDerivative(time);
}

Quat CurveParent::GetRotationForTime(float time, float timeOffset) {
    const Vec3 from = GetLocalPositionForTime(time - timeOffset);
    const Vec3 to = GetLocalPositionForTime(time);
    // The two positions coincide for an offset of 0 or where the curve holds its end value. There
    // is then no direction to look along, so the default rotation is returned.
    return to != from ? LookAlong(to - from) : Quat();
}

bool CurveParent::HasTimeForLocalZ(float z) {
    const Curve& curve = CachedCurve();
    // An empty curve has its least bound at +infinity, so no z passes.
    return curve.MinCoords().z <= z && z <= curve.MaxCoords().z;
}

float CurveParent::GetTimeForLocalZ(float z, bool clampForInvalidTime) {
    constexpr int SEARCH_STEPS = 100000;  // Of 0.00001 from time 0 to 1.
    const Curve& curve = CachedCurve();
    if (HasTimeForLocalZ(z)) {
        if (_forceLinearZ) {
            const float span = curve.MaxCoords().z - curve.MinCoords().z;
            // Inverts the straight line without a search: between 10 and 40, z 25 gives 0.5. A
            // flat curve gives 0 instead of dividing by zero.
            return span > 0 ? (z - curve.MinCoords().z) / span : 0;
        }
        // Returns the first step at which the curve is at or beyond `z`. The cost grows with the
        // answer: a time of 0.5 takes 50001 evaluations.
        for (int step = 0; step <= SEARCH_STEPS; ++step) {
            const float time = static_cast<float>(step) / SEARCH_STEPS;
            if (z <= curve.curveZ.Evaluate(time)) {
                return time;
            }
        }
        // Reached when the curve covers `z` by its bounds but does not get there between times 0
        // and 1.
        return 0;
    }
    if (clampForInvalidTime) {
        const auto& keys = curve.curveZ.Keys();
        return keys.empty() || z < keys.front().value ? 0 : 1;
    }
    throw ArgumentRangeError("CurveParent.GetTimeForZ(" + ToText(z) + ") failed. Use CurveParent.HasTimeForZ() first.",
                             "z");
}

bool CurveParent::HasTimeForWorldZ(float z) {
    // The alive check comes first, so the node is not touched once this is gone. Only the node's z
    // is subtracted, which presumes no rotation or scale: with the node at 200, world z 230 is
    // local 30.
    return IsAlive() && HasTimeForLocalZ(z - Node().Position().z);
}

float CurveParent::GetTimeForWorldZ(float z, bool clampForInvalidTime) {
    return GetTimeForLocalZ(z - Node().Position().z, clampForInvalidTime);
}

std::string CurveParent::GetDebugText() {
    const Curve& curve = CachedCurve();
    const Vec3 world = Node().Position();
    std::string text =
        "GetDebugText() For Curve at world position: " + ToText(world) + " , " + ToText(Node().LocalPosition()) + "...";
    const HermiteCurve* axes[] = {&curve.curveX, &curve.curveY, &curve.curveZ};
    std::size_t keyCount = 0;
    for (const HermiteCurve* axis : axes) {
        // The axes can differ in length, since a linear z has just two keys. The longest sets the
        // number of rows, and missing values print as 0.
        keyCount = std::max(keyCount, axis->Keys().size());
    }
    for (std::size_t index = 0; index < keyCount; ++index) {
        Vec3 key;
        for (int axis = 0; axis < 3; ++axis) {
            const auto& keys = axes[axis]->Keys();
            key[axis] = index < keys.size() ? keys[index].value : 0;
        }
        text += Format("\ni: {0} l: {1} w: {2}", static_cast<int>(index), key, key + world);
    }
    return text;
}

}  // namespace zemlin
