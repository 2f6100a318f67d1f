#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Builds a mesh of boxes, with a little light baked into their colours.
class BoxMesh {
public:
    BoxMesh& Add(Vec3 centre, Vec3 size, Color32 color);
    /// One side, seen from where `normal` points.
    BoxMesh& AddFace(Vec3 centre, Vec3 size, Vec3 normal, Color32 color);
    Ref<Mesh> Finish() const;

private:
    std::vector<Vec3> _positions;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color32> _colors;
    std::vector<VertexIndex> _indices;
};

/// In the x-y plane, facing a camera that looks along +z.
Ref<Mesh> Square(float side, Color32 color = {255, 255, 255, 255});

}  // namespace engine
