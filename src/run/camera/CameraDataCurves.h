#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CurveParent;

/// Curves that a scene may hang beside a camera record for the look target and the camera's path. Nothing reads them.
class CameraDataCurves : public Component {
public:
    static void Describe(TypeBuilder<CameraDataCurves>& type);

private:
    Ref<CurveParent> _targetPositionCurveParent;
    Ref<CurveParent> _cameraPositionCurveParent;
};

}  // namespace zemlin
