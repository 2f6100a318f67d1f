#include "meta/events/promotions/CharacterPromotion.h"

#include "data/catalogues/Characters.h"
#include "engine/animation/MotionClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/events/promotions/PromotionValues.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

ENGINE_REGISTER(CharacterPromotion);

void CharacterPromotion::Describe(TypeBuilder<CharacterPromotion>& type) {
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
    return ParseEnum<zemlin::CharacterId>(_characterIdStr);
}

bool CharacterPromotion::IsActiveCheck() const {
    return !CharacterManager::IsCharacterOwned(CharacterId());
}

std::string CharacterPromotion::TitleId() const {
    return Characters::characterData().at(CharacterId()).name;
}

std::string CharacterPromotion::SubtitleId() const {
    return Characters::characterData().at(CharacterId()).characterLimitedDescription;
}

DateTime CharacterPromotion::StartTime() const {
    return Characters::characterData().at(CharacterId()).defaultStartDate;
}

DateTime CharacterPromotion::ExpireTime() const {
    return Characters::characterData().at(CharacterId()).defaultExpirationDate;
}

std::string CharacterPromotion::GetPurchaseSuccessFlurryEventValue() const {
    return PromotionPurchaseValue(Characters::characterData().at(CharacterId()).unlockType, true);
}

std::string CharacterPromotion::GetPurchaseFailureFlurryEventValue() const {
    return PromotionPurchaseValue(Characters::characterData().at(CharacterId()).unlockType, false);
}

bool CharacterPromotion::ShouldTrackPopupCloseFlurryEvent() const {
    return !CharacterManager::IsCharacterOwned(CharacterId());
}

}  // namespace zemlin
