/*
 * Keeps a board's bundle on offer until the last of its custom themes is owned, and describes the
 * single field that it stores.
 */
#include "meta/events/promotions/BoardBundlePromotion.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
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
    // A null or empty list makes the bundle inactive, and owning the board itself plays no part.
    const HoverboardThemes::ThemeList* themes = HoverboardThemes::TryGetCustomThemesForBoard(_boardId);
    return themes && std::ranges::any_of(*themes, [this](const HoverboardThemes::HoverboardTheme& theme) {
               return !BoardManager::IsThemeOwned(_boardId, theme.identifier);
           });
}

}  // namespace zemlin
