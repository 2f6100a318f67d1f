/*
 * Dresses a button's sprite for one kind of prize and switches it off again. The subclass supplies
 * the sprite through iconSprite; Setup picks its picture by prize type, places and scales it, then
 * calls OnSetup so that the subclass can build on the finished sprite. Deactivate hides the sprite
 * and calls the matching hook. The layout values are fields that Describe binds by name.
 */
#include "ads/prizes/PrizeIconSetup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {

namespace {

std::optional<std::string> IconName(VideoAdPrizeType prizeType, bool isOfferScreen) {
    using Setup = PrizeIconSetup;
    switch (prizeType) {
        case VideoAdPrizeType::SuperMysteryBox:
            return Setup::ICON_NAME_SUPER_MYSTERY_BOX;
        case VideoAdPrizeType::MysteryBox:
            return Setup::ICON_NAME_MYSTERY_BOX;
        case VideoAdPrizeType::MiniMysteryBox:
            return Setup::ICON_NAME_MINI_MYSTERY_BOX;
        case VideoAdPrizeType::Coins:
            return Setup::ICON_NAME_COINS;
        case VideoAdPrizeType::Keys:
        case VideoAdPrizeType::DailyVideoPrize:
            return isOfferScreen ? Setup::ICON_NAME_KEY_OFFERSCREEN : Setup::ICON_NAME_KEY;
        default:
            return std::nullopt;
    }
}

}  // namespace

void PrizeIconSetup::Describe(TypeBuilder<PrizeIconSetup>& type) {
    type.Field("_prizeType", &PrizeIconSetup::_prizeType)
        .Field("_iconPosition", &PrizeIconSetup::_iconPosition)
        .Field("_iconRotation", &PrizeIconSetup::_iconRotation)
        .Field("_iconHeight", &PrizeIconSetup::_iconHeight)
        .Field("_starPosition", &PrizeIconSetup::_starPosition);
}

void PrizeIconSetup::Setup(bool isOfferScreen) {
    const Ref<Sprite> sprite = iconSprite();
    if (!sprite) {
        return;
    }
    sprite->SetEnabled(true);
    if (const std::optional<std::string> name = IconName(_prizeType, isOfferScreen)) {
        sprite->SetSpriteName(*name);
    } else {
        // A type without a picture, such as NotSet, is only logged: the sprite stays enabled with
        // the picture it had and is still placed and sized below.
        QuexDebug::LogError("PrizeIconSetup: Could not associate VideoAdPrizeType with icon name.");
    }
    sprite->Node().SetLocalPosition(_iconPosition);
    sprite->Node().SetLocalEuler(_iconRotation);
    // The lock needs the picture's own ratio, and a height of zero would divide by zero. A padded
    // picture of 120 by 80 locks at 1.5, so the default height of 52 gives a width of 78.
    if (const AtlasSprite* picture = sprite->Picture(); picture && picture->PaddedHeight() > 0) {
        sprite->FreeAspect();
        sprite->SetSize(picture->PaddedWidth(), picture->PaddedHeight());
        sprite->LockAspect(AspectLock::FromHeight,
                           static_cast<float>(picture->PaddedWidth()) / static_cast<float>(picture->PaddedHeight()));
    }
    sprite->SetHeight(_iconHeight);
    // Comes last because a subclass may read the sprite's final width and height.
    OnSetup();
}

void PrizeIconSetup::Deactivate() {
    if (const Ref<Sprite> sprite = iconSprite()) {
        sprite->SetEnabled(false);
        sprite->FreeAspect();
    }
    // Runs even without a sprite, unlike OnSetup.
    OnDeactivate();
}

}  // namespace zemlin
