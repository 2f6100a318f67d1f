#include "ads/QuickVideoButtonHelper.h"

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"

namespace zemlin {

ENGINE_REGISTER(QuickVideoButtonHelper);

void QuickVideoButtonHelper::Describe(TypeBuilder<QuickVideoButtonHelper>& type) {
    type.Base<Component>()
        .Field("_coinIcon", &QuickVideoButtonHelper::_coinIcon)
        .Field("_keyIcon", &QuickVideoButtonHelper::_keyIcon)
        .Field("_flashOverlay", &QuickVideoButtonHelper::_flashOverlay)
        .Handler("Clicked", &QuickVideoButtonHelper::Clicked);
}

void QuickVideoButtonHelper::SetPrize(const VideoAdPrize& prize) {
    _prize = prize;
    const bool keys = prize.type == CelebrationRewardType::keys;
    if (_coinIcon) {
        _coinIcon->Owner().SetActive(!keys);
    }
    if (_keyIcon) {
        _keyIcon->Owner().SetActive(keys);
    }
    AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::HOME_VIDEOS, true);
}

void QuickVideoButtonHelper::PlayAnimation() {
    // TODO(ads): the button's idle wobble
}

void QuickVideoButtonHelper::FlashOverlay() {
    if (_flashOverlay) {
        _flashOverlay->Owner().SetActive(true);
    }
}

void QuickVideoButtonHelper::DisableFlashOverlay() {
    if (_flashOverlay) {
        _flashOverlay->Owner().SetActive(false);
    }
}

void QuickVideoButtonHelper::Clicked() {
    if (!AdSystemManager::IsCached(AdLocations::HOME_VIDEOS)) {
        return;
    }
    onVideoStarted.Raise();
    // TODO(ads): pay the prize through the video prize manager on payout
    AdSystemManager::Show(AdLocations::HOME_VIDEOS, {});
}

}  // namespace zemlin
