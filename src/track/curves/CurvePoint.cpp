/*
 * Registers the curve's point and tangent components and supplies the tangent ends that
 * CurveParent::CreateCurve turns into slopes.
 */
#include "track/curves/CurvePoint.h"

#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(CurvePoint);
ENGINE_REGISTER(CurvePointTangent);

void CurvePoint::Describe(TypeBuilder<CurvePoint>& type) {
    type.Base<Component>()
        .Field("t", &CurvePoint::t)
        .Field("smoothTangents", &CurvePoint::smoothTangents)
        .Field("customIn", &CurvePoint::customIn)
        .Field("customOut", &CurvePoint::customOut)
        .Field("weight", &CurvePoint::weight);
}

Vec3 CurvePoint::TangentInPoint() const {
    // CreateCurve reads the result in the point's own space, so a custom handle should be its
    // direct child.
    return customIn ? customIn->Node().LocalPosition() : -axis::FORWARD;
}

Vec3 CurvePoint::TangentOutPoint() const {
    return customOut ? customOut->Node().LocalPosition() : axis::FORWARD;
}

}  // namespace zemlin
