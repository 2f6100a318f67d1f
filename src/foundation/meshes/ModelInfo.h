#pragma once

#include <vector>

#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class Transform;
}  // namespace engine

namespace zemlin {

/// One object to combine.
struct ObjectModelInfo {
    Ref<engine::Renderer> Renderer;  ///< Gives the materials.
    Ref<MeshRenderer> MeshHolder;    ///< Gives the mesh and its placement.
    Ref<Transform> transform;
};

/// A combined mesh, with one material for each of its sub-meshes. Destroying the mesh is up to whoever receives it.
struct ModelInfo {
    static void Describe(TypeBuilder<ModelInfo>& type);

    Ref<engine::Mesh> Mesh;
    std::vector<Ref<Material>> Materials;
};

/// A component that offers its object for combining.
class MeshInfoSource {
public:
    virtual ObjectModelInfo MeshInfo() = 0;

protected:
    ~MeshInfoSource() = default;
};

}  // namespace zemlin
