#pragma once

#include <string>

namespace zemlin {

/// What the not-enough-currency popup is asked to say. Its texts are already in the player's language.
struct NotEnoughCurrencyPopupData {
    std::string popupTitle;
    std::string popupDescription;
    bool canMakePurchase = false;  ///< Whether it shows its offer area rather than a notice.
    bool isCoinsPack = false;      ///< Coins are missing; otherwise keys.
    int currencyMissing = 0;       ///< Falls when a video pays coins while the popup is open.
};

}  // namespace zemlin
