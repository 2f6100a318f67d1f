/*
 * Moves a teleport board's menu effect on by one colour column at each start, on top of what the
 * base effect does. StartTeleboardEffect rebuilds the shared materials list from the effect, the
 * runner's mount and, for a lone board, its root; WhenDisabled uses the same list to go back to
 * the first column.
 */
#include "powerups/hoverboard/ColorTeleboardMenuEffect.h"

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/character/CharacterModel.h"

namespace zemlin {

ENGINE_REGISTER(ColorTeleboardMenuEffect);

namespace {

// Appends without clearing, so that several subtrees can be joined in one list; the caller empties
// it first.
void CollectMaterials(const SceneObject& root, std::vector<Ref<Material>>& materials) {
    for (const Ref<MeshRenderer>& renderer : root.GetAll<MeshRenderer>(Reach::Subtree, Inactive::Include)) {
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            materials.push_back(material);
        }
    }
}

}  // namespace

void ColorTeleboardMenuEffect::Describe(TypeBuilder<ColorTeleboardMenuEffect>& type) {
    type.Base<BatTeleboardMenuEffect>().Field("colorNumber", &ColorTeleboardMenuEffect::colorNumber);
}

void ColorTeleboardMenuEffect::StartTeleboardEffect(float duration, Ref<CharacterModel> characterModel) {
    BatTeleboardMenuEffect::StartTeleboardEffect(duration, characterModel);
    materials.clear();
    CollectMaterials(Owner(), materials);
    if (characterModel) {
        if (const Ref<Transform> mount = characterModel->AttachPoint1()) {
            CollectMaterials(mount->Owner(), materials);
        }
    }
    if (_boardOnly && _rootTransform) {
        CollectMaterials(_rootTransform->Owner(), materials);
    }
    // An empty list has no front() to read the current offset from, and a colorNumber of 0 would
    // divide by zero.
    if (materials.empty() || colorNumber <= 0) {
        return;
    }
    // The first material's offset decides for all, which keeps them on the same column. With a
    // colorNumber of 4, an offset of 0.25 becomes 0.5.
    const float offset = Repeat(1.0f / static_cast<float>(colorNumber) + materials.front()->TextureOffset().x, 1);
    for (const Ref<Material>& material : materials) {
        material->SetTextureOffset(Vec2(offset, 0));
    }
}

void ColorTeleboardMenuEffect::WhenDisabled() {
    for (const Ref<Material>& material : materials) {
        if (material) {
            material->SetTextureOffset(Vec2(0));
        }
    }
}

}  // namespace zemlin
