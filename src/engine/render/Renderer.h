#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Material.h"
#include "engine/render/OwnCopies.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;
struct QuadVertex;
struct PosedVertices;

/// A component that cameras draw while it is enabled and its object is active. A slot without a material draws nothing.
class Renderer : public Component, public DrawSource {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// One for each sub-mesh. Changing one of them changes every renderer that has it.
    const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }
    /// The first slot; none if there are no slots.
    Ref<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(Ref<Material> material);

    /// Like the shared ones, but each slot is first given a copy that only this renderer has, unless it holds one
    /// already. Draws with different materials are never merged. The copies are destroyed with the renderer.
    const std::vector<Ref<Material>>& OwnMaterials();
    Ref<Material> OwnMaterial();

    /// Values that override those of the materials for this renderer alone.
    ShaderValues& Parameters() { return _parameters; }

    /// A box around what it draws, before any bend.
    virtual Bounds WorldBounds() const = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    bool IsSeen(const DrawList& list, const Bounds& worldBounds) const;
    /// Each sub-mesh with the material of its slot, if the mesh is seen. Of a mesh that is not posed, only the
    /// stretches of triangles that can show are drawn, in their order.
    void SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& toWorld, const Bounds& worldBounds,
                    const PosedVertices* posed = nullptr) const;
    /// Room for that many quads with the first material, or none if nothing of them would be seen.
    std::span<QuadVertex> SubmitQuads(DrawList& list, int count) const;
    /// Null while there are none.
    const ShaderValues* ParametersIfAny() const { return _parameters.IsEmpty() ? nullptr : &_parameters; }

    OwnCopies& Copies() { return _copies; }

private:
    void LoadMaterials(std::vector<Ref<Material>> materials);
    void SubmitStretchesSeen(DrawList& list, const Mesh& mesh, int subMesh, const Material& material,
                             const Mat4& toWorld, const Bounds& worldBounds) const;

    std::vector<Ref<Material>> _materials;
    OwnCopies _copies;
    ShaderValues _parameters;
};

}  // namespace engine
