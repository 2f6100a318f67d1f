#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/render/Viewpoint.h"

namespace engine {

class Material;
class Mesh;
class Shader;
class ShaderValues;
class Texture;

/// A mesh's positions and normals as a skin has moved them.
struct PosedVertices {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    bool mirrored = false;  ///< The pose has turned the mesh inside out.
    mutable GpuCopy gpu{GpuCopy::Kind::Buffer};
};

/// A batch of widgets. Whatever it points to must last until the frame is drawn.
struct QuadDraw {
    const QuadBatch* quads = nullptr;
    Mat4 toWorld;
    /// Give each batch of a camera its own, from `DrawQueue::TRANSPARENT` up and `QUEUE_STEP` apart. A renderer whose
    /// material has that queue plus or minus 2 is then drawn just after or just before the batch.
    int queue = 0;
    const Texture* texture = nullptr;    ///< Null: the material's, or else plain white.
    const Material* material = nullptr;  ///< Null: the built-in flat shader.
    std::optional<Bounds> clip;          ///< In world space. Only what lies within its outline on screen is drawn.

    static constexpr int QUEUE_STEP = 5;
};

/// One call to the GPU.
struct DrawCall {
    const Shader* shader = nullptr;
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    const ShaderValues* parameters = nullptr;
    std::optional<PixelRect> clip;

    const Mesh* mesh = nullptr;  ///< Either a run of a sub-mesh's indices, perhaps posed...
    int subMesh = 0;
    int firstIndex = 0;
    int indexCount = 0;
    const PosedVertices* posed = nullptr;
    const QuadBatch* quads = nullptr;  ///< ...or a range of quads.
    int firstQuad = 0;
    int quadCount = 0;

    bool mirrored = false;  ///< The placements turn the mesh inside out.
    int firstPlacement = 0;
    int placementCount = 1;

    int TriangleCount() const;
};

/// The top three rows of a matrix from an object's space to the world, with the camera's position taken off so that
/// nothing trembles far from the origin.
using InstanceRows = std::array<Vec4, 3>;

/// Collects what one camera draws, then orders it and merges it into few calls. It needs no GL context, and once it
/// has grown to fit a scene it allocates nothing.
class DrawList {
public:
    /// Forgets the last frame.
    void Begin(const Viewpoint& viewpoint);

    const Viewpoint& From() const { return _viewpoint; }
    /// From the world, with the camera's position taken off, to clip space.
    const Mat4& ViewProjection() const { return _viewProjection; }

    bool Sees(int layer) const { return (_viewpoint.layerMask >> layer & 1) != 0; }
    /// Whether any of a box could show, where the bend would move it if `bends`.
    bool Sees(const Bounds& worldBounds, int layer, bool bends) const;
    /// Whether any of a box could lie in front of the camera and within the edges of the screen, at whatever depth a
    /// shader draws it.
    bool SeesWithinEdges(const Bounds& worldBounds, bool bends) const;

    void AddQuads(const QuadDraw& draw);

    /// Draws of one sub-mesh with one material become one call, unless they are posed or have parameters.
    void AddMesh(const Mesh& mesh, int subMesh, const Material& material, const Mat4& toWorld, Vec3 worldCentre,
                 const ShaderValues* parameters = nullptr, const PosedVertices* posed = nullptr);
    /// The triangles of a sub-mesh from `firstIndex`, drawn just after the parts of it added before at that centre.
    /// Only draws of the same part become one call.
    void AddMeshPart(const Mesh& mesh, int subMesh, int firstIndex, int indexCount, const Material& material,
                     const Mat4& toWorld, Vec3 worldCentre, const ShaderValues* parameters = nullptr);

    /// Room for quads in world space that are made anew for each camera, valid until the next addition. Neighbours in
    /// the drawing order that share a material become one call.
    std::span<QuadVertex> AddLooseQuads(int count, const Material& material, Vec3 worldCentre,
                                        const ShaderValues* parameters = nullptr);

    /// Adds a call as it stands, to be drawn in the order added among those of its queue.
    void AddCall(const DrawCall& call, const Mat4& toWorld, int queue);

    /// Orders and merges what was added.
    void Finish();

    std::span<const DrawCall> Calls() const { return _calls; }
    std::span<const InstanceRows> Placements() const { return _placements; }

private:
    struct Item {
        DrawCall call;
        InstanceRows placement;
    };

    struct SortKey {
        int queue = 0;
        float rank = 0;      ///< Lower is drawn first.
        float distance = 0;  ///< Breaks ties within a group of solid things.
        std::int64_t material = 0;
        std::int64_t mesh = 0;
        int subMesh = 0;
        int item = 0;
    };

    void Add(const DrawCall& call, const Mat4& toWorld, int queue, float distance);
    /// Box from the camera's position, in view space.
    Bounds InView(const Bounds& worldBounds) const;
    bool ReachesEdges(const Bounds& inView, float nearest, float farthest, bool bends) const;
    float DistanceTo(Vec3 worldPoint) const;
    PixelRect OutlineOnScreen(const Bounds& worldBounds) const;
    void Sort();
    void DrawBackgroundBehindSolids();
    void Append(const Item& item);

    Viewpoint _viewpoint;
    Mat4 _worldToView;
    Mat4 _viewProjection;
    Vec2 _bend;

    std::vector<Item> _items;
    std::vector<SortKey> _order;
    std::vector<QuadVertex> _unorderedQuads;

    std::vector<DrawCall> _calls;
    std::vector<InstanceRows> _placements;
    QuadBatch _looseQuads;
};

}  // namespace engine
