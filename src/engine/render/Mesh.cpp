/*
 * Holds a mesh's arrays and derives from them, on first request, the box around the positions and
 * the stretches of each sub-mesh. Setters swap whole arrays through `Replace`, which marks the
 * vertex copy for the GPU stale. New positions also drop the box and the stretches; setting
 * triangles or the number of sub-meshes drops the stretches and marks the index copy stale. For
 * saving and loading, the arrays travel as raw bytes.
 */
#include "engine/render/Mesh.h"

#include <cstring>
#include <optional>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

// Arrays are stored as they lie in memory, so that a mesh loads by copying.

template <class T>
Bytes Pack(const std::vector<T>& values) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(values.data());
    return {first, first + values.size() * sizeof(T)};
}

template <class T>
void Unpack(const Bytes& bytes, std::vector<T>& values) {
    // Checked before `values` is touched, so a bad array leaves it as it was: 7 bytes, say, are no
    // whole number of two-byte indices.
    if (bytes.size() % sizeof(T) != 0) {
        throw FormatError("An array of the mesh is cut short.");
    }
    values.resize(bytes.size() / sizeof(T));
    std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(values.data()));
}

}  // namespace

ENGINE_REGISTER(Mesh);

void BlendShape::Describe(TypeBuilder<BlendShape>& type) {
    type.Field("name", &BlendShape::name)
        .Property(
            "offsets", [](const BlendShape& shape) { return Pack(shape.offsets); },
            [](BlendShape& shape, const Bytes& bytes) { Unpack(bytes, shape.offsets); });
}

template <auto ARRAY>
void Mesh::DescribeArray(TypeBuilder<Mesh>& type, std::string_view name) {
    type.Property(
        name, [](const Mesh& mesh) { return Pack(mesh._data.*ARRAY); },
        [](Mesh& mesh, const Bytes& bytes) { Unpack(bytes, mesh._data.*ARRAY); });
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Base<Asset>();
    DescribeArray<&Data::positions>(type, "positions");
    DescribeArray<&Data::normals>(type, "normals");
    DescribeArray<&Data::colors>(type, "colors");
    DescribeArray<&Data::uvs>(type, "uvs");
    DescribeArray<&Data::secondUvs>(type, "secondUvs");
    DescribeArray<&Data::skin>(type, "skin");
    DescribeArray<&Data::bindPoses>(type, "bindPoses");
    type.Property(
        "subMeshes",
        [](const Mesh& mesh) {
            std::vector<Bytes> packed;
            for (const std::vector<VertexIndex>& indices : mesh._data.subMeshes) {
                packed.push_back(Pack(indices));
            }
            return packed;
        },
        [](Mesh& mesh, const std::vector<Bytes>& packed) {
            mesh._data.subMeshes.clear();
            for (const Bytes& bytes : packed) {
                Unpack(bytes, mesh._data.subMeshes.emplace_back());
            }
        });
    type.Property("blendShapes", &Mesh::BlendShapes,
                  [](Mesh& mesh, std::vector<BlendShape> shapes) { mesh._data.blendShapes = std::move(shapes); });
}

Ref<Mesh> Mesh::Create() {
    return Asset::Create<Mesh>();
}

Ref<Mesh> Mesh::Copy() const {
    const Ref<Mesh> copy = Create();
    copy->SetName(Name());
    copy->_data = _data;
    return copy;
}

template <class T>
void Mesh::Replace(std::vector<T>& array, std::span<const T> values) {
    // A caller may pass a view of the start of this very array, which `assign` must not read from.
    // Resizing is enough there: given the first 3 of its own 10 elements, the array keeps just
    // those 3.
    if (values.data() == array.data()) {
        array.resize(values.size());
    } else {
        array.assign(values.begin(), values.end());
    }
    _gpuVertices.Invalidate();
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    if (positions.size() > MAX_VERTICES) {
        throw ArgumentRangeError("A mesh cannot have " + std::to_string(positions.size()) + " vertices.", "positions");
    }
    Replace(_data.positions, positions);
    _bounds.reset();
    _stretches.clear();
}

void Mesh::SetNormals(std::span<const Vec3> normals) {
    Replace(_data.normals, normals);
}

