#include "ui/menus/boards/BoardPromotionButtonHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/UIScreenController.h"
#include "ui/UIScreens.h"

namespace zemlin {

ENGINE_REGISTER(BoardPromotionButtonHelper);

void BoardPromotionButtonHelper::Describe(TypeBuilder<BoardPromotionButtonHelper>& type) {
    type.Base<Component>().Handler("BoardPromotionButtonClicked",
                                   &BoardPromotionButtonHelper::BoardPromotionButtonClicked);
}

void BoardPromotionButtonHelper::BoardPromotionButtonClicked() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->QueuePopup(UIScreens::BOARD_PROMOTION_POPUP);
    }
}

}  // namespace zemlin
