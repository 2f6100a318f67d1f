/*
 * Registers the click handler by name, so that it can be bound without the caller knowing this
 * class, and queues the popup through Navigation instead of building it here.
 */
#include "ui/menus/boards/BoardPromotionButtonHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {

ENGINE_REGISTER(BoardPromotionButtonHelper);

void BoardPromotionButtonHelper::Describe(TypeBuilder<BoardPromotionButtonHelper>& type) {
    type.Base<Component>().Handler("BoardPromotionButtonClicked",
                                   &BoardPromotionButtonHelper::BoardPromotionButtonClicked);
}

void BoardPromotionButtonHelper::BoardPromotionButtonClicked() {
    Navigation::QueuePopup(UIScreens::BOARD_PROMOTION_POPUP);
}

}  // namespace zemlin
