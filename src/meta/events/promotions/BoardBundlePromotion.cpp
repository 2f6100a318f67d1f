#include "meta/events/promotions/BoardBundlePromotion.h"

#include <algorithm>

#include "data/catalogues/Boards.h"
#include "engine/reflect/TypeBuilder.h"
#include "meta/events/promotions/PromotionValues.h"
#include "powerups/hoverboard/HoverboardThemes.h"
#include "save/ownership/BoardManager.h"

namespace zemlin {

ENGINE_REGISTER(BoardBundlePromotion);

void BoardBundlePromotion::Describe(TypeBuilder<BoardBundlePromotion>& type) {
    type.Namespace("Quex.Zemlin.Promotion")
        .Base<PromotionDefinition>()
        .Field("_boardId", &BoardBundlePromotion::_boardId);
}

bool BoardBundlePromotion::IsActiveCheck() const {
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(_boardId);
    return themes && std::ranges::any_of(*themes, [this](const HoverboardThemes::HoverboardTheme& theme) {
               return !BoardManager::IsThemeOwned(_boardId, theme.identifier);
           });
}

std::string BoardBundlePromotion::TitleId() const {
    return Boards::boardData().at(_boardId).name;
}

std::string BoardBundlePromotion::SubtitleId() const {
    return Boards::boardData().at(_boardId).limitedDescription;
}

DateTime BoardBundlePromotion::StartTime() const {
    return Boards::boardData().at(_boardId).defaultStartDate;
}

DateTime BoardBundlePromotion::ExpireTime() const {
    return Boards::boardData().at(_boardId).defaultExpirationTime;
}

std::string BoardBundlePromotion::GetPurchaseSuccessFlurryEventValue() const {
    return PromotionPurchaseValue(Boards::boardData().at(_boardId).unlockType, true);
}

std::string BoardBundlePromotion::GetPurchaseFailureFlurryEventValue() const {
    return PromotionPurchaseValue(Boards::boardData().at(_boardId).unlockType, false);
}

bool BoardBundlePromotion::ShouldTrackPopupCloseFlurryEvent() const {
    return IsActiveCheck();
}

}  // namespace zemlin
