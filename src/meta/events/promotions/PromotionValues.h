#pragma once

#include <string>

#include "data/catalogues/PurchaseData.h"

namespace zemlin {

/// What the analytics event of a promotion's purchase says, by how the promoted item is paid for.
inline std::string PromotionPurchaseValue(PurchaseData::UnlockType unlockType, bool succeeded) {
    switch (unlockType) {
        case PurchaseData::UnlockType::Coins:
            return succeeded ? "bought using coins" : "not enough coins";
        case PurchaseData::UnlockType::Keys:
            return succeeded ? "bought using keys" : "not enough keys";
        default:
            return "";
    }
}

}  // namespace zemlin
