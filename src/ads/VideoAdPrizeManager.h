#pragma once

#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/CelebrationRewardType.h"
#include "meta/rewards/UnlockItemSource.h"

namespace zemlin {

/// What the next free video pays.
struct VideoAdPrize {
    CelebrationRewardType type = CelebrationRewardType::coins;
    int amount = 0;
};

/// The sequence of prizes that the free-stuff videos pay.
class VideoAdPrizeManager {
public:
    static VideoAdPrizeManager& instance() {
        static constinit VideoAdPrizeManager manager;
        return manager;
    }

    // TODO(ads): pay the current prize and advance to the next
    void GiveReward(UnlockItemSource /*rewardSource*/) {}

    /// The prize of the next free video.
    VideoAdPrize GetVideoAdPrize() const {
        // TODO(ads): the prize table from the settings
        return {};
    }
    /// No keys video was watched today and a video gives keys at all.
    bool IsVideoForKeysAvailable() const {
        // TODO(ads): the keys per video from the settings
        return false;
    }

    /// In UTC; the smallest date if never.
    DateTime GetLastTimeAVideoForKeysWasSeen() const;
};

}  // namespace zemlin
