/*
 * Places a mesh in the world by its node's matrix and hands it to a draw list that sees its layer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER(MeshRenderer);

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Property("mesh", &MeshRenderer::SharedMesh, &MeshRenderer::LoadMesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(Node().LocalToWorld());
}

// A mesh that some renderer copied for itself is copied again here; a truly shared one stays
// shared.
void MeshRenderer::LoadMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    Copies().Unshare(_mesh);
}

void MeshRenderer::Submit(DrawList& list) {
    if (_mesh && list.Sees(Owner().Layer())) {
        SubmitMesh(list, *_mesh, Node().LocalToWorld(), WorldBounds());
    }
}

}  // namespace engine
