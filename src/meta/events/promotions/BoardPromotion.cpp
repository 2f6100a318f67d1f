#include "meta/events/promotions/BoardPromotion.h"

#include "data/catalogues/Boards.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/events/promotions/PromotionValues.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

ENGINE_REGISTER(BoardPromotion);

void BoardPromotion::Describe(TypeBuilder<BoardPromotion>& type) {
    type.Namespace("Quex.Zemlin.Promotion")
        .Base<PromotionDefinition>()
        .Field("_boardId", &BoardPromotion::_boardId)
        .Field("_backgroundColor", &BoardPromotion::_backgroundColor)
        .Field("_flashColor", &BoardPromotion::_flashColor)
        .Field("_beamColor", &BoardPromotion::_beamColor);
}

bool BoardPromotion::IsActiveCheck() const {
    return !BoardManager::IsBoardOwned(_boardId);
}

std::string BoardPromotion::TitleId() const {
    return Boards::boardData().at(_boardId).name;
}

std::string BoardPromotion::SubtitleId() const {
    return Boards::boardData().at(_boardId).limitedDescription;
}

DateTime BoardPromotion::StartTime() const {
    return Boards::boardData().at(_boardId).defaultStartDate;
}

DateTime BoardPromotion::ExpireTime() const {
    return Boards::boardData().at(_boardId).defaultExpirationTime;
}

std::string BoardPromotion::GetPurchaseSuccessFlurryEventValue() const {
    return PromotionPurchaseValue(Boards::boardData().at(_boardId).unlockType, true);
}

std::string BoardPromotion::GetPurchaseFailureFlurryEventValue() const {
    return PromotionPurchaseValue(Boards::boardData().at(_boardId).unlockType, false);
}

bool BoardPromotion::ShouldTrackPopupCloseFlurryEvent() const {
    return !BoardManager::IsBoardOwned(_boardId);
}

}  // namespace zemlin
