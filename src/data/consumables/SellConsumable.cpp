/*
 * Reads whether selling during a run is switched on, and puts an offer up as a popup; Sell itself
 * doesn't check the switch.
 */
#include "data/consumables/SellConsumable.h"

#include "data/settings/OnlineSettings.h"
#include "ui/Navigation.h"

namespace zemlin {

bool SellConsumable::allowSellConsumablesDuringRun() {
    return Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_SELL_CONSUMABLES_DURING_RUN_KEY,
                                                     ONLINESETTINGS_SELL_CONSUMABLES_DURING_RUN_DEFAULT);
}

void SellConsumable::Sell(const SellableConsumable& consumable) {
    // Set before the popup is queued, so that the popup finds this offer and not the last one.
    _activeConsumable = consumable;
    Navigation::QueuePopup(POPUP_NAME);
}

}  // namespace zemlin
