#pragma once

#include <optional>
#include <string>

#include "cloud/CloudSaveState.h"
#include "data/catalogues/MysteryBoxType.h"
#include "data/consumables/SellableConsumable.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Delegate.h"
#include "meta/awards/AwardTierType.h"
#include "ui/slideins/SlideInData.h"

namespace zemlin {

/// How a log-in to the social network went, as its banner tells it.
ENGINE_ENUM(FacebookSlideInState, ConnectFailed = 0, ConnectSucceeded = 1, LoggedOut = 2);

/// A request for a banner, queued through `UIScreenController::QueueSlideIn`.
struct SlideIn {
    SlideInData::SlideInType type = SlideInData::SlideInType::TopRunTimer;
    std::string stringValue;  ///< The main text.
    AwardTierType awardTierType = AwardTierType::None;
    FacebookSlideInState facebookState = FacebookSlideInState::ConnectFailed;
    /// Run by the banner shortly after it started to slide in.
    Callback<> onDidShowCallback;
    int value = 0;
    MysteryBoxType mysteryBoxType = MysteryBoxType::Normal;
    CloudSaveState cloudSaveState = CloudSaveState::Inactive;
    /// The consumable paid for a video.
    std::optional<SellableConsumable> consumableReward;
    std::string iconName;  ///< Of the payout banner; empty for its coin.
};

}  // namespace zemlin
