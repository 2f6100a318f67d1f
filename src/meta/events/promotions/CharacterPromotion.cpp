/*
 * Resolves a stored character name to its id and keeps the promotion active until that character
 * is owned.
 */
#include "meta/events/promotions/CharacterPromotion.h"

#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

ENGINE_REGISTER(CharacterPromotion);

void CharacterPromotion::Describe(TypeBuilder<CharacterPromotion>& type) {
    // The base named here skips CatalogueItemPromotion, which has no fields of its own to
    // describe.
    type.Namespace("Quex.Zemlin.Promotion")
        .Base<PromotionDefinition>()
        .Field("_characterIdStr", &CharacterPromotion::_characterIdStr)
        .Field("_characterAnimations", &CharacterPromotion::_characterAnimations)
        .Field("_useSpecialAssets", &CharacterPromotion::_useSpecialAssets)
        .Field("_themeIndex", &CharacterPromotion::_themeIndex)
        .Field("_backgroundColorTop", &CharacterPromotion::_backgroundColorTop)
        .Field("_backgroundColoBottom", &CharacterPromotion::_backgroundColoBottom)
        .Field("_flashColor", &CharacterPromotion::_flashColor)
        .Field("_beamColor", &CharacterPromotion::_beamColor);
}

zemlin::CharacterId CharacterPromotion::CharacterId() const {
    // Parsed again on each call, and both the catalogue entry and the ownership check go through
    // here. A name that matches no character therefore throws from those too, not just from this
    // getter.
    return ParseEnum<zemlin::CharacterId>(_characterIdStr);
}

bool CharacterPromotion::IsActiveCheck() const {
    return !CharacterManager::IsCharacterOwned(CharacterId());
}

}  // namespace zemlin
