#pragma once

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
};

}  // namespace zemlin
