/*
 * Chooses the icon for a reward and fits a sprite to it. The reward kind decides the name first,
 * and only a power-up goes on to its upgrade type. `Activate` then applies that name, the
 * placement and the size to a sprite it doesn't own, and keeps nothing itself.
 */
#include "data/catalogues/ItemIconSetup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"

namespace zemlin {

ENGINE_REGISTER(ItemIconSetup);

void ItemIconSetup::Describe(TypeBuilder<ItemIconSetup>& type) {
    type.Field("_itemType", &ItemIconSetup::_itemType)
        .Field("_upgradeType", &ItemIconSetup::_upgradeType)
        .Field("_iconHeight", &ItemIconSetup::_iconHeight)
        .Field("_iconYPosition", &ItemIconSetup::_iconYPosition)
        .Field("_iconRotation", &ItemIconSetup::_iconRotation);
}

std::string ItemIconSetup::GetIconSpriteName() const {
    switch (_itemType) {
        case CelebrationRewardType::coins:
            return ICON_NAME_COINS;
        case CelebrationRewardType::keys:
            return ICON_NAME_KEYS;
        // `_upgradeType` counts only here; for coins and keys its value is ignored.
        case CelebrationRewardType::powerup:
            return GetPrizeIconSpriteNameForPowerUp(_upgradeType);
        default:
            return "";
    }
}

std::string ItemIconSetup::GetPrizeIconSpriteNameForPowerUp(UpgradeType type) {
    switch (type) {
        case UpgradeType::hoverboard:
            return ICON_NAME_HOVERBOARD;
        case UpgradeType::scorebooster:
            return ICON_NAME_SCOREBOOSTER;
        case UpgradeType::headstart2000:
            return ICON_NAME_HEADSTART;
        default:
            return "";
    }
}

// The name has to be set before the size, because the proportions are read from the picture that
// the sprite shows by then.
void ItemIconSetup::Activate(Sprite& sprite) const {
    sprite.SetSpriteName(GetIconSpriteName());
    Transform& node = sprite.Node();
    // Only the height on screen is replaced; x and z stay as the sprite's own layout has them.
    const Vec3 position = node.LocalPosition();
    node.SetLocalPosition({position.x, _iconYPosition, position.z});
    node.SetLocalEuler(_iconRotation);
    MakeSpritePixelPerfect(sprite);
    // The width now follows the height set next: a picture of 120 by 60 with an `_iconHeight` of
    // 30 ends up 60 wide.
    sprite.LockAspect(AspectLock::FromHeight, sprite.AspectRatio());
    sprite.SetHeight(_iconHeight);
}

void ItemIconSetup::MakeSpritePixelPerfect(Sprite& sprite) {
    // A lock left by an earlier `Activate` could otherwise hold the new picture to the old one's
    // proportions.
    sprite.FreeAspect();
    sprite.UseNaturalSize();
}

}  // namespace zemlin
