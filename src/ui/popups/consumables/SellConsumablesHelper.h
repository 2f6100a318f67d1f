#pragma once

#include <optional>
#include <string>

#include "data/consumables/SellableConsumable.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"
#include "foundation/UsingEngine.h"
#include "save/facades/ItemType.h"

namespace zemlin {

struct AdLocationInfo;

/// The selling of one consumable, apart from the popup that shows it: the purchase for coins, the video that gives a
/// few, and the count of what a run bought. In a run it sells what the run offered; in the menus always hoverboards.
/// Every operation takes whether the popup is in a run.
class SellConsumablesHelper : public Object {
public:
    /// After a video paid out: the kind of item (`Hoverboards`, `Headstarts` or `Scoreboosters`) and how many.
    static inline constinit Event<ItemType, int> OnRewardWithVideo;

    /// How many of a consumable one video gives: its online setting, or the default beside its key; 0 for a consumable
    /// that videos do not give.
    static int VideoRewardAmountFor(UpgradeType upgradeType);
    /// The video cooldown's id; empty for a consumable that has none.
    static std::string CooldownIdFor(UpgradeType upgradeType);

    std::optional<SellableConsumable> GetConsumableReward(bool isInRun) const;
    UpgradeType GetConsumableUpgradeType(bool isInRun) const;
    const AdLocationInfo* GetAdLocationInfo(bool isInRun) const;
    std::string GetVideoIdForConsumable(bool isInRun) const;
    bool IsConsumableVideoLocationAvailable(bool isInRun) const;
    bool IsConsumableVideoCached(bool isInRun) const;
    int GetConsumableRewardForVideo(bool isInRun) const;

    /// Buys one for coins. A second call while one is under way is ignored.
    void MakePurchase(bool isInRun, Callback<> onSuccess, Callback<> onFailure);
    /// Shows the consumable's video; when it was watched to its end, pays and then runs `onFinished`.
    void ShowVideoForConsumable(bool isInRun, Callback<> onFinished);
    void DidShowConsumablesPopup(bool isInRun);
    void DidHideConsumablesPopup(bool isInRun);
    /// Sends what a run bought, with the revives of the run.
    void LogPurchases(bool isInRun) const;

    int purchaseCount() const { return _purchaseCount; }

private:
    void OnPurchaseSucceeded();
    void OnPurchaseFailed();
    void OnVideoWatched();

    int _purchaseCount = 0;
    bool _purchaseInProgress = false;
    bool _lastPurchaseInRun = false;
    bool _videoInRun = false;
    Callback<> _onPurchaseSuccess;
    Callback<> _onPurchaseFailure;
    Callback<> _onVideoFinished;
};

}  // namespace zemlin
