#pragma once

#include <optional>
#include <string_view>

#include "data/consumables/SellableConsumable.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Offers a consumable that the player has run out of during a run. The consumables popup shows the offer and, when it
/// closes, reports what was bought through `CompleteSelling`. Main thread only.
class SellConsumable {
public:
    static constexpr std::string_view ONLINESETTINGS_SELL_CONSUMABLES_DURING_RUN_KEY = "consumables_sell_during_run";
    static constexpr bool ONLINESETTINGS_SELL_CONSUMABLES_DURING_RUN_DEFAULT = true;
    static constexpr char POPUP_NAME[] = "ConsumablesPopup";

    /// When an offer ends: the consumable, and how many were bought, which may be none.
    static inline constinit Event<UpgradeType, int /*amountPurchased*/> completed;

    static bool allowSellConsumablesDuringRun();

    /// None until the first offer; then the last one, also after it has ended.
    static const std::optional<SellableConsumable>& activeConsumable() { return _activeConsumable; }
    static void SetActiveConsumable(std::optional<SellableConsumable> consumable) {
        _activeConsumable = std::move(consumable);
    }

    static void Sell(const SellableConsumable& consumable);
    static void CompleteSelling(UpgradeType upgradeType, int amountPurchased) {
        completed.Raise(upgradeType, amountPurchased);
    }

private:
    static inline constinit std::optional<SellableConsumable> _activeConsumable;
};

}  // namespace zemlin
