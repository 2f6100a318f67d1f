/*
 * Maps a reward to a sprite name through two constant tables: power-ups are looked up by upgrade
 * type first, and whatever finds no match there goes on to the table by reward type.
 */
#include "ui/helpers/RewardToIcon.h"

#include <string>

#include "engine/reflect/Enum.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

// The returned views point at string literals, so they stay valid for the whole program.
constexpr std::string_view FALLBACK_SPRITE = "btn_close";

constexpr struct {
    CelebrationRewardType type;
    std::string_view sprite;
} REWARD_SPRITES[] = {
    {CelebrationRewardType::coins, "icon_coin_large"},
    {CelebrationRewardType::keys, "icon_key"},
    {CelebrationRewardType::powerup, FALLBACK_SPRITE},
};

constexpr RewardToIcon::IconData POWERUP_ICONS[] = {
    {UpgradeType::headstart2000, "icon_upgrades_headstart2000"},
    {UpgradeType::hoverboard, "icon_hoverboard_single_tiny"},
    {UpgradeType::scorebooster, "icon_score_multiplier"},
};

}  // namespace

std::span<const RewardToIcon::IconData> RewardToIcon::Icons() {
    return POWERUP_ICONS;
}

std::string_view RewardToIcon::GetSpriteNameFromType(CelebrationRewardType rewardType, UpgradeType upgradeType) {
    if (rewardType == CelebrationRewardType::powerup) {
        if (upgradeType == UpgradeType::_notset) {
            QuexDebug::LogError("Upgrade type not set for reward type: " + EnumName(rewardType));
        }
        // A power-up with hoverboard returns "icon_hoverboard_single_tiny" here. One that is unset
        // or not listed falls through to the next loop, whose powerup row gives "btn_close".
        for (const IconData& icon : POWERUP_ICONS) {
            if (icon.UpgradeType == upgradeType) {
                return icon.SpriteName;
            }
        }
    }
    for (const auto& [type, sprite] : REWARD_SPRITES) {
        if (type == rewardType) {
            return sprite;
        }
    }
    return FALLBACK_SPRITE;
}

}  // namespace zemlin
