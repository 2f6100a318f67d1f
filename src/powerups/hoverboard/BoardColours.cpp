/*
 * Gathers the materials of a board's whole subtree into a list that the caller owns, and later
 * slides all their textures sideways together.
 */
#include "powerups/hoverboard/BoardColours.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

void CollectBoardMaterials(const SceneObject& root, std::vector<Ref<Material>>& materials) {
    for (const Ref<MeshRenderer>& renderer : root.GetAll<MeshRenderer>(Reach::Subtree, Inactive::Include)) {
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            materials.push_back(material);
        }
    }
}

void SetBoardColour(const std::vector<Ref<Material>>& materials, float offset) {
    for (const Ref<Material>& material : materials) {
        // The null test lets a kept list be used after some of its materials have gone.
        if (material) {
            material->SetTextureOffset(Vec2(offset, 0));
        }
    }
}

}  // namespace zemlin
