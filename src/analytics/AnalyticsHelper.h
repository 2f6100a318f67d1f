#pragma once

#include <string>

#include "data/catalogues/IngameShopItemType.h"
#include "foundation/UsingEngine.h"
#include "save/facades/ItemType.h"

namespace zemlin {

/// What the analytics records say of the things that the player holds.
// TODO(analytics): the rest of the helper
class AnalyticsHelper {
public:
    static ItemType ItemTypeForIngameShopItemType(IngameShopItemType type);
    /// How many the player holds of what the deal sells: 0 for boxes, which are opened at once.
    static int GetItemBalanceForIngameShopItem(IngameShopItemType type);
    /// The current mission set, counted from 1, and the sets completed: "5_4".
    static std::string GetQuexAnalyticsMissionSetString();
};

}  // namespace zemlin
