#pragma once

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
};

}  // namespace zemlin
