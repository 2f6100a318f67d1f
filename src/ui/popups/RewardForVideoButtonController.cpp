/*
 * Runs a small state machine for one ad location. Taps, ad events, the app's return and a timed
 * poll all end in `SetState`, which switches the owner's look and sends the analytics that go with
 * the new state. Entering `Loading` starts `CheckCacheState`, which looks for the video at
 * intervals and settles on `Ready` or `NoFill`. The reward amount is read once at construction, so
 * the events and the payout name the same number.
 */
#include "ui/popups/RewardForVideoButtonController.h"

#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "analytics/Flurry.h"
#include "engine/runtime/text/Format.h"
#include "foundation/frames/CoroutineUtil.h"
#include "ui/UIScreenEvents.h"
#include "ui/menus/freestuff/FreeStuffScreen.h"

namespace zemlin {

// The amount is read from `_payload`, not from the moved-from parameter. This relies on `_payload`
// being declared first in the class, since members are initialized in that order.
RewardForVideoButtonController::RewardForVideoButtonController(VideoButtonPayload payload)
    : _payload(std::move(payload)), _cachedRewardAmount(_payload.getRewardAmount ? _payload.getRewardAmount() : 0) {}

void RewardForVideoButtonController::Init() {
    RefreshState();
    Subscribe();
}

void RewardForVideoButtonController::RefreshState() {
    // The state starts as `NoFill`, so the first call is a real change and the owner gets its
    // first look.
    SetState(IsVideoLoaded() ? VideoState::Ready : VideoState::Loading);
}

void RewardForVideoButtonController::OnClick() {
    switch (_state) {
        case VideoState::NoFill:
            RefreshState();
            break;
        case VideoState::Ready:
            // Leaving `Ready` before the video is shown makes a second tap do nothing. It also
            // starts a poll, which settles the state if the video is gone by now.
            SetState(VideoState::Loading);
            if (IsVideoLoaded()) {
                AdTrackingSystemLogger::LogVideoAdButtonClick(*_payload.adLocation);
                SendButtonEvent("Clicked");
                AdSystemManager::Show(*_payload.adLocation, {this, &RewardForVideoButtonController::OnVideoWatched});
            }
            break;
        case VideoState::Loading:
            break;
    }
}

void RewardForVideoButtonController::Enable() {
    Subscribe();
}

void RewardForVideoButtonController::Disable() {
    if (_payload.adLocation) {
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(*_payload.adLocation, _state == VideoState::Ready);
    }
    CoroutineUtil::StopCoroutine(_cacheCoroutine);
    Unsubscribe();
}

void RewardForVideoButtonController::SetState(VideoState state) {
    // Entering the same state again does nothing: no second "Shown" event, and a poll under way is
    // not restarted.
    if (state == _state) {
        return;
    }
    _state = state;
    switch (state) {
        case VideoState::Ready:
            if (setButtonToActiveState) {
                setButtonToActiveState();
            }
            SendButtonEvent("Shown");
            break;
        case VideoState::Loading:
            if (setButtonToLoadingState) {
                setButtonToLoadingState();
            }
            StartPoll();
            break;
        case VideoState::NoFill:
            if (setButtonToInactiveState) {
                setButtonToInactiveState();
            }
            if (_payload.adLocation) {
                // The explicit `std::string` matters: a bare literal converts to `bool` sooner
                // than to `std::string`, and `Disable` passes a `bool` in this place.
                AdTrackingSystemLogger::LogAttemptToShowButtonFlow(*_payload.adLocation,
                                                                   std::string("NoFillButtonTimeout"));
            }
            SendButtonEvent("NoFill");
            break;
    }
}

bool RewardForVideoButtonController::IsVideoLoaded() const {
    return _payload.adLocation && AdSystemManager::IsCached(*_payload.adLocation);
}

void RewardForVideoButtonController::OnVideoWatched() {
    if (_payload.onVideoWatched) {
        _payload.onVideoWatched();
    }
    QueueVideoReward(_payload, _cachedRewardAmount);
    // Asked after the payout, because the payout itself may use up the last charge and so end the
    // offer.
    if (_payload.isAvailable && !_payload.isAvailable()) {
        FreeStuffScreen::updateScreen = true;
    }
}

void RewardForVideoButtonController::StartPoll() {
    // A tap can start a new search while an older poll still waits, as after a failed caching.
    // Stopping the old one keeps a single poll running.
    CoroutineUtil::StopCoroutine(_cacheCoroutine);
    _cacheCoroutine = CoroutineUtil::StartCoroutine(CheckCacheState(Ref<RewardForVideoButtonController>(this)));
}

Routine RewardForVideoButtonController::CheckCacheState(Ref<RewardForVideoButtonController> controller) {
    for (int checks = 1;; ++checks) {
        // The wait comes before each look: 10 s over 3 looks puts them at about 3.3, 6.7 and 10 s.
        co_await Seconds(CHECK_CACHE_STATE_TIMEOUT / CHECK_CACHE_STATE_COUNT);
        // The controller may have gone during the wait, so the reference is tested before each
        // use.
        if (!controller) {
            co_return;
        }
        const bool loaded = controller->IsVideoLoaded();
        // Only the first look is reported, so a video that arrives by the second one still counts
        // as "NoFill" here.
        if (checks == 1 && !controller->_payload.flurryName.empty()) {
            Flurry::LogEventWithAParameter(Format(Flurry::EVENT_ATTEMPT_TO_FILL, controller->_payload.flurryName),
                                           "Result", loaded ? "Fill" : "NoFill");
        }
        if (loaded) {
            controller->SetState(VideoState::Ready);
            co_return;
        }
        if (checks >= CHECK_CACHE_STATE_COUNT) {
            controller->SetState(VideoState::NoFill);
            co_return;
        }
    }
}

void RewardForVideoButtonController::SendButtonEvent(const std::string& what) const {
    Flurry::LogEventWithAParameter(
        Flurry::EVENT_FREE_STUFF_VIDEO_BUTTON, what,
        Format(FLURRY_PARAMETER_VALUE_FORMAT, VideoRewardName(_payload), _cachedRewardAmount));
}

void RewardForVideoButtonController::Subscribe() {
    // `Init` and `Enable` both come here; the flag keeps each handler from being added twice.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    AdSystemManager::onCachedVideo.Add(this, &RewardForVideoButtonController::OnCachedVideo);
    AdSystemManager::onDismissedVideo.Add(this, &RewardForVideoButtonController::OnDismissedVideo);
    AdSystemManager::onFailedToCacheVideo.Add(this, &RewardForVideoButtonController::OnFailedToCacheVideo);
    UIScreenEvents::OnApplicationResumed.Add(this, &RewardForVideoButtonController::RefreshState);
}

void RewardForVideoButtonController::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    AdSystemManager::onCachedVideo.Remove(this, &RewardForVideoButtonController::OnCachedVideo);
    AdSystemManager::onDismissedVideo.Remove(this, &RewardForVideoButtonController::OnDismissedVideo);
    AdSystemManager::onFailedToCacheVideo.Remove(this, &RewardForVideoButtonController::OnFailedToCacheVideo);
    UIScreenEvents::OnApplicationResumed.Remove(this, &RewardForVideoButtonController::RefreshState);
}

void RewardForVideoButtonController::OnCachedVideo(const AdCacheSlotInfo& /*cacheSlot*/, bool /*wasAlreadyCached*/) {
    SetState(VideoState::Ready);
}

void RewardForVideoButtonController::OnDismissedVideo(const AdCacheSlotInfo& /*cacheSlot*/,
                                                      const AdLocationInfo& /*location*/) {
    // If no video is cached and the state is still `Loading`, nothing changes and the running poll
    // decides.
    RefreshState();
}

void RewardForVideoButtonController::OnFailedToCacheVideo(const AdCacheSlotInfo& /*cacheSlot*/) {
    // A failure only ends a search; a button that is already `Ready` stays so.
    if (_state == VideoState::Loading) {
        SetState(VideoState::NoFill);
    }
}

}  // namespace zemlin
