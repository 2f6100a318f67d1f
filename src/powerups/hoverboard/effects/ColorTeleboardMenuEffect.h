#pragma once

#include <vector>

#include "powerups/hoverboard/effects/BatTeleboardMenuEffect.h"

namespace engine {
class Material;
}  // namespace engine

namespace zemlin {

/// The menus' bat teleport that steps the board on to its next colour at every teleport, wrapping after the last.
class ColorTeleboardMenuEffect : public BatTeleboardMenuEffect {
public:
    static void Describe(TypeBuilder<ColorTeleboardMenuEffect>& type);

    void StartTeleboardEffect(float duration, Ref<CharacterModel> characterModel) override;

    int colorNumber = 4;  ///< Colour columns in the board's texture.

protected:
    /// Puts the colours back to the first; the character is shown when the effect is destroyed.
    void WhenDisabled() override;

    std::vector<Ref<Material>> materials;  ///< Those last recoloured.
};

}  // namespace zemlin
