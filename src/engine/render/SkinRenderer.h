#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh that blend shapes deform and bones then move. Meshes can be swapped under one list of bones, since each
/// brings its own bind poses. A mesh without a skin, like a vertex whose bone is missing, follows the object.
class SkinRenderer : public Renderer {
public:
    static constexpr float FULL_SHAPE_WEIGHT = 100;

    static void Describe(TypeBuilder<SkinRenderer>& type);

    Ref<Mesh> SharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { _mesh = mesh; }

    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }

    /// From 0 to `FULL_SHAPE_WEIGHT`. Weights outlast a change of mesh; those of shapes that it lacks do nothing.
    float ShapeWeight(int shape) const;
    void SetShapeWeight(int shape, float weight);

    /// The vertices as they would be drawn now, in world space.
    std::vector<Vec3> PosedPositions() const;

    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list) override;

    void Pose() const;
    void ApplyShapes(const Mesh& mesh) const;
    void ApplyBones(const Mesh& mesh) const;
    Mat4 PoseToWorld() const;

    Ref<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
    std::vector<float> _shapeWeights;

    /// Along the world's axes but measured from the object's position, which keeps the numbers small.
    mutable PosedVertices _posed;
    mutable std::vector<Mat4> _boneMatrices;
};

}  // namespace engine
