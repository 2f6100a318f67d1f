/*
 * Writes the titles of the store's footer by key whenever the component is enabled. SetFooterTitle
 * does the lookup and passes over unbound labels.
 */
#include "ui/menus/footers/ShopFooter.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/menus/footers/FooterTitles.h"

namespace zemlin {

ENGINE_REGISTER(ShopFooter);

void ShopFooter::Describe(TypeBuilder<ShopFooter>& type) {
    type.Base<Component>()
        .Field("menuButtonLabel", &ShopFooter::menuButtonLabel)
        .Field("boostsButtonLabel", &ShopFooter::boostsButtonLabel)
        .Field("earnCoinsButtonLabel", &ShopFooter::earnCoinsButtonLabel)
        .Field("storeButtonLabel", &ShopFooter::storeButtonLabel)
        .Field("storeCoolDealSingleLineLabel", &ShopFooter::storeCoolDealSingleLineLabel);
}

// The texts are fetched anew at each enabling; a title changed elsewhere in the meantime is
// overwritten with the one for its key.
void ShopFooter::WhenEnabled() {
    SetFooterTitle(menuButtonLabel, "FOOTER_MENU_BUTTON_TITLE");
    SetFooterTitle(boostsButtonLabel, "FOOTER_BOOSTS_BUTTON_TITLE");
    SetFooterTitle(earnCoinsButtonLabel, "EARN_COINS_BUTTON_LABEL");
    SetFooterTitle(storeButtonLabel, "STORE_TITLE");
    SetFooterTitle(storeCoolDealSingleLineLabel, "COOL_DEAL_SINGLE_LINE");
}

}  // namespace zemlin
