/*
 * Dresses one award icon by setting sprites, switching overlays on or off and starting or stopping
 * its effects. `SetupAwardCollectible()` sets the base look, and the other methods adjust the glow
 * and the social lock separately. Each reference is tested before use, so an icon may lack any of
 * its parts.
 */
#include "meta/awards/display/AwardCollectibleHelper.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "meta/awards/display/AwardStarHandler.h"

namespace zemlin {

ENGINE_REGISTER(AwardCollectibleHelper);

void AwardCollectibleHelper::Describe(TypeBuilder<AwardCollectibleHelper>& type) {
    type.Base<Component>()
        .Field("_itemIconSprite", &AwardCollectibleHelper::_itemIconSprite)
        .Field("_completeIcon", &AwardCollectibleHelper::_completeIcon)
        .Field("_glitterOverlay", &AwardCollectibleHelper::_glitterOverlay)
        .Field("_background", &AwardCollectibleHelper::_background)
        .Field("_socialLockOverlay", &AwardCollectibleHelper::_socialLockOverlay)
        .Field("_glowElement", &AwardCollectibleHelper::_glowElement);
}

void AwardCollectibleHelper::SetupAwardCollectible(std::string_view backgroundSprite, std::string_view itemIconSprite,
                                                   bool useGlitter, bool itemCollected, bool animateStars) {
    if (_itemIconSprite) {
        // Clears any rotation left on the icon's node before the new sprite is shown.
        _itemIconSprite->Owner().Node().SetLocalRotation(Quat());
        _itemIconSprite->SetSpriteName(itemIconSprite);
    }
    if (_completeIcon) {
        _completeIcon->SetActive(itemCollected);
    }
    if (_background) {
        _background->SetSpriteName(backgroundSprite);
    }
    // Without a glitter overlay the glow is left untouched as well.
    if (!_glitterOverlay) {
        return;
    }
    _glitterOverlay->SetActive(useGlitter);
    const Ref<AwardStarHandler> stars = _glitterOverlay->Get<AwardStarHandler>();
    if (useGlitter && animateStars) {
        if (stars) {
            // Set before the start, because the star routines end when they find it false.
            stars->animeStars = true;
            stars->ActivateStars();
        }
    } else {
        // Also reached when glitter is wanted without animation: the overlay stays visible,
        // running star routines end after their current wait, and the glow is hidden.
        if (stars) {
            stars->animeStars = false;
        }
        if (_glowElement) {
            _glowElement->SetActive(false);
        }
    }
}

void AwardCollectibleHelper::ActivateCanGlow(bool active) {
    if (!_glowElement) {
        return;
    }
    _glowElement->SetActive(active);
    // The clip is started only once its object is active; switching off just hides the object.
    if (active) {
        if (const Ref<ClipPlayer> glow = _glowElement->Get<ClipPlayer>()) {
            glow->Play(GLOW_LOOP_ANIMATION);
        }
    }
}

void AwardCollectibleHelper::AddSocialLockCanOverlay(bool locked) {
    if (_socialLockOverlay) {
        _socialLockOverlay->SetActive(locked);
    }
}

void AwardCollectibleHelper::ChangeCanColorForSocialLock(bool locked) {
    if (_itemIconSprite) {
        // Unlocking restores plain white, so an icon can be switched either way repeatedly.
        _itemIconSprite->SetColor(locked ? SOCIAL_LOCK_CAN_COLOR.ToColor() : Color::WHITE);
    }
}

}  // namespace zemlin
