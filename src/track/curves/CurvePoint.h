#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/curves/CurvePointTangent.h"

namespace zemlin {

/// A key of the curve that its `CurveParent` builds, placed by hand in a template.
class CurvePoint : public Component {
public:
    static void Describe(TypeBuilder<CurvePoint>& type);

    /// Towards the previous point: the handle's place relative to this point, or straight back without one.
    Vec3 TangentInPoint() const;
    /// Towards the next point: straight ahead without a handle.
    Vec3 TangentOutPoint() const;

    /// The key's time. Points must come in order of it, since smoothing finds its key by the point's place.
    float t = 0;
    bool smoothTangents = true;
    Ref<CurvePointTangent> customIn;
    Ref<CurvePointTangent> customOut;
    /// Scales the tangents, and weighs them against the neighbours when they are smoothed.
    float weight = 50;
};

}  // namespace zemlin
