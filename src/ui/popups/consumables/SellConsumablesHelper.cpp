/*
 * Sells one consumable on the popup's behalf, for coins or for a watched video, and counts what
 * was bought while a run waits. The methods that choose something start from the in-run flag: it
 * gives the consumable, and the table row of that consumable gives the ad location and the reward.
 * Purchases and videos finish in callbacks, so the flag and the caller's callbacks are kept in
 * members until then. In a run, DidShowConsumablesPopup must come before the sales and
 * DidHideConsumablesPopup after them, because the first zeroes the count and the second reports
 * it.
 */
#include "ui/popups/consumables/SellConsumablesHelper.h"

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "analytics/Flurry.h"
#include "data/consumables/SellConsumable.h"
#include "data/settings/OnlineSettings.h"
#include "run/game/Game.h"
#include "save/facades/InventorySave.h"
#include "save/purchase/PurchaseHandler.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/ingame/IngameScreen.h"

namespace zemlin {
namespace {

// What sets one consumable apart from the others here. A consumable without a row gets no video,
// no reward and no cooldown id.
struct ConsumableRow {
    UpgradeType upgradeType;
    const char* cooldownId;
    const AdLocationInfo* runLocation;
    ItemType itemKind;
    int defaultVideoRewardAmount;
    const char* videoRewardAmountOSKey;
};

// The number is what a video pays when the online setting under the key beside it has no value: 3
// hoverboards, but 1 headstart or 1 scorebooster.
const ConsumableRow CONSUMABLES[] = {
    {UpgradeType::hoverboard, "hoverboard", &AdLocations::HOVERBOARD_RUN_VIDEOS, ItemType::Hoverboards, 3,
     "consumable_video_reward_hoverboard"},
    {UpgradeType::headstart2000, "headstart", &AdLocations::HEADSTART_RUN_VIDEOS, ItemType::Headstarts, 1,
     "consumable_video_reward_headstart"},
    {UpgradeType::scorebooster, "score_booster", &AdLocations::SCOREBOOSTER_RUN_VIDEOS, ItemType::Scoreboosters, 1,
     "consumable_video_reward_score_booster"},
};

const ConsumableRow* RowOf(UpgradeType upgradeType) {
    for (const ConsumableRow& row : CONSUMABLES) {
        if (row.upgradeType == upgradeType) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

int SellConsumablesHelper::VideoRewardAmountFor(UpgradeType upgradeType) {
    const ConsumableRow* row = RowOf(upgradeType);
    return row ? Info::OnlineSettings::instance().GetValue(row->videoRewardAmountOSKey, row->defaultVideoRewardAmount)
               : 0;
}

std::string SellConsumablesHelper::CooldownIdFor(UpgradeType upgradeType) {
    const ConsumableRow* row = RowOf(upgradeType);
    return row ? row->cooldownId : "";
}

// Empty in a run that has no active consumable, so callers must test it before they read it.
std::optional<SellableConsumable> SellConsumablesHelper::GetConsumableReward(bool isInRun) const {
    return isInRun ? SellConsumable::activeConsumable() : std::optional(SellableConsumable::hoverboard());
}

UpgradeType SellConsumablesHelper::GetConsumableUpgradeType(bool isInRun) const {
    const std::optional<SellableConsumable> consumable = GetConsumableReward(isInRun);
    return consumable ? consumable->upgradeType : UpgradeType::_notset;
}

// The menus have a location of their own, so a hoverboard video there is not the one in the
// hoverboard row, which serves runs. Null when the run's consumable has no row.
const AdLocationInfo* SellConsumablesHelper::GetAdLocationInfo(bool isInRun) const {
    if (!isInRun) {
        return &AdLocations::HOVERBOARD_POPUP_VIDEOS;
    }
    const ConsumableRow* row = RowOf(GetConsumableUpgradeType(isInRun));
    return row ? row->runLocation : nullptr;
}

std::string SellConsumablesHelper::GetVideoIdForConsumable(bool isInRun) const {
    const AdLocationInfo* location = GetAdLocationInfo(isInRun);
    return location ? location->id : "";
}

bool SellConsumablesHelper::IsConsumableVideoLocationAvailable(bool isInRun) const {
    const std::string id = GetVideoIdForConsumable(isInRun);
    return !id.empty() && AdSystemManager::GetAvailabilityForLocation(id);
}

bool SellConsumablesHelper::IsConsumableVideoCached(bool isInRun) const {
    const AdLocationInfo* location = GetAdLocationInfo(isInRun);
    return location && AdSystemManager::IsCached(*location);
}

int SellConsumablesHelper::GetConsumableRewardForVideo(bool isInRun) const {
    const std::optional<SellableConsumable> consumable = GetConsumableReward(isInRun);
    return consumable ? VideoRewardAmountFor(consumable->upgradeType) : 0;
}

// The flag, the run state and both callbacks are stored before the purchase starts, so they are in
// place even if it answers at once. A call that is ignored also drops its callbacks: neither of
// them will run.
void SellConsumablesHelper::MakePurchase(bool isInRun, Callback<> onSuccess, Callback<> onFailure) {
    if (_purchaseInProgress) {
        return;
    }
    _purchaseInProgress = true;
    _lastPurchaseInRun = isInRun;
    _onPurchaseSuccess = onSuccess;
    _onPurchaseFailure = onFailure;
    PurchaseHandler::Instance().PurchaseUpgrade(GetConsumableUpgradeType(isInRun),
                                                {this, &SellConsumablesHelper::OnPurchaseSucceeded},
                                                {this, &SellConsumablesHelper::OnPurchaseFailed});
}

void SellConsumablesHelper::OnPurchaseSucceeded() {
    if (_lastPurchaseInRun) {
        ++_purchaseCount;
    }
    // Cleared before the callback, so that the callback can start another purchase without being
    // ignored.
    _purchaseInProgress = false;
    if (_onPurchaseSuccess) {
        _onPurchaseSuccess();
    }
}

void SellConsumablesHelper::OnPurchaseFailed() {
    _purchaseInProgress = false;
    if (_onPurchaseFailure) {
        _onPurchaseFailure();
    }
}

// Without a location nothing is shown and `onFinished` never runs.
void SellConsumablesHelper::ShowVideoForConsumable(bool isInRun, Callback<> onFinished) {
    const AdLocationInfo* location = GetAdLocationInfo(isInRun);
    if (!location) {
        return;
    }
    _videoInRun = isInRun;
    _onVideoFinished = onFinished;
    AdSystemManager::Show(*location, {this, &SellConsumablesHelper::OnVideoWatched});
}

// Pays first, so the popup's callback already sees the new amount in the inventory. The type and
// the amount are held in locals, so the event still reports what was paid, whatever the callback
// changes.
void SellConsumablesHelper::OnVideoWatched() {
    ++_purchaseCount;
    const UpgradeType upgradeType = GetConsumableUpgradeType(_videoInRun);
    const int amount = GetConsumableRewardForVideo(_videoInRun);
    InventorySave::IncreaseAmount(upgradeType, amount);
    if (_onVideoFinished) {
        _onVideoFinished();
    }
    if (const ConsumableRow* row = RowOf(upgradeType)) {
        OnRewardWithVideo.Raise(row->itemKind, amount);
    }
}

void SellConsumablesHelper::DidShowConsumablesPopup(bool isInRun) {
    if (!isInRun) {
        return;
    }
    if (const Ref<Game> game = Game::Instance()) {
        game->TriggerPause(true);
    }
    // Through the controller, so that pushing the in-run screen again shows it and starts the count-down.
    Navigation::HideScreen(UIScreens::INGAME_SCREEN);
    // The count starts again with each showing in a run, which also drops videos that were watched
    // in the menus.
    _purchaseCount = 0;
}

void SellConsumablesHelper::DidHideConsumablesPopup(bool isInRun) {
    if (!isInRun) {
        return;
    }
    Navigation::PushScreen(UIScreens::INGAME_SCREEN);
    // The log looks up the active consumable again for its name, so it is written before the sale
    // is completed.
    LogPurchases(isInRun);
    SellConsumable::CompleteSelling(GetConsumableUpgradeType(isInRun), _purchaseCount);
}

void SellConsumablesHelper::LogPurchases(bool isInRun) const {
    const std::optional<SellableConsumable> consumable = GetConsumableReward(isInRun);
    const std::string name = consumable ? EnumName(consumable->upgradeType) : std::string();
    const Ref<IngameScreen> ingame = IngameScreen::instance();
    const int revives = ingame ? ingame->reviveCount() : 0;
    // Names and values are two lists in the same order, split by semicolons: 2 bought and 1 revive
    // are sent as "2;1" under the consumable's name and "Revive".
    Flurry::LogEventWithSeveralParameters(Flurry::EVENT_CONSUMABLES_SOLD_DURING_RUN, name + ";Revive",
                                          std::to_string(_purchaseCount) + ";" + std::to_string(revives));
}

}  // namespace zemlin