void Mesh::SetColors(std::span<const Color32> colors) {
    Replace(_data.colors, colors);
}

void Mesh::SetUvs(std::span<const Vec2> uvs) {
    Replace(_data.uvs, uvs);
}

void Mesh::SetSecondUvs(std::span<const Vec2> uvs) {
    Replace(_data.secondUvs, uvs);
}

void Mesh::SetSkin(std::span<const BoneWeights> skin, std::span<const Mat4> bindPoses) {
    Replace(_data.skin, skin);
    Replace(_data.bindPoses, bindPoses);
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) {
        throw ArgumentRangeError("A mesh cannot have fewer than no sub-meshes.", "count");
    }
    _data.subMeshes.resize(count);
    _gpuIndices.Invalidate();
    _stretches.clear();
}

const std::vector<VertexIndex>& Mesh::Triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        throw ArgumentRangeError("The mesh has no sub-mesh " + std::to_string(subMesh) + ".", "subMesh");
    }
    return _data.subMeshes[subMesh];
}

void Mesh::SetTriangles(std::span<const VertexIndex> indices, int subMesh) {
    if (subMesh < 0) {
        throw ArgumentRangeError("Sub-meshes are numbered from 0.", "subMesh");
    }
    // Called even if the count stays the same, since it also marks the index copy stale and drops
    // the stretches, which `Replace` does not.
    SetSubMeshCount(std::max(SubMeshCount(), subMesh + 1));
    Replace(_data.subMeshes[subMesh], indices);
}

std::span<const TriangleStretch> Mesh::Stretches(int subMesh) const {
    const std::vector<VertexIndex>& indices = Triangles(subMesh);
    // Room for all sub-meshes is made at once, so cutting one later does not move the lists whose
    // spans were already handed out.
    if (_stretches.empty()) {
        _stretches.resize(SubMeshCount());
    }
    std::vector<TriangleStretch>& stretches = _stretches[subMesh];
    // An empty list means that the sub-mesh is not cut yet, because even one or two stray indices
    // give a stretch, of no triangles.
    if (!stretches.empty() || indices.empty()) {
        return stretches;
    }
    /// The box grown by the corners of the triangle from `first`.
    const auto grownBy = [&](std::optional<Bounds> box, std::size_t first) {
        for (std::size_t at = first; at < first + 3; ++at) {
            if (indices[at] >= _data.positions.size()) {
                continue;
            }
            const Vec3 corner = _data.positions[indices[at]];
            if (box) {
                box->Include(corner);
            } else {
                // The first corner found starts the box, with no size. Until then there is no box
                // at all, rather than one at some made-up place.
                box = Bounds{corner, Vec3()};
            }
        }
        return box;
    };
    // Only x and z are measured, so height alone never ends a stretch.
    const auto tooWide = [](const std::optional<Bounds>& box) {
        return box && (box->Size().x > TriangleStretch::SPAN || box->Size().z > TriangleStretch::SPAN);
    };

    TriangleStretch stretch;
    std::optional<Bounds> box;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        // `box` itself stays without this triangle, since it is the one to store if the triangle
        // turns out to start the next stretch.
        std::optional<Bounds> grown = grownBy(box, first);
        const int triangles = stretch.indexCount / 3;
        // 150 triangles close together become stretches of 64, 64 and 22, starting at indices 0,
        // 192 and 384. Width counts only from 16 triangles on, so that scattered ones do not each
        // become a stretch.
        if (triangles == TriangleStretch::MOST_TRIANGLES ||
            (triangles >= TriangleStretch::LEAST_TRIANGLES && tooWide(grown))) {
            stretch.bounds = box.value_or(Bounds());
            stretches.push_back(stretch);
            stretch = {.firstIndex = static_cast<int>(first)};
            grown = grownBy(std::nullopt, first);
        }
        box = grown;
        stretch.indexCount += 3;
    }
    // The last stretch is still open when the list ends.
    stretch.bounds = box.value_or(Bounds());
    stretches.push_back(stretch);
    return stretches;
}

Bounds Mesh::LocalBounds() const {
    if (!_bounds) {
        _bounds = Bounds::Around(_data.positions);
    }
    return *_bounds;
}

}  // namespace engine
