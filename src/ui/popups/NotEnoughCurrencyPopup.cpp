#include "ui/popups/NotEnoughCurrencyPopup.h"

#include "data/texts/Strings.h"
#include "engine/runtime/text/Format.h"
#include "save/facades/InventorySave.h"
#include "ui/UIScreenController.h"

namespace zemlin {

void NotEnoughCurrencyPopup::RequestPopup(int price, ItemType currency) {
    const Ref<UIScreenController> controller = UIScreenController::Instance();
    if (!controller) {
        return;
    }
    const bool isCoins = currency == ItemType::Coins;
    const int missing = price - (isCoins ? InventorySave::coins() : InventorySave::keys());
    popupData = NotEnoughCurrencyPopupData{
        .popupTitle = Strings::Get(isCoins ? "NOT_ENOUGH_COINS" : "NOT_ENOUGH_KEYS"),
        .popupDescription =
            Format(Strings::Get(isCoins ? "NOT_ENOUGH_COINS_POPUP_ADD_ON_COINS" : "NOT_ENOUGH_COINS_POPUP_ADD_ON_KEYS"),
                   missing),
        .isCoinsPack = isCoins,
        .currencyMissing = missing,
    };
    controller->PushPopup(POPUP_NAME);
}

}  // namespace zemlin
