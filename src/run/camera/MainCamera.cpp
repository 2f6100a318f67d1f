#include "run/camera/MainCamera.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zemlin {

ENGINE_REGISTER(MainCamera);

void MainCamera::Describe(TypeBuilder<MainCamera>& type) {
    type.Base<Component>().Field("_skyPlaneTransform", &MainCamera::_skyPlaneTransform);
}

}  // namespace zemlin
