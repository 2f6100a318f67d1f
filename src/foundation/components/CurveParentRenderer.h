#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A curve in the scene, as the track provides them.
class ICurveParent {
public:
    virtual ~ICurveParent() = default;

    virtual float MinTime() = 0;
    virtual float MaxTime() = 0;
    virtual Vec3 GetWorldPositionForTime(float time, bool clampForInvalidTime) = 0;
    /// Looking along the curve, from its point `timeOffset` earlier.
    virtual Quat GetRotationForTime(float time, float timeOffset) = 0;
};

/// Shows a curve as a row of copies of a template.
class CurveParentRenderer : public Component {
public:
    static void Describe(TypeBuilder<CurveParentRenderer>& type);

private:
    void WhenStarted() override;

    Ref<ICurveParent> _curveParent;
    Ref<SceneObject> _curveNode;
};

}  // namespace zemlin
