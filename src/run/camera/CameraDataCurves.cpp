/*
 * Registers the component for reflection and describes its two curve references as fields on top
 * of what the base component describes.
 */
#include "run/camera/CameraDataCurves.h"

#include "engine/reflect/TypeBuilder.h"
#include "track/curves/CurveParent.h"

namespace zemlin {

ENGINE_REGISTER(CameraDataCurves);

void CameraDataCurves::Describe(TypeBuilder<CameraDataCurves>& type) {
    type.Base<Component>()
        .Field("_targetPositionCurveParent", &CameraDataCurves::_targetPositionCurveParent)
        .Field("_cameraPositionCurveParent", &CameraDataCurves::_cameraPositionCurveParent);
}

}  // namespace zemlin
