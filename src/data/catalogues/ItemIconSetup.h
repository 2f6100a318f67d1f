#pragma once

#include <string>

#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/math/Vectors.h"
#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace zemlin {

/// How the welcome-back reward list shows the icon of one reward: coins, keys or a power-up.
class ItemIconSetup {
public:
    static constexpr char ICON_NAME_COINS[] = "icon_coin_large";
    static constexpr char ICON_NAME_KEYS[] = "icon_key";
    static constexpr char ICON_NAME_HOVERBOARD[] = "icon_hoverboard";
    static constexpr char ICON_NAME_SCOREBOOSTER[] = "icon_upgrade_score_booster";
    static constexpr char ICON_NAME_HEADSTART[] = "icon_upgrades_headstart2000_large";

    static void Describe(TypeBuilder<ItemIconSetup>& type);

    CelebrationRewardType itemType() const { return _itemType; }
    UpgradeType upgradeType() const { return _upgradeType; }

    /// Empty for a kind or a power-up that has no icon here.
    std::string GetIconSpriteName() const;
    static std::string GetPrizeIconSpriteNameForPowerUp(UpgradeType type);

    /// Gives the sprite this icon, placed and sized as set up.
    void Activate(Sprite& sprite) const;
    static void MakeSpritePixelPerfect(Sprite& sprite);

private:
    CelebrationRewardType _itemType = CelebrationRewardType::coins;
    UpgradeType _upgradeType = UpgradeType::_notset;  ///< Of a power-up.
    int _iconHeight = 0;                              ///< Interface units; the width follows the picture.
    float _iconYPosition = 0;
    Vec3 _iconRotation{};  ///< Degrees.
};

}  // namespace zemlin
