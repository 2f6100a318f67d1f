#pragma once

#include <string>

#include "ads/AdLocationInfo.h"
#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/math/Color.h"
#include "engine/runtime/Delegate.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/UnlockItemSource.h"

namespace zemlin {

/// What a watch-video button offers, how it looks and what it does.
struct VideoButtonPayload {
    std::string iconBackgroundName;  ///< Empty is "icon_background_normal".
    std::string iconName;
    Callback<> onVideoWatched;  ///< The payout, once, after a video watched to its end.
    Callback<> onButtonClicked;
    Delegate<bool()> isAvailable;
    Delegate<int()> getRewardAmount;
    std::string title;        ///< A text key.
    std::string description;  ///< A text key; may hold "{0}" for the amount.
    const AdLocationInfo* adLocation = nullptr;
    CelebrationRewardType rewardType = CelebrationRewardType::_notset;  ///< Queued after the video, unless unset.
    UpgradeType upgradeType = {};
    UnlockItemSource unlockItemSource = UnlockItemSource::NotSet;
    Color32 firstColor;
    Color32 firstColorDark;
    Color32 firstHighlightColor;
    Color32 secondColor;
    Color32 secondColorDark;
    Color32 secondHighlightColor;
    Color32 titleColor;
    Color32 descriptionColor;
    std::string flurryName;  ///< Empty sends no fill event.
    bool alwaysOn = false;   ///< Counts as ready until tapped, even with no video loaded.
    bool autoPlayOnFill = false;
};

/// Queues the payload's reward, `amount` of it, for the celebration popup and opens that popup.
void QueueVideoReward(const VideoButtonPayload& payload, int amount);

/// The reward's name in analytics: its power-up's for a power-up, otherwise its kind's.
std::string VideoRewardName(const VideoButtonPayload& payload);

}  // namespace zemlin
