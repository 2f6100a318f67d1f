#include "debug/capture/InGameCaptureWrapper.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(InGameCaptureWrapper);

void InGameCaptureWrapper::Describe(TypeBuilder<InGameCaptureWrapper>& type) {
    type.Base<Component>()
        .Field("_width", &InGameCaptureWrapper::_width)
        .Field("_height", &InGameCaptureWrapper::_height);
}

}  // namespace zemlin
