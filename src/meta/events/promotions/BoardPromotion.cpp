/*
 * Ties a promotion's activity to the ownership of its board, and describes what it stores: the
 * board and three colours.
 */
#include "meta/events/promotions/BoardPromotion.h"

#include "engine/reflect/TypeBuilder.h"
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
    // Once the board is owned this turns false, which ends the promotion even inside its date
    // window.
    return !BoardManager::IsBoardOwned(_boardId);
}

}  // namespace zemlin
