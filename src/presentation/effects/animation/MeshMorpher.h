#pragma once

#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "net/device/DeviceInfo.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace zemlin {

/// Blends a mesh through a row of targets of the same vertex count, each pair after the other, once round in
/// `_loopDuration` seconds: a bird's wing beat, a flag, a wobble. The first target also gives the texture coordinates
/// and the triangles. On devices below `_minPerformanceLevel` the mesh stays as it is. Allocates only when made.
class MeshMorpher : public Component {
public:
    static void Describe(TypeBuilder<MeshMorpher>& type);

    ENGINE_NESTED_ENUM(AnimationType, Auto = 0, Manual = 1);

    bool Animate() const { return _animate; }
    void SetAnimate(bool animate) { _animate = animate; }
    /// Back to the first target, once the game runs.
    void Reset();
    /// At that place along the targets: 0 is the first, 1 the second, and so on.
    void SetMorph(float t);
    Ref<Mesh> MorphedMesh() const { return _mesh; }

    Ref<MeshRenderer> _targetMeshFilter;
    std::vector<Ref<Mesh>> _morphTargets;
    float _loopDuration = 1;  ///< Seconds for one pass through every target.
    ClipWrap _wrapMode = ClipWrap::Loop;
    bool _animate = true;
    AnimationType _animationType = AnimationType::Auto;
    float _animTime = 0;  ///< In targets; `Manual` takes it as a clip or a caller sets it.
    DeviceInfo::PerformanceLevel _minPerformanceLevel = DeviceInfo::PerformanceLevel::Low;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    void Initialize();
    void BuildMesh(int from, int to, float blend);

    Ref<Mesh> _mesh;
    std::vector<Vec3> _vertices;
    std::vector<std::vector<Vec3>> _morphTargetsVertices;
};

}  // namespace zemlin
