/*
 * Fills, fires and prints the data of one popup item button. The button's owner sets the item and
 * the callbacks, a press hands the payload itself to the callback, and the debug text includes the
 * multiplied amount as well as the stored one.
 */
#include "meta/rewards/WelcomeBackRewardItemPayload.h"

#include "engine/reflect/Enum.h"
#include "engine/runtime/text/Format.h"

namespace zemlin {

// Replaces only the item: the multiplier, the flags and both callbacks stay. With a multiplier of
// 2, a new amount of 1000 is shown as 2000.
void WelcomeBackRewardItemPayload::UpdateItemValues(const WelcomeBackRewardItem& item) {
    itemAmount = item.amount;
    itemType = item.itemType;
    upgradeType = item.upgradeType;
}

void WelcomeBackRewardItemPayload::InvokeOnButtonClicked() {
    // A payload without a handler ignores the press.
    if (OnButtonClicked) {
        OnButtonClicked(*this);
    }
}

std::string WelcomeBackRewardItemPayload::DebugToString() const {
    constexpr const char* PROPERTY = "{0}: {1}";
    const std::string parts[] = {
        Format(PROPERTY, "itemAmount", itemAmount),
        Format(PROPERTY, "itemType", itemType),
        Format(PROPERTY, "upgradeType", upgradeType),
        Format(PROPERTY, "requiresWatchingAdForItem", requiresWatchingAdForItem),
        Format(PROPERTY, "isOffer", isOffer),
        Format(PROPERTY, "offerMultiplier", offerMultiplier),
        Format(PROPERTY, "multipliedItemAmount", multipliedItemAmount()),
    };
    std::string text;
    for (const std::string& part : parts) {
        // Only the parts after the first get a space in front.
        text += text.empty() ? part : " " + part;
    }
    return text;
}

}  // namespace zemlin
