/*
 * Fades a mesh in and out over the far background as the game z passes through recorded blocks.
 * Initialize builds the hidden object; SetCullingStartZ opens a block at the back of the list and
 * SetCullingEndZ closes that same block. UpdateCulling then reads the front of the list, places
 * the mesh, sets its alpha and drops blocks that have been passed.
 */
#include "track/theme/scenery/BackgroundCulling.h"

#include "engine/math/Scalar.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "track/route/GamePositionRoot.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"
#include "track/theme/scenery/EnvironmentBackground.h"

namespace zemlin {

void BackgroundCulling::Describe(TypeBuilder<BackgroundCulling>& type) {
    type.Field("EnvironmentType", &BackgroundCulling::EnvironmentType)
        .Field("CullingMesh", &BackgroundCulling::CullingMesh)
        .Field("CullingStartOffset", &BackgroundCulling::CullingStartOffset);
}

float BackgroundCulling::CullingOffset() {
    const Ref<ThemeManager> themes = ThemeManager::Instance();
    const Ref<Theme> theme = themes ? themes->Theme() : nullptr;
    // CalculateCullingAlpha divides by this, so the fade relies on the fog ending short of
    // DistanceAhead. Without a theme the default fog end stands in.
    return EnvironmentBackground::DistanceAhead - (theme ? theme->FogEndDistance() : Theme::DefaultFogEndDistance);
}

// Rises from the block's start and falls from FadeOutOffset past its end. With an offset of 400
// and a block from 1000 to 2000, z 1200 gives 0.5 and z 2300 gives (2100 + 400 - 2300) / 400,
// again 0.5. In between the result can pass 1, as z 1600 gives 1.5, so UpdateCulling clamps it.
float BackgroundCulling::CalculateCullingAlpha(float z, const CullingBlock& block) {
    const float offset = CullingOffset();
    const auto start = static_cast<float>(block.CullingStartGamePositionZ);
    const auto fadeOutStart = static_cast<float>(block.CullingEndGamePositionZ + FadeOutOffset);
    if (!(z > start && z < fadeOutStart + offset)) {
        return 0;
    }
    if (z < fadeOutStart) {
        return (z - start) / offset;
    }
    return (fadeOutStart + offset - z) / offset;
}

void BackgroundCulling::Initialize(Ref<Material> material, int queue) {
    // A repeated call replaces the earlier object instead of leaving it in the scene.
    if (_transform) {
        Destroy(&_transform->Owner());
    }
    SceneObject& object = Scene::Create("BackgroundCulling");
    _transform = &object.Node();
    _renderer = object.Add<MeshRenderer>();
    _renderer->SetSharedMesh(CullingMesh);
    _renderer->SetSharedMaterial(material);
    const Ref<Material> own = _renderer->OwnMaterial();
    own->SetRenderQueue(queue);
    own->SetNumber(BackgroundCullingAlphaPropertyName, 0);
    _renderer->SetEnabled(false);
}

void BackgroundCulling::SetCullingStartZ(float z) {
    _cullingBlocks.push_back({static_cast<int>(z), 0});
}

void BackgroundCulling::SetCullingEndZ(float z) {
    // Closes the newest block; without one the end is ignored.
    if (!_cullingBlocks.empty()) {
        _cullingBlocks.back().CullingEndGamePositionZ = static_cast<int>(z);
    }
}

void BackgroundCulling::UpdateCulling(float z) {
    if (!_renderer) {
        return;
    }
    if (_cullingBlocks.empty()) {
        _renderer->SetEnabled(false);
        return;
    }
    const CullingBlock& first = _cullingBlocks.front();
    float alpha = CalculateCullingAlpha(z, first);
    // The next block may begin to fade in while the first still fades out, so the stronger alpha
    // wins.
    if (_cullingBlocks.size() >= 2) {
        alpha = std::max(alpha, CalculateCullingAlpha(z, *std::next(_cullingBlocks.begin())));
    }
    const float offset = CullingOffset();
    if (alpha > 0) {
        // The mesh trails z by the fade length but stays within the first block. With the numbers
        // above and a CullingStartOffset of 90, z 1200 puts it at 1090 rather than 800, and z 1600
        // at 1200.
        const float gameZ = Clamp(z - offset, static_cast<float>(first.CullingStartGamePositionZ) + CullingStartOffset,
                                  static_cast<float>(first.CullingEndGamePositionZ));
        _transform->SetPosition(axis::FORWARD * GamePositionRoot::Instance()->GetWorldPositionZ(gameZ));
        _renderer->SetEnabled(true);
        _renderer->OwnMaterial()->SetNumber(BackgroundCullingAlphaPropertyName, Clamp01(alpha));
    } else {
        _renderer->SetEnabled(false);
    }
    // Past this point the first block's alpha is 0 for good while z grows. One call drops at most
    // one block.
    if (z > offset + static_cast<float>(first.CullingEndGamePositionZ + FadeOutOffset)) {
        _cullingBlocks.pop_front();
    }
}

void BackgroundCulling::Reset() {
    _cullingBlocks.clear();
    if (_renderer) {
        _renderer->SetEnabled(false);
    }
}

}  // namespace zemlin
