#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gpu/GpuCopy.h"

namespace engine {

/// Feeds geometry to the vertex inputs, uploading what is new or changed, and draws it with the program in use.
class MeshBinding {
public:
    /// Before the calls of a list.
    void SetPlacements(std::span<const InstanceRows> placements);

    void Draw(const DrawCall& call);

private:
    void PointAtPlacements(int first);
    void DrawMesh(const DrawCall& call);
    void DrawQuads(const DrawCall& call);
    void BindQuadIndices(int quadCount);

    static void BindVertices(const Mesh& mesh);
    static void BindPosed(const PosedVertices& posed);
    static void BindIndices(const Mesh& mesh);

    GpuCopy _placements{GpuCopy::Kind::Buffer};
    GpuCopy _quadIndices{GpuCopy::Kind::Buffer};
    int _quadCapacity = 0;
};

}  // namespace engine
