/*
 * Lists a camera record's fields for the type builder, each under its stored name.
 */
#include "run/camera/CameraData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

// There is no Base call because the record is a plain class and not a component. A field added to
// the class needs an entry here before the builder knows of it.
void CameraData::Describe(TypeBuilder<CameraData>& type) {
    type.Field("_cameraDataMode", &CameraData::_cameraDataMode)
        .Field("_dontMoveInY", &CameraData::_dontMoveInY)
        .Field("_fieldOfView", &CameraData::_fieldOfView)
        .Field("_cameraTargetOffset", &CameraData::_cameraTargetOffset)
        .Field("_cameraTargetOffsetSmoothTime", &CameraData::_cameraTargetOffsetSmoothTime)
        .Field("_cameraPositionOffset", &CameraData::_cameraPositionOffset)
        .Field("_cameraPositionOffsetSmoothTime", &CameraData::_cameraPositionOffsetSmoothTime)
        .Field("_transformTweenDuration", &CameraData::_transformTweenDuration);
}

}  // namespace zemlin
