/*
 * Poses a mesh on the CPU and submits the result. Pose copies the mesh's vertices into _posed,
 * adds the weighted shapes and then applies the bones; shapes come first because their offsets are
 * in the mesh's own space. Posed vertices are relative to the object's position but along the
 * world's axes, so PoseToWorld is a mere translation. PosedPositions and WorldBounds pose anew at
 * each call.
 */
#include "engine/render/SkinRenderer.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER(SkinRenderer);

void SkinRenderer::Describe(TypeBuilder<SkinRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &SkinRenderer::_mesh)
        .Field("bones", &SkinRenderer::_bones)
        .Field("shapeWeights", &SkinRenderer::_shapeWeights);
}

float SkinRenderer::ShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(_shapeWeights) ? _shapeWeights[shape] : 0;
}

void SkinRenderer::SetShapeWeight(int shape, float weight) {
    if (shape >= 0) {
        // Only ever grows: setting shape 2 on an empty list makes three weights, the first two of
        // them 0.
        _shapeWeights.resize(std::max<std::size_t>(_shapeWeights.size(), shape + 1));
        _shapeWeights[shape] = std::clamp(weight, 0.0f, FULL_SHAPE_WEIGHT);
    }
}

std::vector<Vec3> SkinRenderer::PosedPositions() const {
    Pose();
    std::vector<Vec3> positions = _posed.positions;
    for (Vec3& position : positions) {
        position += Position();
    }
    return positions;
}

Bounds SkinRenderer::WorldBounds() const {
    Pose();
    return Bounds::Around(_posed.positions).Transformed(PoseToWorld());
}

void SkinRenderer::Submit(DrawList& list) {
    if (_mesh && list.Sees(Owner().Layer())) {
        // WorldBounds poses the mesh, which fills the _posed whose address is passed beside it.
        // The layer is tested beforehand because posing visits every vertex.
        SubmitMesh(list, *_mesh, PoseToWorld(), WorldBounds(), &_posed);
    }
}

Mat4 SkinRenderer::PoseToWorld() const {
    return glm::translate(Mat4(), Position());
}

void SkinRenderer::Pose() const {
    _posed.gpu.Invalidate();
    _posed.positions.clear();
    _posed.normals.clear();
    if (!_mesh) {
        return;
    }
    _posed.positions = _mesh->Positions();
    // Normals that do not match the vertices one to one are left out, and the steps below then
    // skip them.
    if (_mesh->Normals().size() == _posed.positions.size()) {
        _posed.normals = _mesh->Normals();
    }
    ApplyShapes(*_mesh);
    ApplyBones(*_mesh);
}

void SkinRenderer::ApplyShapes(const Mesh& mesh) const {
    for (int shape = 0; shape < std::ssize(mesh.BlendShapes()); ++shape) {
        const float amount = ShapeWeight(shape) / FULL_SHAPE_WEIGHT;
        if (amount == 0) {
            continue;
        }
        for (const ShapeOffset& offset : mesh.BlendShapes()[shape].offsets) {
            if (offset.vertex < _posed.positions.size()) {
                _posed.positions[offset.vertex] += offset.position * amount;
            }
            if (offset.vertex < _posed.normals.size()) {
                _posed.normals[offset.vertex] += offset.normal * amount;
            }
        }
    }
}

void SkinRenderer::ApplyBones(const Mesh& mesh) const {
    const Mat4 worldToPose = glm::translate(Mat4(), -Position());
    const Mat4 unskinned = worldToPose * Node().LocalToWorld();
    // Negative when the scale flips an odd number of axes, as (-1, 1, 1) does.
    _posed.mirrored = glm::determinant(unskinned) < 0;

    _boneMatrices.clear();
    for (std::size_t bone = 0; bone < std::min(_bones.size(), mesh.BindPoses().size()); ++bone) {
        // Read from the right: the bind pose takes a vertex from the mesh into the bone's space,
        // the bone takes it into the world, and worldToPose takes off the object's position. An
        // empty bone slot follows the object itself.
        _boneMatrices.push_back(_bones[bone] ? worldToPose * _bones[bone]->LocalToWorld() * mesh.BindPoses()[bone]
                                             : unskinned);
    }
    const auto matrixOf = [&](std::size_t bone) -> const Mat4& {
        return bone < _boneMatrices.size() ? _boneMatrices[bone] : unskinned;
    };
    const auto move = [&](std::size_t vertex, const Mat4& matrix) {
        _posed.positions[vertex] = matrix * Vec4(_posed.positions[vertex], 1);
        if (!_posed.normals.empty()) {
            // The 0 keeps the matrix's translation out of a direction.
            _posed.normals[vertex] = matrix * Vec4(_posed.normals[vertex], 0);
        }
    };

    // Without exactly one skin entry for each vertex, the whole mesh moves rigidly with the
    // object.
    const bool skinned = mesh.Skin().size() == _posed.positions.size();
    for (std::size_t vertex = 0; vertex < _posed.positions.size(); ++vertex) {
        if (!skinned) {
            move(vertex, unskinned);
            continue;
        }
        const auto& [bones, weights] = mesh.Skin()[vertex];
        Mat4 blended = matrixOf(bones[0]) * weights[0];
        // Stops at the first weight that is not above 0, so the slots in use must come first: 0.7,
        // 0.3, 0 blends two matrices.
        for (std::size_t slot = 1; slot < bones.size() && weights[slot] > 0; ++slot) {
            blended += matrixOf(bones[slot]) * weights[slot];
        }
        move(vertex, blended);
    }
}

}  // namespace engine
