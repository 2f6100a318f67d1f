#pragma once

#include "data/catalogues/CharacterId.h"
#include "data/catalogues/IngameShopItemType.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The deal that fills the store's event area when there is no event.
struct StoreEventFillerDealSaveData {
    static void Describe(TypeBuilder<StoreEventFillerDealSaveData>& type);

    DateTime currentStoreFillerDealStartTime;  ///< A local midnight.
    bool currentStoreFillerDealPurchased = false;
    IngameShopItemType fillerDealType = IngameShopItemType::fillercharactertokens;
    CharacterId fillerDealTokenType = CharacterId::facebookRewardCharacter01;
    int fillerDealIndex = 0;  ///< Into the shop item's prices and payouts.
};

}  // namespace zemlin
