#pragma once

#include <string>

#include "meta/awards/AwardTierType.h"
#include "meta/rewards/MysteryBoxType.h"
#include "ui/slideins/SlideInData.h"

namespace zemlin {

/// A request for a banner, queued through `UIScreenController::QueueSlideIn`.
// TODO(ui): the login result, the cloud-save state, the consumable and the shown callback
struct SlideIn {
    SlideInData::SlideInType type = SlideInData::SlideInType::TopRunTimer;
    std::string stringValue;  ///< The main text.
    AwardTierType awardTierType = AwardTierType::None;
    int value = 0;
    MysteryBoxType mysteryBoxType = MysteryBoxType::Normal;
    std::string iconName;  ///< Of the payout banner; empty for its coin.
};

}  // namespace zemlin
