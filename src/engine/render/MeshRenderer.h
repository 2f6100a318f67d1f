#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a rigid mesh where its object is.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Mesh> SharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { _mesh = mesh; }

    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list) override;

    void LoadMesh(Ref<Mesh> mesh);

    Ref<Mesh> _mesh;
};

}  // namespace engine
