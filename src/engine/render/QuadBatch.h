#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/render/gpu/GpuCopy.h"

namespace engine {

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

/// Quads that are drawn in one call: four vertices each, in order around the edge. A triangle repeats its last vertex.
/// They are sent to the GPU again only after an `Edit`.
class QuadBatch {
public:
    const std::vector<QuadVertex>& Vertices() const { return _vertices; }
    int QuadCount() const { return static_cast<int>(_vertices.size() / 4); }

    std::vector<QuadVertex>& Edit() {
        _gpu.Invalidate();
        return _vertices;
    }

private:
    friend class MeshBinding;

    std::vector<QuadVertex> _vertices;
    mutable GpuCopy _gpu{GpuCopy::Kind::Buffer};
};

}  // namespace engine
