/*
 * Fills a popup template from the promotion that is current at loading. Init does all of it once:
 * it hands the entries to the three board views, then makes the countdown, sets the titles and
 * sticker, starts the countdown and labels the store button. The views draw themselves from their
 * entries, and the functions shared by the promotion popups do the rest. Describe binds the two
 * click handlers by name, and both end in closing the popup.
 */
#include "ui/popups/promotions/MultiBoardPromotionPopup.h"

#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "meta/events/promotions/MultiBoardPromotion.h"
#include "meta/events/promotions/PromotionManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/Layout.h"
#include "ui/popups/promotions/MultiboardPromotionEntryView.h"
#include "ui/popups/promotions/PromotionPopupParts.h"
#include "ui/timers/TimerHelper.h"

namespace zemlin {

ENGINE_REGISTER(MultiBoardPromotionPopup);

void MultiBoardPromotionPopup::Describe(TypeBuilder<MultiBoardPromotionPopup>& type) {
    type.Base<UIPopup>()
        .Field("_labelTitle", &MultiBoardPromotionPopup::_labelTitle)
        .Field("_labelSubtitle", &MultiBoardPromotionPopup::_labelSubtitle)
        .Field("_imageSticker", &MultiBoardPromotionPopup::_imageSticker)
        .Field("_timerPrefab", &MultiBoardPromotionPopup::_timerPrefab)
        .Field("_timerContainer", &MultiBoardPromotionPopup::_timerContainer)
        .Field("_timerLayout", &MultiBoardPromotionPopup::_timerLayout)
        .Field("_labelGotoShop", &MultiBoardPromotionPopup::_labelGotoShop)
        .Field("_leftEntryView", &MultiBoardPromotionPopup::_leftEntryView)
        .Field("_centerEntryView", &MultiBoardPromotionPopup::_centerEntryView)
        .Field("_rightEntryView", &MultiBoardPromotionPopup::_rightEntryView)
        .Handler("OnCloseClicked", &MultiBoardPromotionPopup::OnCloseClicked)
        .Handler("OnGoToShop", &MultiBoardPromotionPopup::OnGoToShop);
}

void MultiBoardPromotionPopup::Init() {
    // The lookup writes its result to _promotion. On failure the return comes before anything
    // reads that reference, so the labels and views keep what the template gave them.
    if (!PromotionManager::Instance().TryGetCurrentPromotion(_promotion)) {
        QuexDebug::LogError("Current Promotion is not a multi board promotion.");
        return;
    }
    const auto entries = _promotion->AllEntries();
    const Ref<MultiboardPromotionEntryView> views[] = {_leftEntryView, _centerEntryView, _rightEntryView};
    // Entry 0 goes to the left view, 1 to the centre and 2 to the right. The bound comes from the
    // entries while the array has three slots, so there must be no more than three entries. A
    // missing view is skipped without shifting the others.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (views[index]) {
            views[index]->Init(*entries[index]);
        }
    }
    _timer = CreatePromotionTimer(_timerPrefab, _timerContainer, _promotion->TimerTextColor(),
                                  _promotion->TimerBgColor(), HorizontalAlignment::Center);
    ShowPromotionTitles(_labelTitle, _labelSubtitle, *_promotion);
    // With false the sticker takes the picture alone and keeps the template's position and size.
    ShowPromotionSticker(_imageSticker, *_promotion, false);
    StartPromotionTimer(_timer, *_promotion, _timerLayout);
    SetText(_labelGotoShop, Strings::Get("POPUP_PROMOTION_GOTO_SHOP"));
}

void MultiBoardPromotionPopup::OnCloseClicked() {
    ClosePopup();
}

void MultiBoardPromotionPopup::OnGoToShop() {
    Navigation::PushScreen(UIScreens::STORE_SCREEN);
    ClosePopup();
}

}  // namespace zemlin
