#include "presentation/effects/Glow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(Glow);

void Glow::Describe(TypeBuilder<Glow>& type) {
    type.Base<Component>().Field("meshRenderer", &Glow::meshRenderer);
}

void Glow::WhenCreated() {
    if (!meshRenderer) {
        meshRenderer = Owner().GetInChildren<engine::MeshRenderer>(Inactive::Include);
    }
}

void Glow::SetVisible(bool visible) {
    if (!meshRenderer) {
        return;
    }
    meshRenderer->SetEnabled(visible);
    SetEnabled(visible);
}

}  // namespace zemlin
