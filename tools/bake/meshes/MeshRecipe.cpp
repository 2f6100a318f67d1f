// The recipe `native.mesh`: a tree of shapes, merged into one lit mesh. Content uses it through kit/shapes.lua.

#include <map>

#include "bake/Extension.h"
#include "bake/meshes/Lighting.h"
#include "bake/meshes/ShapeTree.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

// Corners weld when each of their numbers rounds to the same step: 0.5 and 0.5003 give 512 and
// 512.3, so both become 512. Two numbers that are closer still stay apart if a rounding boundary
// falls between them.
constexpr float WELD_STEPS_PER_UNIT = 1024;

struct MeshTable {
    static void Describe(TypeBuilder<MeshTable>& type) {
        type.Field("shape", &MeshTable::shape).Field("light", &MeshTable::light);
    }

    // Left unread here, because BuildShape picks the kind of shape from the fields that it finds.
    Value shape;
    Lighting light;
};

/// Makes one vertex of the corners that agree in everything.
class Welder {
public:
    // The first corner with a key lends the vertex its exact values, and later ones only get its
    // index. The limit is checked before returning, so an index past it is never handed out.
    VertexIndex IndexOf(const ShapeVertex& corner) {
        const auto [entry, isNew] = _indices.try_emplace(KeyOf(corner), _vertices.size());
        if (isNew) {
            _vertices.push_back(corner);
        }
        if (_vertices.size() > Mesh::MAX_VERTICES) {
            throw FormatError("The mesh has more than 65,535 vertices.");
        }
        return entry->second;
    }

    // Reads in index order, so the lists of positions, normals, uvs and colours line up with each
    // other and with the indices.
    template <class Read>
    auto Each(Read read) const {
        std::vector<decltype(read(ShapeVertex()))> values;
        std::ranges::transform(_vertices, std::back_inserter(values), read);
        return values;
    }

private:
    using Key = std::array<int, 13>;

    // The colour here is the unlit one. `glows` has to be part of the key, because corners alike
    // in all else may still differ once they are lit.
    static Key KeyOf(const ShapeVertex& corner) {
        const auto& [position, normal, uv, color, glows] = corner;
        const float numbers[] = {position.x, position.y, position.z, normal.x, normal.y, normal.z,           uv.x,
                                 uv.y,       color.r,    color.g,    color.b,  color.a,  glows ? 1.0f : 0.0f};
        Key key;
        std::ranges::transform(numbers, key.begin(),
                               [](float number) { return RoundToInt(number * WELD_STEPS_PER_UNIT); });
        return key;
    }

    std::map<Key, VertexIndex> _indices;
    std::vector<ShapeVertex> _vertices;
};

Value MakeMesh(Job&, const Value& table) {
    const auto recipe = ReadAs<MeshTable>(table);
    const Shape shape = BuildShape(recipe.shape);
    if (shape.triangles.empty() || recipe.light.reach <= 0) {
        throw FormatError("A mesh needs a shape with triangles, and light with a reach above 0.");
    }

    Welder welder;
    std::map<int, std::vector<VertexIndex>> slots;
    for (const ShapeTriangle& triangle : shape.triangles) {
        for (const ShapeVertex& corner : triangle.corners) {
            // Three indices in a row make a triangle, in the order of its corners, which keeps its
            // winding.
            slots[triangle.slot].push_back(welder.IndexOf(corner));
        }
    }

    const Occluders occluders(shape);
    Mesh mesh;
    mesh.SetPositions(welder.Each([](const ShapeVertex& vertex) { return vertex.position; }));
    mesh.SetNormals(welder.Each([](const ShapeVertex& vertex) { return vertex.normal; }));
    mesh.SetUvs(welder.Each([](const ShapeVertex& vertex) { return vertex.uv; }));
    // Shading after the weld casts rays once for each vertex, not for each corner that shares it.
    mesh.SetColors(
        welder.Each([&](const ShapeVertex& vertex) { return Color32::From(recipe.light.Shade(vertex, occluders)); }));
    for (const auto& [slot, indices] : slots) {
        mesh.SetTriangles(indices, slot);
    }
    return DescriptionOf(mesh);
}

const Extension MESH(Recipe{"mesh", &MakeMesh});

}  // namespace

}  // namespace bake
