#pragma once

#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The prizes that the free-stuff videos pay.
class VideoAdPrizeManager {
public:
    static VideoAdPrizeManager& instance() {
        static constinit VideoAdPrizeManager manager;
        return manager;
    }

    /// In UTC; the smallest date if never.
    DateTime GetLastTimeAVideoForKeysWasSeen() const;
};

}  // namespace zemlin
