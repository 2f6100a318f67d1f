#pragma once

#include <string>

#include "foundation/time/DateTimeUtils.h"
#include "meta/events/promotions/PromotionDefinition.h"

namespace zemlin {

/// A promotion of several items together, with a title, a description and a window of its own: from the midnight
/// that begins its start day to the one that begins its expiry day. Its purchases report no value, and closing its
/// popup is always reported. Content never names it: each promotion describes `PromotionDefinition` as its base, and
/// these fields among its own.
class MultiItemPromotion : public PromotionDefinition {
public:
    std::string TitleId() const final { return _titleId; }
    std::string SubtitleId() const final { return _subtitleId; }
    DateTime StartTime() const final { return _serializedStartDate.Midnight(); }
    DateTime ExpireTime() const final { return _serializedExpireDate.Midnight(); }
    std::string GetPurchaseSuccessFlurryEventValue() const final { return ""; }
    std::string GetPurchaseFailureFlurryEventValue() const final { return ""; }
    bool ShouldTrackPopupCloseFlurryEvent() const final { return true; }

protected:
    std::string _titleId;
    std::string _subtitleId;
    SerializableDate _serializedStartDate = SerializableDate::DefaultDate();
    SerializableDate _serializedExpireDate = SerializableDate::DefaultDate();
};

}  // namespace zemlin
