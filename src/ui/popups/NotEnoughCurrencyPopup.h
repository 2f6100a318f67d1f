#pragma once

#include <optional>

#include "save/facades/ItemType.h"
#include "ui/popups/NotEnoughCurrencyPopupData.h"

namespace zemlin {

/// Tells the player how many coins or keys a purchase lacks. Closing it without them also ends a revive that was
/// waiting for keys.
// TODO(popups): derive from UIPopup, show the request, offer the coins video and answer the buttons
class NotEnoughCurrencyPopup {
public:
    static constexpr char POPUP_NAME[] = "NotEnoughCurrencyPopup";

    /// Asks for the popup, in front of the one that is shown, for what `price` lacks of the balance of `currency`
    /// (`ItemType::Coins` or `ItemType::Keys`). Does nothing without a screen controller.
    static void RequestPopup(int price, ItemType currency);

    /// The pending or shown request; none once the popup has closed.
    static inline constinit std::optional<NotEnoughCurrencyPopupData> popupData;
};

}  // namespace zemlin
