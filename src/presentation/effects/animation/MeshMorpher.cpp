/*
 * Blends the vertex positions of a list of meshes into one mesh that this component creates, owns
 * and shows through `_targetMeshFilter`. `Initialize` caches the positions of the targets and
 * copies the rest of the geometry from the first. `EachFrame` then turns time into a position
 * along the list, `SetMorph` splits that into two neighbours and a blend, and `BuildMesh` writes
 * the result. The source meshes themselves aren't changed.
 */
#include "presentation/effects/animation/MeshMorpher.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace zemlin {

ENGINE_REGISTER(MeshMorpher);

void MeshMorpher::Describe(TypeBuilder<MeshMorpher>& type) {
    type.Namespace("Quex.Common.Visuals")
        .Base<Component>()
        .Field("_targetMeshFilter", &MeshMorpher::_targetMeshFilter)
        .Field("_morphTargets", &MeshMorpher::_morphTargets)
        .Field("_loopDuration", &MeshMorpher::_loopDuration)
        .Field("_wrapMode", &MeshMorpher::_wrapMode)
        .Field("_animate", &MeshMorpher::_animate)
        .Field("_animationType", &MeshMorpher::_animationType)
        .Field("_animTime", &MeshMorpher::_animTime)
        .Field("_minPerformanceLevel", &MeshMorpher::_minPerformanceLevel);
}

void MeshMorpher::WhenCreated() {
    Initialize();
}

void MeshMorpher::Initialize() {
    if (_morphTargets.empty() || !_morphTargets.front()) {
        return;
    }
    _morphTargetsVertices.clear();
    for (const Ref<Mesh>& target : _morphTargets) {
        // A missing target gets an empty list, so that indexes into the cache still match those of
        // `_morphTargets`.
        _morphTargetsVertices.push_back(target ? target->Positions() : std::vector<Vec3>());
    }
    const Mesh& first = *_morphTargets.front();
    _vertices = first.Positions();
    // A repeated call refills the existing mesh, so a filter that already shows it doesn't need to
    // be given a new one.
    if (!_mesh) {
        _mesh = Mesh::Create();
    }
    _mesh->SetPositions(_vertices);
    _mesh->SetNormals(first.Normals());
    _mesh->SetColors(first.Colors());
    _mesh->SetUvs(first.Uvs());
    _mesh->SetSubMeshCount(first.SubMeshCount());
    for (int subMesh = 0; subMesh < first.SubMeshCount(); ++subMesh) {
        _mesh->SetTriangles(first.Triangles(subMesh), subMesh);
    }
}

void MeshMorpher::WhenEnabled() {
    if (_targetMeshFilter) {
        _targetMeshFilter->SetSharedMesh(_mesh);
    }
    if (_wrapMode == ClipWrap::Once) {
        _animTime = 0;
    }
}

void MeshMorpher::WhenDisabled() {
    if (_targetMeshFilter) {
        // The filter lets go of the mesh while the component is off; `WhenEnabled` hands it back.
        _targetMeshFilter->SetSharedMesh(nullptr);
    }
}

void MeshMorpher::WhenDestroyed() {
    if (_mesh) {
        // The mesh was created here and belongs to this component alone, so it is released here.
        Destroy(_mesh);
    }
}

void MeshMorpher::Reset() {
    if (Time::Frame() == 0) {
        return;  // Only a running game has a mesh to show.
    }
    _animTime = 0;
    SetMorph(0);
}

void MeshMorpher::EachFrame() {
    const int count = static_cast<int>(_morphTargets.size());
    if (count == 0 || !_animate || !DeviceInfo::Instance().IsDeviceCapablePerformance(_minPerformanceLevel)) {
        return;
    }
    if (_animationType == AnimationType::Manual) {
        // In manual mode time doesn't advance `_animTime`; whatever value it holds is shown as the
        // morph position.
        SetMorph(_animTime);
        return;
    }
    const float last = static_cast<float>(count - 1);
    // Time is counted in steps between targets. Four targets make three steps, so a loop duration
    // of 2 seconds advances 1.5 steps a second. In ping-pong mode that duration covers one
    // direction only, and there and back takes twice as long.
    _animTime += Time::Delta() * last / _loopDuration;
    switch (_wrapMode) {
        case ClipWrap::Once:
            SetMorph(std::clamp(_animTime, 0.0f, last));
            break;
        case ClipWrap::PingPong:
            SetMorph(PingPong(_animTime, last));
            break;
        default:
            // The position wraps from the last target straight to the first, so the loop has no
            // visible jump only if those two look alike. A single target has no steps to wrap over
            // and stays at 0.
            SetMorph(last > 0 ? Repeat(_animTime, last) : 0);
            break;
    }
}

void MeshMorpher::SetMorph(float t) {
    const int count = static_cast<int>(_morphTargets.size());
    if (count == 0) {
        return;
    }
    // With four targets, 1.25 blends targets 1 and 2 by 0.25. At 3 the start is held to 2, which
    // gives targets 2 and 3 with a full blend, so the last target is reached without an index past
    // the end. A single target is blended with itself.
    const int from = std::clamp(static_cast<int>(std::floor(t)), 0, std::max(count - 2, 0));
    BuildMesh(from, std::min(from + 1, count - 1), std::clamp(t - static_cast<float>(from), 0.0f, 1.0f));
}

void MeshMorpher::BuildMesh(int from, int to, float blend) {
    // This covers a morph requested before the cache was filled. If the first target is missing,
    // `Initialize` fills nothing and the check below ends the call.
    if (_morphTargetsVertices.empty() || _vertices.empty()) {
        Initialize();
    }
    if (!_mesh || _morphTargetsVertices.size() <= static_cast<std::size_t>(std::max(from, to))) {
        return;
    }
    const std::vector<Vec3>& a = _morphTargetsVertices[static_cast<std::size_t>(from)];
    const std::vector<Vec3>& b = _morphTargetsVertices[static_cast<std::size_t>(to)];
    // Targets of another vertex count than the first are content faults: the morph keeps to what they share.
    const std::size_t shared = std::min({_vertices.size(), a.size(), b.size()});
    for (std::size_t vertex = 0; vertex < shared; ++vertex) {
        // Only positions are blended; the normals stay those of the first target.
        _vertices[vertex] = a[vertex] + (b[vertex] - a[vertex]) * blend;
    }
    _mesh->SetPositions(_vertices);
}

}  // namespace zemlin
