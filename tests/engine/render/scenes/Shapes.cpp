/*
 * Gathers box faces into flat vertex lists and turns them into a Mesh in Finish. Add makes six
 * shaded faces through AddFace, which can also be called alone, as Square does.
 */
#include "Shapes.h"

#include <glm/geometric.hpp>

namespace engine {

BoxMesh& BoxMesh::Add(Vec3 centre, Vec3 size, Color32 color) {
    const struct {
        Vec3 normal;
        float light;
    } sides[] = {{{0, 1, 0}, 1},     {{0, -1, 0}, 0.5f}, {{1, 0, 0}, 0.95f},
                 {{-1, 0, 0}, 0.8f}, {{0, 0, 1}, 0.7f},  {{0, 0, -1}, 0.87f}};
    for (const auto& [normal, light] : sides) {
        // The product is cut to a whole number: 215 at 0.5 gives 107. Alpha is left as it is.
        const auto lit = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * light); };
        AddFace(centre + normal * size / 2.0f, size, normal, {lit(color.r), lit(color.g), lit(color.b), color.a});
    }
    return *this;
}

BoxMesh& BoxMesh::AddFace(Vec3 centre, Vec3 size, Vec3 normal, Color32 color) {
    // `up` must not be parallel to the normal, or the cross product would be zero.
    const Vec3 up = normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    const Vec3 right = glm::cross(normal, up);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        // The indices go in before the positions, so the size is still the number of the face's
        // first corner: a second face gets 4, 5, 6, 4, 6, 7.
        _indices.push_back(static_cast<VertexIndex>(_positions.size() + corner));
    }
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        _positions.push_back(centre + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size);
        _normals.push_back(normal);
        _uvs.push_back(uv);
        _colors.push_back(color);
    }
    return *this;
}

Ref<Mesh> BoxMesh::Finish() const {
    const Ref<Mesh> mesh = Mesh::Create();
    mesh->SetPositions(_positions);
    mesh->SetNormals(_normals);
    mesh->SetUvs(_uvs);
    mesh->SetColors(_colors);
    mesh->SetTriangles(_indices);
    return mesh;
}

Ref<Mesh> Square(float side, Color32 color) {
    return BoxMesh().AddFace({}, Vec3(side), {0, 0, -1}, color).Finish();
}

}  // namespace engine
