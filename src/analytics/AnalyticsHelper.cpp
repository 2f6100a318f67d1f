#include "analytics/AnalyticsHelper.h"

#include "engine/runtime/text/Format.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/ownership/CharacterManager.h"

namespace zemlin {

ItemType AnalyticsHelper::ItemTypeForIngameShopItemType(IngameShopItemType type) {
    return type == IngameShopItemType::fillercharactertokens ? ItemType::CharacterToken : ItemType::Gachabox;
}

int AnalyticsHelper::GetItemBalanceForIngameShopItem(IngameShopItemType type) {
    if (type != IngameShopItemType::fillercharactertokens) {
        return 0;
    }
    return CharacterManager::GetCollectedTokens(UserSave::currentStoreFillerDeal().fillerDealTokenType);
}

std::string AnalyticsHelper::GetQuexAnalyticsMissionSetString() {
    return Format("{0}_{1}", PlayerSave::currentMissionSet() + 1, PlayerSave::missionSetCompletedCount());
}

}  // namespace zemlin
