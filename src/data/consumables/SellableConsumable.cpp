/*
 * Builds the three offers together on first access and hands out references to them. Each price
 * comes from the upgrade catalogue at that moment and is then kept, so the catalogue must be ready
 * before the first call.
 */
#include "data/consumables/SellableConsumable.h"

#include "data/catalogues/Upgrades.h"
#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

using enum UpgradeType;

// Tier 0 asks for the first price step, whatever tier the player has reached.
SellableConsumable Make(UpgradeType type, const char* spriteName, const char* header, const char* description) {
    return {type, Upgrades::upgrades().at(type).GetPriceToIncreaseTier(0), spriteName, header, description};
}

struct Offers {
    SellableConsumable headstart = Make(headstart2000, "icon_upgrades_headstart2000_large",
                                        "CONSUMABLES_POPUP_HEADER_HEADSTART", "HEADSTART_POPUP_DESCRIPTION_LONG");
    // The enumerator is qualified because the member of the same name hides it here; the same
    // holds for hoverboard below.
    SellableConsumable scorebooster =
        Make(UpgradeType::scorebooster, "icon_score_multiplier", "CONSUMABLES_POPUP_HEADER_SCOREBOOSTER",
             "SCOREBOOSTER_POPUP_DESCRIPTION_LONG");
    SellableConsumable hoverboard = Make(UpgradeType::hoverboard, "icon_upgrades_hoverboard_large",
                                         "CONSUMABLES_POPUP_HEADER_HOVERBOARD", "HOVERBOARD_POPUP_DESCRIPTION_LONG");
};

constinit FirstUse<Offers> offers;

}  // namespace

const SellableConsumable& SellableConsumable::headstart() {
    return offers->headstart;
}

const SellableConsumable& SellableConsumable::scorebooster() {
    return offers->scorebooster;
}

const SellableConsumable& SellableConsumable::hoverboard() {
    return offers->hoverboard;
}

}  // namespace zemlin
