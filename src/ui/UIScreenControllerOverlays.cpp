// The overlays that hold the interface still while something outside it happens, the in-run messages, the floating
// collect text and the debug indicators.

#include "ads/AdLocationInfo.h"
#include "ads/AdSystemManager.h"
#include "ads/OfferWallManager.h"
#include "analytics/Flurry.h"
#include "cloud/CloudSaveOverlay.h"
#include "data/texts/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/frames/Timer.h"
#include "run/keeper/HouseKeeper.h"
#include "save/facades/DebugSave.h"
#include "social/SocialManager.h"
#include "ui/UIScreenController.h"
#include "ui/helpers/IfSet.h"

namespace zemlin {

namespace {

constexpr float ADS_OVERLAY_HIDE_DELAY = 0.3f;      ///< Real seconds.
constexpr float TRANSITION_OVERLAY_SECONDS = 0.5f;  ///< Game seconds after the last call.
constexpr float VIDEO_OVERLAY_INPUT_DELAY = 4.0f;   ///< Real seconds before the close button shows.
constexpr float COLLECT_TEXT_RISE = 50;             ///< Units up.
constexpr int COLLECT_TEXT_DEPTH = 11;
constexpr int COLLECT_TEXT_SIZE = 20;
// Alpha starts at 0, so the text is invisible until AnimateCollectText fades it in.
constexpr Color COLLECT_TEXT_COLOR = Color(250 / 255.0f, 198 / 255.0f, 60 / 255.0f, 0);
// The game ships with its debug and watermark switches off.
constexpr bool DEBUG_BUILD = false;
constexpr bool WATERMARK = false;
constexpr bool DEBUG_SKIP_VIDEOS = false;

// An overlay that the scene leaves unset counts as hidden.
bool IsShown(const Ref<SceneObject>& overlay) {
    return overlay && overlay->IsActive();
}

// Moves a value linearly to its target, one step a frame of game time.
Routine Approach(float duration, Callback<float> apply) {
    // The value is applied before the wait, so the first step falls in the frame of the call, and
    // the cap makes the last step exactly 1. With a duration of 0.2 s and frames of 0.05 s, apply
    // gets 0.25, 0.5, 0.75 and 1. While game time stands still the fraction stays put and the
    // routine goes on waiting.
    for (float fraction = 0; fraction < 1;) {
        fraction = std::min(1.0f, fraction + Time::Delta() / duration);
        apply(fraction);
        co_await NextFrame();
    }
}

}  // namespace

// Cloud save.

void UIScreenController::ShowCloudSaveOverlay(const std::string& overlayText) {
    if (!cloudSaveOverlay) {
        return;
    }
    // The text is optional: without the label component the overlay still shows, with whatever it
    // showed before.
    if (const Ref<CloudSaveOverlay> label = cloudSaveOverlay->Get<CloudSaveOverlay>()) {
        label->UpdateLabel(overlayText);
    }
    cloudSaveOverlay->SetActive(true);
    // Each showing ends 20 s after it began, whatever happened in between.
    Timer::ExecuteWithDelay(CLOUD_OVERLAY_TIMEOUT_SECONDS, {this, [this] { HideCloudSaveOverlay(); }});
}

void UIScreenController::HideCloudSaveOverlay() {
    SetShown(cloudSaveOverlay, false);
}

bool UIScreenController::IsCloudSaveOverlayVisible() const {
    return IsShown(cloudSaveOverlay);
}

// Interstitials.

void UIScreenController::ShowAdsOverlay() {
    SetShown(adsOverlay, true);
}

// Returns at once. The overlay stays up for the delay, and IsAdsOverlayVisible and
// IsAnyOverlayActive still answer true for it until then.
void UIScreenController::HideAdsOverlay() {
    StartRoutine(HideAdsOverlayLater());
}

Routine UIScreenController::HideAdsOverlayLater() {
    // Real seconds, so the overlay goes away even while game time is stopped.
    co_await RealSeconds(ADS_OVERLAY_HIDE_DELAY);
    SetShown(adsOverlay, false);
}

bool UIScreenController::IsAdsOverlayVisible() const {
    return IsShown(adsOverlay);
}

void UIScreenController::ShowTransitionAdsOverlay() {
    SetShown(transitionAdsOverlay, true);
    // Each call starts the half second afresh. With calls at 0 s and 0.3 s the overlay hides at
    // 0.8 s; if the first routine kept running it would hide at 0.5 s.
    _transitionAdsOverlayCoroutine.Stop();
    _transitionAdsOverlayCoroutine = StartRoutine(HideTransitionOverlayLater());
}

Routine UIScreenController::HideTransitionOverlayLater() {
    co_await Seconds(TRANSITION_OVERLAY_SECONDS);
    SetShown(transitionAdsOverlay, false);
}

// Rewarded videos.

void UIScreenController::ShowVideoAdsOverlay(const AdCacheSlotInfo& adCacheSlotInfo) {
    _adCacheSlotInfo = adCacheSlotInfo.id;
    // The provider kept here and the location kept by ShowVideoAdsTransitionOverlay are logged
    // together when the player closes the overlay.
    _provider = AdSystemManager::GetLastShowedProviderForCacheSlot(adCacheSlotInfo);
    SetupVideoAdsOverlay();
}

void UIScreenController::ShowVideoAdsTransitionOverlay(const AdLocationInfo& adLocationInfo) {
    _adLocationId = adLocationInfo.id;
    SetupVideoAdsOverlay();
}

// Both ways of showing the video overlay end here. It opens with no close button and refuses
// unforced closing until DelayInputOnOverlay has run out.
void UIScreenController::SetupVideoAdsOverlay() {
    SetShown(videoAdsOverlay, true);
    SetShown(videoAdsOverlayCloseButton, false);
    _allowInputOnVideoAdsOverlay = false;
    if (videoAdsOverlayLabel) {
        videoAdsOverlayLabel->SetText(Strings::Get("AD_OVERLAY_LOADING"));
    }
    // The delay of an earlier showing has to go first. Shown at 0 s and again at 3 s, the button
    // must appear at 7 s; the old routine would bring it at 4 s, one second into the second
    // showing.
    _videoAdsOverlayInputCoroutine.Stop();
    _videoAdsOverlayInputCoroutine = CoroutineUtil::StartCoroutine(DelayInputOnOverlay());
}

Routine UIScreenController::DelayInputOnOverlay() {
    co_await RealSeconds(VIDEO_OVERLAY_INPUT_DELAY);
    // From here on HideVideoAdsOverlay accepts an unforced call, so the flag, the button and the
    // cancel text change together.
    _allowInputOnVideoAdsOverlay = true;
    SetShown(videoAdsOverlayCloseButton, true);
    if (videoAdsOverlayLabel) {
        videoAdsOverlayLabel->SetText(Strings::Get("AD_OVERLAY_CANCEL"));
    }
}

// An unforced call stands for the player's close button and does nothing during the input delay. A
// forced call hides the overlay at any time, and neither logs nor raises OnOverlayManuallyClosed.
void UIScreenController::HideVideoAdsOverlay(bool forceHide) {
    if (!forceHide && !_allowInputOnVideoAdsOverlay && !DEBUG_SKIP_VIDEOS) {
        return;
    }
    SetShown(videoAdsOverlay, false);
    SetShown(videoAdsOverlayCloseButton, false);
    if (_allowInputOnVideoAdsOverlay && !forceHide) {
        Flurry::LogEventWithSeveralParameters("Manually closed ad overlay", "Provider;Location",
                                              _provider + ";" + _adLocationId);
        // The sound option is dealt with before the event, so handlers run after that call.
        HouseKeeper::TryRestoreSoundOptionAfterLostFocusIfNeeded();
        OnOverlayManuallyClosed.Raise();
    }
}

bool UIScreenController::IsVideoAdsOverlayVisible() const {
    return IsShown(videoAdsOverlay);
}

void UIScreenController::ShowDiskSpaceErrorOverlay() {
    SetShown(videoAdsOverlay, true);
    // No input delay is started here, and while the flag is off only a forced HideVideoAdsOverlay
    // hides the overlay.
    _allowInputOnVideoAdsOverlay = false;
}

bool UIScreenController::IsAnyOverlayActive() const {
    // The offer wall and a running social login count too, although this controller has no overlay
    // object for them.
    return IsShown(transitionAdsOverlay) || IsShown(videoAdsOverlay) || IsShown(adsOverlay) ||
           IsCloudSaveOverlayVisible() || OfferWallManager::isOfferwallActive() ||
           SocialManager::instance()->facebookState() == SocialManager::FacebookState::LoggingIn;
}

// In-run messages.

void UIScreenController::QueueMessage(const std::string& message) {
    // Even a message that can show at once goes through the queue, which keeps the order of
    // arrival.
    _messageQueue.push_back(message);
    if (!_messageShowing) {
        _ShowNextMessage();
    }
    if (!_slideInActive) {
        ShowSlideIn();
    }
}

void UIScreenController::ReadyForNextMessage() {
    // The flag must fall first: _ShowNextMessage raises it again only when it hands a message
    // over. With an empty queue it stays down, so the next QueueMessage shows its text at once.
    _messageShowing = false;
    _ShowNextMessage();
}

void UIScreenController::_ShowNextMessage() {
    // Without a helper the messages stay queued and the flag stays down, so each later call tries
    // again.
    if (_messageQueue.empty() || !messageHelper) {
        return;
    }
    // A copy, because pop_front destroys the element that front refers to.
    const std::string message = _messageQueue.front();
    _messageQueue.pop_front();
    messageHelper->ShowMessage(message, false);
    _messageShowing = true;
}

// The floating collect text.

void UIScreenController::SpawnCollectText(Vec3 startPosition, const std::string& text) {
    if (!_overlayLayer) {
        return;
    }
    SceneObject& holder = _overlayLayer->AddChild("CollectText");
    holder.SetLayer(_overlayLayer->Layer());
    holder.Add<Panel>()->SetDepth(COLLECT_TEXT_DEPTH);
    const Ref<Label> label = holder.Add<Label>();
    label->SetFont(FloatingTextFont);
    label->SetFontSize(COLLECT_TEXT_SIZE);
    label->SetUsesMarkup(false);
    label->SetMaxLines(1);
    label->SetOverflow(TextOverflow::Resize);
    label->SetText(text);
    label->SetColor(COLLECT_TEXT_COLOR);
    // Only x and y come from the caller; z stays the one the holder has under the overlay layer.
    holder.Node().SetPosition({startPosition.x, startPosition.y, holder.Node().Position().z});
    StartRoutine(AnimateCollectText(label));
}

Routine UIScreenController::AnimateCollectText(Ref<Label> label) {
    // The text fades in over 0.1 s, then rises for 1 s; the fade-out starts 0.8 s into the rise
    // and takes 0.2 s, so both end together. The holder goes 0.05 s later, about 1.15 s after the
    // start. The label may vanish during any wait, hence the test before each use.
    co_await Approach(0.1f, {this, [label](float t) {
                                 if (label) {
                                     label->SetAlpha(t);
                                 }
                             }});
    // Each step of the rise is counted from this fixed start, not from the last position, so frame
    // times add no drift: at t = 0.5 the text is 25 units up.
    const Vec3 from = label ? label->Node().LocalPosition() : Vec3();
    // Started without being awaited, so that the rise goes on while this routine waits to begin
    // the fade-out.
    StartRoutine(Approach(1.0f, {this, [label, from](float t) {
                                     if (label) {
                                         label->Node().SetLocalPosition(from + Vec3(0, COLLECT_TEXT_RISE * t, 0));
                                     }
                                 }}));
    co_await Seconds(0.8f);
    StartRoutine(Approach(0.2f, {this, [label](float t) {
                                     if (label) {
                                         label->SetAlpha(1 - t);
                                     }
                                 }}));
    co_await Seconds(0.25f);
    if (label) {
        // Destroys the whole holder, and with it the panel and label that SpawnCollectText added.
        Destroy(Ref<Object>(&label->Owner()));
    }
}

// Debug indicators, which stay hidden in the game as it ships.

void UIScreenController::EnableGeneralDebugLabelIfNeeded() {
    SetShown(generalDebugLabel, DEBUG_BUILD && WATERMARK);
}

void UIScreenController::ToggleDebugLabelIfNeeded() {
    // Hiding needs no condition, but showing goes through the switches, so toggling can't bring up
    // a label that they keep off.
    if (IsShown(generalDebugLabel)) {
        SetShown(generalDebugLabel, false);
    } else {
        EnableGeneralDebugLabelIfNeeded();
    }
}

void UIScreenController::EnableGeneralAdsSystemDisableIndicatorIfNeeded() {
    SetShown(_adsSystemDisableIndicator, DEBUG_BUILD && DebugSave::disableAdSystem() && WATERMARK);
}

}  // namespace zemlin
