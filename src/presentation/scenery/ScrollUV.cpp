#include "presentation/scenery/ScrollUV.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zemlin {

ENGINE_REGISTER(ScrollUV);

void ScrollUV::Describe(TypeBuilder<ScrollUV>& type) {
    type.Base<Component>().Field("_uvSpeed", &ScrollUV::_uvSpeed);
}

void ScrollUV::WhenCreated() {
    _renderer = Owner().Get<MeshRenderer>();
    if (_renderer) {
        _material = _renderer->OwnMaterial();
    }
}

void ScrollUV::EachFrame() {
    if (_material) {
        // Never wrapped: the texture repeats, and the offset stays small enough for a whole session.
        _material->SetTextureOffset(_material->TextureOffset() + _uvSpeed * Time::Delta());
    }
}

}  // namespace zemlin
