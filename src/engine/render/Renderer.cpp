#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER(Renderer);

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Component>().Property("materials", &Renderer::SharedMaterials, &Renderer::LoadMaterials);
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    _materials.resize(std::max<std::size_t>(_materials.size(), 1));
    _materials.front() = material;
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (Ref<Material>& slot : _materials) {
        _copies.MakeOwn(slot);
    }
    return _materials;
}

Ref<Material> Renderer::OwnMaterial() {
    if (!_materials.empty()) {
        _copies.MakeOwn(_materials.front());
    }
    return SharedMaterial();
}

void Renderer::LoadMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
    for (Ref<Material>& slot : _materials) {
        _copies.Unshare(slot);
    }
}

void Renderer::WhenEnabled() {
    StartDrawing();
}

void Renderer::WhenDisabled() {
    StopDrawing();
}

void Renderer::WhenDestroyed() {
    _copies.DestroyAll();
}

bool Renderer::IsSeen(const DrawList& list, const Bounds& worldBounds) const {
    return std::ranges::any_of(_materials, [&](const Ref<Material>& material) {
        return material && material->GetShader() &&
               list.Sees(worldBounds, Owner().Layer(), material->GetShader()->Settings().bends);
    });
}

void Renderer::SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& toWorld, const Bounds& worldBounds,
                          const PosedVertices* posed) const {
    if (!IsSeen(list, worldBounds)) {
        return;
    }
    const int count = std::min<int>(mesh.SubMeshCount(), _materials.size());
    for (int subMesh = 0; subMesh < count; ++subMesh) {
        if (const Material* material = _materials[subMesh].Get()) {
            list.AddMesh(mesh, subMesh, *material, toWorld, worldBounds.centre, ParametersIfAny(), posed);
        }
    }
}

std::span<QuadVertex> Renderer::SubmitQuads(DrawList& list, int count) const {
    if (count == 0 || !list.Sees(Owner().Layer()) || !SharedMaterial()) {
        return {};
    }
    const Bounds bounds = WorldBounds();
    if (!IsSeen(list, bounds)) {
        return {};
    }
    return list.AddLooseQuads(count, *SharedMaterial(), bounds.centre, ParametersIfAny());
}

}  // namespace engine
