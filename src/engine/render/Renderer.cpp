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
        const Material* material = _materials[subMesh].Get();
        if (!material) {
            continue;
        }
        const Shader* shader = material->GetShader().Get();
        if (posed || !shader || shader->Settings().displaces || mesh.Stretches(subMesh).size() < 2) {
            list.AddMesh(mesh, subMesh, *material, toWorld, worldBounds.centre, ParametersIfAny(), posed);
        } else {
            SubmitStretchesSeen(list, mesh, subMesh, *material, toWorld, worldBounds);
        }
    }
}

/// Without a GPU, every triangle handed over costs its vertices' shading and clipping even when none of it shows, as
/// does the side of a long piece of scenery that the camera has passed or looks past. A run of hidden stretches
/// between two that show is left out only if it is long enough to pay for the second call that it takes.
void Renderer::SubmitStretchesSeen(DrawList& list, const Mesh& mesh, int subMesh, const Material& material,
                                   const Mat4& toWorld, const Bounds& worldBounds) const {
    // Indices. A call costs about what a hundred triangles off screen do.
    constexpr int LEAST_GAP = 3 * TriangleStretch::MOST_TRIANGLES * 3;

    const std::span<const TriangleStretch> stretches = mesh.Stretches(subMesh);
    const bool bends = material.GetShader()->Settings().bends;
    const auto shows = [&](int stretch) {
        return list.SeesWithinEdges(stretches[stretch].bounds.Transformed(toWorld), bends);
    };
    const auto submit = [&](int firstStretch, int endStretch) {
        const int firstIndex = stretches[firstStretch].firstIndex;
        const int endIndex = stretches[endStretch - 1].firstIndex + stretches[endStretch - 1].indexCount;
        list.AddMeshPart(mesh, subMesh, firstIndex, endIndex - firstIndex, material, toWorld, worldBounds.centre,
                         ParametersIfAny());
    };

    const int count = static_cast<int>(stretches.size());
    int runStart = -1;  // The first stretch of the run that will be drawn, once one shows.
    int gapStart = -1;  // The first of the hidden stretches since the last that shows.
    for (int stretch = 0; stretch < count; ++stretch) {
        if (!shows(stretch)) {
            gapStart = gapStart < 0 ? stretch : gapStart;
            continue;
        }
        if (runStart < 0) {
            runStart = stretch;
        } else if (gapStart >= 0 && stretches[stretch].firstIndex - stretches[gapStart].firstIndex >= LEAST_GAP) {
            submit(runStart, gapStart);
            runStart = stretch;
        }
        gapStart = -1;
    }
    if (runStart >= 0) {
        submit(runStart, gapStart >= 0 ? gapStart : count);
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
