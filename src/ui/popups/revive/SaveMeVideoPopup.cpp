/*
 * Offers a video for a revive and turns every way that video can end into the next step of the
 * flow. Init fills the button's payload, and Show subscribes to the ad and overlay events, then
 * either starts a cached video at once or leaves the button to wait for one. A watched video, a
 * failed one and an overlay closed by hand all meet in OnVideoWatched, which reports to
 * SaveMeManager. A dismissed video goes back to the revive offer instead. Hide must undo the
 * subscriptions that Show makes.
 */
#include "ui/popups/revive/SaveMeVideoPopup.h"

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "meta/events/SaveMeManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/popups/RewardForVideoButton.h"

namespace zemlin {

ENGINE_REGISTER(SaveMeVideoPopup);

void SaveMeVideoPopup::Describe(TypeBuilder<SaveMeVideoPopup>& type) {
    type.Base<UIPopup>()
        .Field("_title", &SaveMeVideoPopup::_title)
        .Field("_videoButton", &SaveMeVideoPopup::_videoButton)
        .Handler("OnCloseClicked", &SaveMeVideoPopup::OnCloseClicked);
}

void SaveMeVideoPopup::Init() {
    if (_title) {
        _title->SetText(Strings::Get("SAVE_ME_VIDEO_POPUP_TITLE"));
    }
    if (!_videoButton) {
        return;
    }
    const Ref<ColorData> colors = ColorData::instance();
    VideoButtonPayload payload;
    payload.title = "FREE_WITH_EXCLAMATION";
    payload.isAvailable = {this, [] { return true; }};
    payload.onVideoWatched = {this, &SaveMeVideoPopup::OnVideoWatched};
    payload.adLocation = &AdLocations::REVIVAL_VIDEOS;
    payload.autoPlayOnFill = true;
    payload.firstColor = payload.secondColor = Color32::From(colors->grass);
    payload.firstColorDark = payload.secondColorDark = Color32::From(colors->avocado);
    payload.firstHighlightColor = payload.secondHighlightColor = Color32::From(colors->lime);
    payload.titleColor = payload.descriptionColor = Color32::From(colors->white);
    _videoButton->Init(payload);
}

void SaveMeVideoPopup::Show() {
    // Cleared on each showing, so the flag is true afterwards only if the cached branch below
    // raises it again.
    SaveMeManager::SetVideoIsPlaying(false);
    // The handlers are added before the cache check, so a failure or dismissal raised during the
    // Show call below already finds them.
    AdSystemManager::onFailedToShowVideo.Add(this, &SaveMeVideoPopup::OnFailedToShowVideo);
    AdSystemManager::onDismissedVideo.Add(this, &SaveMeVideoPopup::OnDismissedVideo);
    if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
        closed->Add(this, &SaveMeVideoPopup::OnOverlayManuallyClosed);
    }
    if (SaveMeManager::isRevivalVideoCached()) {
        // Raised before the ad starts: set afterwards, it would overwrite the false that
        // OnDismissedVideo writes if the dismissal came during the call.
        SaveMeManager::SetVideoIsPlaying(true);
        SaveMeManager::PostSaveMeClickEvent(SaveMeManager::ClickAction::WatchAd);
        AdTrackingSystemLogger::LogVideoAdButtonClick(AdLocations::REVIVAL_VIDEOS);
        AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS, {this, &SaveMeVideoPopup::OnVideoWatched});
    } else if (_videoButton) {
        _videoButton->RefreshState();
    }
}

void SaveMeVideoPopup::Hide() {
    AdSystemManager::onFailedToShowVideo.Remove(this, &SaveMeVideoPopup::OnFailedToShowVideo);
    AdSystemManager::onDismissedVideo.Remove(this, &SaveMeVideoPopup::OnDismissedVideo);
    if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
        closed->Remove(this, &SaveMeVideoPopup::OnOverlayManuallyClosed);
    }
}

void SaveMeVideoPopup::BackButtonPressed() {
    if (Navigation::IsVideoAdsOverlayVisible()) {
        return;
    }
    OnCloseClicked();
}

void SaveMeVideoPopup::OnCloseClicked() {
    // ClosePopup names no popup, so it runs before the push, while this popup is still the one to
    // close.
    Navigation::ClosePopup();
    Navigation::PushPopup(UIScreens::SAVE_ME_POPUP);
}

void SaveMeVideoPopup::OnVideoWatched() {
    SaveMeManager::OnFinishedWatchingVideo(UIScreens::SAVE_ME_VIDEO_POPUP);
}

void SaveMeVideoPopup::OnFailedToShowVideo(const AdCacheSlotInfo& /*cacheSlot*/, const AdLocationInfo& /*location*/) {
    // The failure is recorded first, so it is already set when OnVideoWatched reports the end to
    // SaveMeManager.
    SaveMeManager::SetAdsFailed(true);
    OnVideoWatched();
}

void SaveMeVideoPopup::OnDismissedVideo(const AdCacheSlotInfo& /*cacheSlot*/, const AdLocationInfo& location) {
    // The event carries the location of the dismissed ad, and one that belongs to another location
    // must not close this popup.
    if (location.id != AdLocations::REVIVAL_VIDEOS.id) {
        return;
    }
    SaveMeManager::SetVideoIsPlaying(false);
    OnCloseClicked();
}

void SaveMeVideoPopup::OnOverlayManuallyClosed() {
    OnVideoWatched();
}

}  // namespace zemlin
