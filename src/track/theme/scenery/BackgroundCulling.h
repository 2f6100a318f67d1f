#pragma once

#include <list>

#include "engine/reflect/Described.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "track/environment/EnvironmentKind.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace zemlin {

/// A mesh that fades in over the far background while the track runs through one environment type, such as tunnels,
/// and fades out after it. Authored in the theme; the blocks are the stretches of game z that it covers this run.
class BackgroundCulling {
public:
    struct CullingBlock {
        int CullingStartGamePositionZ = 0;
        int CullingEndGamePositionZ = 0;
    };

    static void Describe(TypeBuilder<BackgroundCulling>& type);

    static constexpr const char* BackgroundCullingAlphaPropertyName = "_BackgroundCullingAlpha";
    /// World units past a block's end before the fade out begins.
    static constexpr int FadeOutOffset = 100;

    /// The length of the fade, in world units: what lies between the fog's end and the background.
    static float CullingOffset();
    static float CalculateCullingAlpha(float z, const CullingBlock& block);

    /// Makes the zone's own object, hidden.
    void Initialize(Ref<Material> material, int queue);
    void SetCullingStartZ(float z);
    void SetCullingEndZ(float z);
    /// With the background's game z.
    void UpdateCulling(float z);
    /// Forgets the blocks and hides the zone.
    void Reset();

    const std::list<CullingBlock>& CullingBlocks() const { return _cullingBlocks; }
    /// The zone's object; none before `Initialize`.
    Ref<Transform> CullingTransform() const { return _transform; }
    Ref<MeshRenderer> CullingRenderer() const { return _renderer; }

    zemlin::EnvironmentType EnvironmentType = zemlin::EnvironmentType::None;
    Ref<Mesh> CullingMesh;
    float CullingStartOffset = 90;  ///< World units past a block's start before the zone may stand there.

private:
    std::list<CullingBlock> _cullingBlocks;
    Ref<Transform> _transform;
    Ref<MeshRenderer> _renderer;
};

}  // namespace zemlin
