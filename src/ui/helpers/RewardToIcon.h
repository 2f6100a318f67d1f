#pragma once

#include <span>
#include <string_view>

#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/UpgradeType.h"

namespace zemlin {

/// The sprite that stands for a reward on buttons and in celebrations.
class RewardToIcon {
public:
    struct IconData {
        UpgradeType UpgradeType = UpgradeType::_notset;
        std::string_view SpriteName;
    };

    /// The upgrade type only matters for power-ups. Anything unknown gets the close cross.
    static std::string_view GetSpriteNameFromType(CelebrationRewardType rewardType, UpgradeType upgradeType);

    static std::span<const IconData> Icons();
};

}  // namespace zemlin
