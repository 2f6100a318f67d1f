#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/reflect/Described.h"
#include "engine/render/gpu/GpuCopy.h"

namespace engine {

using VertexIndex = std::uint16_t;

/// The bones that move one vertex, strongest first. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// How far a blend shape at full weight moves one vertex.
struct ShapeOffset {
    std::uint32_t vertex = 0;
    Vec3 position;
    Vec3 normal;
};

struct BlendShape {
    static void Describe(TypeBuilder<BlendShape>& type);

    std::string name;
    std::vector<ShapeOffset> offsets;  ///< Only the vertices that move.
};

/// A run of a sub-mesh's triangles, one after another in its list, and the box around them.
struct TriangleStretch {
    static constexpr int MOST_TRIANGLES = 64;
    /// A run with at least `LEAST_TRIANGLES` ends before a triangle that would take its box across or along more
    /// units than `SPAN`. Short of about 15 units, the stretches of a building beside the track are left out no more
    /// often than at 30, and take more calls; above 40, more of each lies partly on screen.
    static constexpr int LEAST_TRIANGLES = 16;
    static constexpr float SPAN = 30;

    int firstIndex = 0;
    int indexCount = 0;
    Bounds bounds;
};

/// Triangles, in one list for each material that draws them. Seen from the front, corners run clockwise.
///
/// Every array may be replaced at any time, in any order. A vertex array whose length differs from that of the
/// positions is ignored when drawing, and a sub-mesh that names a missing vertex is not drawn.
class Mesh : public Asset {
public:
    static constexpr int MAX_VERTICES = 65535;

    static void Describe(TypeBuilder<Mesh>& type);

    static Ref<Mesh> Create();
    Ref<Mesh> Copy() const;

    int VertexCount() const { return static_cast<int>(_data.positions.size()); }

    const std::vector<Vec3>& Positions() const { return _data.positions; }
    const std::vector<Vec3>& Normals() const { return _data.normals; }
    const std::vector<Color32>& Colors() const { return _data.colors; }
    const std::vector<Vec2>& Uvs() const { return _data.uvs; }
    const std::vector<Vec2>& SecondUvs() const { return _data.secondUvs; }

    /// Throws `ArgumentRangeError` above `MAX_VERTICES`. Like the other setters it reuses the memory that it has.
    void SetPositions(std::span<const Vec3> positions);
    void SetNormals(std::span<const Vec3> normals);
    void SetColors(std::span<const Color32> colors);
    void SetUvs(std::span<const Vec2> uvs);
    void SetSecondUvs(std::span<const Vec2> uvs);

    int SubMeshCount() const { return static_cast<int>(_data.subMeshes.size()); }
    void SetSubMeshCount(int count);

    /// Three indices a triangle. Throws `ArgumentRangeError` for a sub-mesh that does not exist.
    const std::vector<VertexIndex>& Triangles(int subMesh = 0) const;
    /// Adds sub-meshes as needed.
    void SetTriangles(std::span<const VertexIndex> indices, int subMesh = 0);

    /// The box around the positions.
    Bounds LocalBounds() const;

    /// A sub-mesh's triangles, cut into runs that each lie close together, so that a camera can leave out the runs
    /// that lie off its screen and draw the rest in their order. Throws `ArgumentRangeError` for a sub-mesh that does
    /// not exist. Corners that name a missing vertex are left out of the boxes.
    std::span<const TriangleStretch> Stretches(int subMesh) const;

    const std::vector<BoneWeights>& Skin() const { return _data.skin; }
    /// For each bone, the matrix from the mesh's space to that of the bone at rest.
    const std::vector<Mat4>& BindPoses() const { return _data.bindPoses; }
    void SetSkin(std::span<const BoneWeights> skin, std::span<const Mat4> bindPoses);

    const std::vector<BlendShape>& BlendShapes() const { return _data.blendShapes; }
    void AddBlendShape(BlendShape shape) { _data.blendShapes.push_back(std::move(shape)); }

private:
    friend class MeshBinding;

    struct Data {
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
        std::vector<Color32> colors;
        std::vector<Vec2> uvs;
        std::vector<Vec2> secondUvs;
        std::vector<std::vector<VertexIndex>> subMeshes;
        std::vector<BoneWeights> skin;
        std::vector<Mat4> bindPoses;
        std::vector<BlendShape> blendShapes;
    };

    template <auto ARRAY>
    static void DescribeArray(TypeBuilder<Mesh>& type, std::string_view name);

    template <class T>
    void Replace(std::vector<T>& array, std::span<const T> values);

    Data _data;
    mutable std::optional<Bounds> _bounds;
    mutable std::vector<std::vector<TriangleStretch>> _stretches;  ///< By sub-mesh; none until asked for.
    mutable GpuCopy _gpuVertices{GpuCopy::Kind::Buffer};
    mutable GpuCopy _gpuIndices{GpuCopy::Kind::Buffer};
    mutable std::vector<int> _verticesNeeded;  ///< By each sub-mesh, as of the last upload.
};

}  // namespace engine
