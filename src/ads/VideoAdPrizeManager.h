#pragma once

#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "meta/rewards/UnlockItemSource.h"

namespace zemlin {

/// The sequence of prizes that the free-stuff videos pay.
class VideoAdPrizeManager {
public:
    static VideoAdPrizeManager& instance() {
        static constinit VideoAdPrizeManager manager;
        return manager;
    }

    // TODO(ads): pay the current prize and advance to the next
    void GiveReward(UnlockItemSource /*rewardSource*/) {}

    /// No video for keys has been watched today and one would pay keys.
    bool IsVideoForKeysAvailable() const {
        // TODO(ads): also ask whether the prize sequence pays keys for a video
        return false;
    }

    /// In UTC; the smallest date if never.
    DateTime GetLastTimeAVideoForKeysWasSeen() const;
};

}  // namespace zemlin
