/*
 * Runs the revive offer around a clock coroutine. Init fills in what stays the same, Show resets
 * the flags of the last offer, starts the clock and subscribes to ad and application events, and
 * Hide unsubscribes. Keys, a video, a cancel or the end of the clock settle the offer; a cancel
 * and a run-out clock also tell Revive that the revive was skipped. What the popup shares with the
 * cancel button and the video's callback lives in SaveMeManager.
 */
#include "ui/popups/revive/SaveMePopup.h"

#include <algorithm>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "analytics/Flurry.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "meta/events/SaveMeManager.h"
#include "powerups/revive/Revive.h"
#include "run/input/InputManager.h"
#include "save/facades/InventorySave.h"
#include "save/purchase/PurchaseHandler.h"
#include "storage/logging/QuexDebug.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/colors/ColorData.h"
#include "ui/ingame/IngameScreen.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/VerticalLayout.h"
#include "ui/popups/revive/SaveMeAnimateClock.h"
#include "ui/popups/revive/SaveMeCancelButton.h"

namespace zemlin {

ENGINE_REGISTER(SaveMePopup);

namespace {

/// Seconds that the offer stays after the clock face has emptied.
constexpr float TIME_OUT_GRACE_SECONDS = 0.2f;

void PlayRevivalVideo(Ref<SaveMePopup> popup, const char* sourcePopup) {
    AdTrackingSystemLogger::LogVideoAdButtonClick(AdLocations::REVIVAL_VIDEOS);
    // The callback captures the source popup's name and not the popup. It keeps a bare pointer, so
    // the text must outlive the video; the caller passes a UIScreens constant.
    AdSystemManager::Show(AdLocations::REVIVAL_VIDEOS,
                          {popup.Get(), [sourcePopup] { SaveMeManager::OnFinishedWatchingVideo(sourcePopup); }});
}

}  // namespace

void SaveMePopup::Describe(TypeBuilder<SaveMePopup>& type) {
    type.Base<UIPopup>()
        .Field("_saveMeAnimateClock", &SaveMePopup::_saveMeAnimateClock)
        .Field("_saveMeButtonLabel", &SaveMePopup::_saveMeButtonLabel)
        .Field("_keyCostLabel", &SaveMePopup::_keyCostLabel)
        .Field("_keyHorizontalLayout", &SaveMePopup::_keyHorizontalLayout)
        .Field("_freeLabel", &SaveMePopup::_freeLabel)
        .Field("_bgFill", &SaveMePopup::_bgFill)
        .Field("_buttonLayout", &SaveMePopup::_buttonLayout)
        .Field("_watchAdButton", &SaveMePopup::_watchAdButton)
        .Field("_keyButton", &SaveMePopup::_keyButton)
        .Field("_animatedTVIconContainer", &SaveMePopup::_animatedTVIconContainer)
        .Field("_animatedTVIconPrefab", &SaveMePopup::_animatedTVIconPrefab)
        .Field("_coinboxOffset", &SaveMePopup::_coinboxOffset)
        .Handler("OnWatchAdClicked", &SaveMePopup::OnWatchAdClicked)
        .Handler("OnSpendKeysClicked", &SaveMePopup::OnSpendKeysClicked);
}

void SaveMePopup::Init() {
    if (_saveMeButtonLabel) {
        _saveMeButtonLabel->SetText(Strings::Get("SAVE_ME_POPUP_BUTTON_LABEL"));
        _saveMeButtonLabel->SetColor(ColorData::instance()->midnight);
    }
    if (_freeLabel) {
        _freeLabel->SetText(Strings::Get("FREE"));
    }
    // Read once here; the clock's fill is later divided by it, so it has to be above zero.
    _timeOutAnimationDuration = SaveMeManager::GetTimeOutAnimationDuration();
    if (_animatedTVIconContainer && _animatedTVIconPrefab) {
        if (const Ref<SceneObject> icon = Widgets::AddCopy(_animatedTVIconContainer->Owner(), _animatedTVIconPrefab)) {
            if (const Ref<Widget> widget = icon->Get<Widget>()) {
                widget->SetSize(_animatedTVIconContainer->Width(), _animatedTVIconContainer->Height());
            }
        }
    }
    if (_bgFill) {
        _coinboxInstance = InitializeCoinbox(Ref<Transform>(&_bgFill->Node()), false, false, true, _coinboxOffset.x,
                                             _coinboxOffset.y, _coinboxOffset.z);
    }
}

void SaveMePopup::Show() {
    // Raised before the event below is logged, so the logged count includes this showing.
    SaveMeManager::IncrementSaveMePopupCountInCurrentRun();
    // The limit is checked first: past it the status is "NotShown" even if a video is cached.
    // Below it, the cache decides between "Available" and "NoFill". A second showing with a cached
    // video logs "Available;2".
    const bool belowVideoLimit = SaveMeManager::HasNotReachedMaxNumberOfTimesToReviveWithAdsInCurrentRun();
    const char* videoStatus = !belowVideoLimit                        ? "NotShown"
                              : SaveMeManager::isRevivalVideoCached() ? "Available"
                                                                      : "NoFill";
    Flurry::LogEventWithSeveralParameters(
        Flurry::EVENT_SAVE_ME_SHOWN, "Video status;Count",
        std::string(videoStatus) + ";" + std::to_string(SaveMeManager::saveMePopupCountInCurrentRun()));
    StartCountdown();

    const Ref<IngameScreen> ingame = IngameScreen::instance();
    if (Navigation::IsIngameScreenOnTop() && ingame) {
        ingame->SetPauseButtonVisibility(false);
    } else {
        QuexDebug::LogError("IngameScreen == NULL");
    }
    Subscribe();

    if (_keyCostLabel) {
        _keyCostLabel->SetText(std::to_string(SaveMeManager::GetNumberOfKeysToSaveMe()));
    }
    if (_keyHorizontalLayout) {
        _keyHorizontalLayout->Align();
    }
    // These flags live outside the popup and would otherwise carry the outcome of an earlier offer
    // into this one.
    SaveMeManager::SetAdsFailed(false);
    SaveMeManager::SetRevivedWithAds(false);
    SaveMeManager::SetAdsNotAvailable(SaveMeManager::IsReviveWithAdsAvailable());
    // If this stayed true, the first click on cancel would restart the clock instead of declining
    // the offer.
    SaveMeManager::SetVideoIsPlaying(false);
    UpdateButtonStates();
}

// Undoes the Subscribe made in Show, so a hidden popup no longer reacts to failed videos or to the
// application resuming.
void SaveMePopup::Hide() {
    Unsubscribe();
}

void SaveMePopup::BackButtonPressed() {
    // While the video overlay is visible the back key does nothing here. Otherwise it declines at
    // once, without the cancel button's wait of one second.
    if (Navigation::IsVideoAdsOverlayVisible()) {
        return;
    }
    SaveMeCancelButton::CloseSaveMe();
}

void SaveMePopup::OnWatchAdClicked() {
    if (SaveMeManager::isRevivalVideoCached()) {
        SaveMeManager::PostSaveMeClickEvent(SaveMeManager::ClickAction::WatchAd);
        SaveMeManager::SetRevivedWithAds(true);
        // The clock must not run during the video: on reaching its end it would close the offer
        // and skip the revive. Cancelling the video starts it again from full.
        _countdownCoroutine.Stop();
        PlayRevivalVideo(Ref<SaveMePopup>(this), UIScreens::SAVE_ME_POPUP);
        SaveMeManager::SetVideoIsPlaying(true);
        return;
    }
    // With no cached video, a click leads to the separate video popup if the button is set to be
    // always on; if not, it has no effect.
    if (SaveMeManager::buttonAlwaysOnEnabled()) {
        ClosePopup();
        Navigation::PushPopup(UIScreens::SAVE_ME_VIDEO_POPUP);
    }
}

void SaveMePopup::OnSpendKeysClicked() {
    SaveMeManager::PostSaveMeClickEvent(SaveMeManager::ClickAction::SpendKeys);
    ReviveWithKeys();
}

void SaveMePopup::ReviveWithKeys() {
    if (const Ref<InputManager> input = InputManager::Instance()) {
        input->WasButtonClicked = true;
    }
    // Read once, so that the check, the purchase and the spending use the same price. With a price
    // of 4, a player holding 3 keys is sent to buy keys, and one holding 4 revives at once.
    const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
    if (InventorySave::keys() < price) {
        // Both flags are set before the popup closes and the purchase starts, so code that runs
        // during either already sees them.
        SaveMeManager::isPurchaseMadeFromIngame = true;
        SaveMeManager::isPurchaseRunningIngame = true;
        Navigation::ClosePopup();
        PurchaseHandler::Instance().PurchaseKeysIfNeeded(price);
        return;
    }
    // The keys are spent before the popups close. No skip is sent to Revive on this path, as the
    // player has accepted the offer.
    SaveMeManager::SpendKeysToRevive(price);
    Navigation::CloseActivePopups(UIScreens::SAVE_ME_POPUP);
}

void SaveMePopup::StartCountdown() {
    // A clock that is still running is stopped first. Two at once would both subtract from
    // _animTimeLeft, so the time would run out twice as fast.
    _countdownCoroutine.Stop();
    _countdownCoroutine = StartRoutine(StartClockAnimation());
}

// Advances once a frame and draws before subtracting, so the first frame shows a full face. With 4
// seconds, the fill is 1 at the start, 0.5 with 2 seconds left and 0 at zero. The time then runs
// on to -0.2 while the clamp holds the face empty, and only then does the offer end.
Routine SaveMePopup::StartClockAnimation() {
    _animTimeLeft = _timeOutAnimationDuration;
    while (_animTimeLeft > -TIME_OUT_GRACE_SECONDS) {
        if (_saveMeAnimateClock) {
            _saveMeAnimateClock->FillSpriteAmount(std::clamp(_animTimeLeft / _timeOutAnimationDuration, 0.0f, 1.0f));
        }
        _animTimeLeft -= Time::Delta();
        co_await NextFrame();
    }
    // Reached when the time has run out; a coroutine that was stopped earlier never gets here, so
    // it neither closes popups nor sends a skip.
    Navigation::CloseActivePopups(screenName);
    if (const Ref<Revive> revive = Revive::Instance()) {
        revive->SendSkipRevive();
    }
}

// Fits the popup to the buttons on offer. The background is 233 high with both, 157 without the
// video button, 171 without the key button and 95 with neither.
void SaveMePopup::UpdateButtonStates() {
    const bool videoOffered = SaveMeManager::IsReviveWithAdsAvailable();
    const bool introOnly = SaveMeManager::IsOnlyIntroductionVideosAllowed();
    // Logged on each refresh while the video limit is not reached, so returning to the application
    // logs it again.
    if (SaveMeManager::HasNotReachedMaxNumberOfTimesToReviveWithAdsInCurrentRun()) {
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::REVIVAL_VIDEOS);
    }
    if (_watchAdButton) {
        _watchAdButton->SetActive(videoOffered);
    }
    if (_keyButton) {
        _keyButton->SetActive(!introOnly);
    }
    // Aligned after both buttons are switched on or off, so that the layout sees the final set.
    if (_buttonLayout) {
        _buttonLayout->Align();
    }
    if (_bgFill) {
        int height = BACKGROUND_DEFAULT_HEIGHT;
        height -= videoOffered ? 0 : VIDEO_BUTTON_HEIGHT;
        height -= introOnly ? KEY_BUTTON_HEIGHT : 0;
        _bgFill->SetHeight(height);
    }
    // The order matters: the height is set first, then the anchors follow it, and last the coin
    // box is placed from the resized background.
    Widgets::UpdateAnchors(Node());
    if (_coinboxInstance && _bgFill) {
        UpdateCoinboxPosition(_coinboxInstance, Ref<Transform>(&_bgFill->Node()), _coinboxOffset.x, _coinboxOffset.y,
                              _coinboxOffset.z);
    }
}

