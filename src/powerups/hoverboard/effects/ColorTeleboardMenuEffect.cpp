/*
 * Steps the board's colour on by one texture column at each preview teleport, on top of the base's
 * hiding and puffs. The recoloured materials stay in a field so that disabling can reset them.
 */
#include "powerups/hoverboard/effects/ColorTeleboardMenuEffect.h"

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "powerups/hoverboard/BoardColours.h"
#include "presentation/character/CharacterModel.h"

namespace zemlin {

ENGINE_REGISTER(ColorTeleboardMenuEffect);

void ColorTeleboardMenuEffect::Describe(TypeBuilder<ColorTeleboardMenuEffect>& type) {
    type.Base<BatTeleboardMenuEffect>().Field("colorNumber", &ColorTeleboardMenuEffect::colorNumber);
}

void ColorTeleboardMenuEffect::StartTeleboardEffect(float duration, Ref<CharacterModel> characterModel) {
    BatTeleboardMenuEffect::StartTeleboardEffect(duration, characterModel);
    // Emptied first, or materials of an earlier preview would pile up and lend their offset to
    // this one.
    materials.clear();
    CollectBoardMaterials(Owner(), materials);
    if (characterModel) {
        if (const Ref<Transform> mount = characterModel->AttachPoint1()) {
            CollectBoardMaterials(mount->Owner(), materials);
        }
    }
    // Without a character there is no mount to search, so the board is looked for under the
    // preview's root.
    if (_boardOnly && _rootTransform) {
        CollectBoardMaterials(_rootTransform->Owner(), materials);
    }
    if (materials.empty() || colorNumber <= 0) {
        return;
    }
    // With 4 colours the offset runs 0, 0.25, 0.5, 0.75 and back to 0.
    const float offset = Repeat(1.0f / static_cast<float>(colorNumber) + materials.front()->TextureOffset().x, 1);
    SetBoardColour(materials, offset);
}

void ColorTeleboardMenuEffect::WhenDisabled() {
    SetBoardColour(materials, 0);
}

}  // namespace zemlin
