#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER(MeshRenderer);

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::_mesh);
}

Ref<Mesh> MeshRenderer::OwnMesh() {
    if (_mesh && _mesh != _copy) {
        _mesh = _copy = _mesh->Copy();
    }
    return _mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(Node().LocalToWorld());
}

void MeshRenderer::WhenDestroyed() {
    Renderer::WhenDestroyed();
    Destroy(_copy);
}

void MeshRenderer::Submit(DrawList& list) {
    if (_mesh && list.Sees(Owner().Layer())) {
        SubmitMesh(list, *_mesh, Node().LocalToWorld(), WorldBounds());
    }
}

}  // namespace engine