void SaveMePopup::OnFailedToShowVideo(const AdCacheSlotInfo& /*cacheSlot*/, const AdLocationInfo& /*location*/) {
    // Set before the call below, which is the same one a watched video ends in, so the failure is
    // already on record when the outcome is handled.
    SaveMeManager::SetAdsFailed(true);
    SaveMeManager::OnFinishedWatchingVideo(UIScreens::SAVE_ME_POPUP);
}

// Takes the path of a failed video. The handler ignores both arguments, so an undetermined slot
// will do.
void SaveMePopup::OnOverlayManuallyClosed() {
    OnFailedToShowVideo(AdCacheSlots::UNDETERMINED_SLOT, AdLocations::REVIVAL_VIDEOS);
}

// Whether a video is available may have changed while the application was away, so the buttons and
// the height are worked out again.
void SaveMePopup::OnApplicationResumed() {
    UpdateButtonStates();
}

void SaveMePopup::Subscribe() {
    AdSystemManager::onFailedToShowVideo.Add(this, &SaveMePopup::OnFailedToShowVideo);
    UIScreenEvents::OnApplicationResumed.Add(this, &SaveMePopup::OnApplicationResumed);
    // The event is reached through a pointer that may be null, in which case there is nothing to
    // join. Unsubscribe makes the same test.
    if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
        closed->Add(this, &SaveMePopup::OnOverlayManuallyClosed);
    }
}

void SaveMePopup::Unsubscribe() {
    AdSystemManager::onFailedToShowVideo.Remove(this, &SaveMePopup::OnFailedToShowVideo);
    UIScreenEvents::OnApplicationResumed.Remove(this, &SaveMePopup::OnApplicationResumed);
    if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
        closed->Remove(this, &SaveMePopup::OnOverlayManuallyClosed);
    }
}

}  // namespace zemlin
