/*
 * Registers the filler deal's start time, purchase flag, type, token character and index under
 * their stored names.
 */
#include "save/records/StoreEventFillerDealSaveData.h"

#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

void StoreEventFillerDealSaveData::Describe(TypeBuilder<StoreEventFillerDealSaveData>& type) {
    // Sets no namespace, unlike LocalData, which holds this record as its currentStoreFillerDeal
    // field.
    type.Field("currentStoreFillerDealStartTime", &StoreEventFillerDealSaveData::currentStoreFillerDealStartTime)
        .Field("currentStoreFillerDealPurchased", &StoreEventFillerDealSaveData::currentStoreFillerDealPurchased)
        .Field("fillerDealType", &StoreEventFillerDealSaveData::fillerDealType)
        .Field("fillerDealTokenType", &StoreEventFillerDealSaveData::fillerDealTokenType)
        .Field("fillerDealIndex", &StoreEventFillerDealSaveData::fillerDealIndex);
}

}  // namespace zemlin
