#pragma once

#include <string>

#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/WelcomeBackRewardItem.h"

namespace zemlin {

class WelcomeBackRewardItemPayload;

using OnItemButtonClicked = Callback<WelcomeBackRewardItemPayload&>;

/// What one item button of the welcome-back popup offers, and what it does when pressed and when it gives the item.
class WelcomeBackRewardItemPayload {
public:
    WelcomeBackRewardItemPayload() = default;
    explicit WelcomeBackRewardItemPayload(const WelcomeBackRewardItem& item) { UpdateItemValues(item); }

    /// Every amount shown or given is this one.
    int multipliedItemAmount() const { return itemAmount * offerMultiplier; }

    void UpdateItemValues(const WelcomeBackRewardItem& item);
    void InvokeOnButtonClicked();
    /// For development: each property as "name: value".
    std::string DebugToString() const;

    int itemAmount = 0;
    CelebrationRewardType itemType = CelebrationRewardType::_notset;
    UpgradeType upgradeType = {};
    bool requiresWatchingAdForItem = false;
    bool isOffer = false;  ///< Shown with the offer sticker.
    int offerMultiplier = 1;
    Callback<> OnItemGiven;
    OnItemButtonClicked OnButtonClicked;
};

}  // namespace zemlin
