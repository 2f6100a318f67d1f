/*
 * Adds a colour change to the bat teleport of a run. After the base has started the flight, the
 * materials of the effect and of the runner's mounted board are gathered in one list, and a
 * randomly drawn texture column is applied to them together.
 */
#include "powerups/hoverboard/effects/ColorTeleboardEffect.h"

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "powerups/hoverboard/BoardColours.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"

namespace zemlin {

ENGINE_REGISTER(ColorTeleboardEffect);

void ColorTeleboardEffect::Describe(TypeBuilder<ColorTeleboardEffect>& type) {
    type.Base<BatTeleboardEffect>().Field("colorNumber", &ColorTeleboardEffect::colorNumber);
}

float ColorTeleboardEffect::NextOffset(int colorNumber, int drawn, float current) {
    // With 4 colours a column is 0.25 wide, so drawing 1 gives 0.25. If 0.25 is showing already,
    // the result is 0.5. A repeat wraps at 1 - width, so 0.5 goes to 0 and 0.75 to 0.25.
    const float width = 1.0f / static_cast<float>(colorNumber);
    const float offset = static_cast<float>(drawn) * width;
    // The same colour again would look like no teleport at all: step on to the next.
    return NearlyEqual(offset, current) ? Repeat(offset + width, 1 - width) : offset;
}

void ColorTeleboardEffect::StartTeleBoardEffect() {
    BatTeleboardEffect::StartTeleBoardEffect();
    std::vector<Ref<Material>> materials;
    CollectBoardMaterials(Owner(), materials);
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    const Ref<CharacterModel> model = rendering ? rendering->CharacterModel() : nullptr;
    if (const Ref<SceneObject> mount = model ? model->GetHoverboardSceneObject() : nullptr) {
        CollectBoardMaterials(*mount, materials);
    }
    // Guards both the division by `colorNumber` and the read of the first material, whose offset
    // stands for the current colour of the whole list.
    if (materials.empty() || colorNumber <= 0) {
        return;
    }
    const int drawn = SharedRandom().Between(0, colorNumber);
    const float offset = NextOffset(colorNumber, drawn, materials.front()->TextureOffset().x);
    SetBoardColour(materials, offset);
}

}  // namespace zemlin
