/*
 * Dresses the quick video button for a prize, reports its showing and its taps to analytics, and
 * starts the video. SetPrize picks the matching icon setups and keeps the prize, which OnClick
 * uses only for its log. The payout is left to VideoAdPrizeManager, which works out the prize
 * again when the reward is given. The wobble and the flash are decoration and do nothing where the
 * template left their references unset.
 */
#include "ads/QuickVideoButtonHelper.h"

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "ads/VideoAdPrizeManager.h"
#include "analytics/Flurry.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/RealTimeTracker.h"
#include "foundation/frames/Timer.h"
#include "foundation/motion/Easings.h"
#include "save/facades/AdsSave.h"

namespace zemlin {

ENGINE_REGISTER(QuickVideoButtonHelper);

void QuickVideoButtonHelper::Describe(TypeBuilder<QuickVideoButtonHelper>& type) {
    type.Base<Component>()
        .Field("_defaultIconSprite", &QuickVideoButtonHelper::_defaultIconSprite)
        .Field("_defaultMaskPanel", &QuickVideoButtonHelper::_defaultMaskPanel)
        .Field("_defaultRotateGlint", &QuickVideoButtonHelper::_defaultRotateGlint)
        .Field("_prizeIconSetups", &QuickVideoButtonHelper::_prizeIconSetups)
        .Field("_flashOverlay", &QuickVideoButtonHelper::_flashOverlay)
        .Field("_animation", &QuickVideoButtonHelper::_animation)
        .Handler("OnClick", &QuickVideoButtonHelper::OnClick);
}

void QuickVideoButtonHelper::LogShownEvent(const std::string& eventName, const VideoAdPrize& prize) {
    // Showing the daily keys is enough to restart the count, even if the video is never watched.
    // It happens before the count is read, so this event already reports 0.
    if (prize.prizeType == VideoAdPrizeType::DailyVideoPrize) {
        AdsSave::SetVideosWatchedSinceDailyKeys(0);
    }
    const PrizePoolState state = VideoAdPrizeManager::instance().prizePoolState();
    const int step = state == PrizePoolState::Intro ? AdsSave::currentIntroVideoAdPrizeIndex()
                                                    : AdsSave::currentRandomVideoAdPrizeIndex();
    const int count = AdsSave::videosWatchedSinceDailyKeys();
    Flurry::Parameters parameters;
    // In the Random state at step 4 with 2 videos since the keys, the value starts
    // "step4|sinceDailyKeys2|" and ends with the prize's text. The state's name is the key, so
    // each state gets its own parameters.
    parameters[EnumName(state)] = Format(EVENT_ARG_QUICKVIDEO_VALUE_FORMAT, step, count, prize.AsString());
    parameters[EVENT_ARG_QUICKVIDEO_SINCE_DAILY_KEYS + EnumName(state)] = std::to_string(count);
    Flurry::LogEventWithSeveralParameters(eventName, parameters);
}

// A template need name the button's own sprite, panel and glint only once, for all prizes.
void QuickVideoButtonHelper::WhenCreated() {
    SetDefaultPrizeIconProperties();
}

void QuickVideoButtonHelper::WhenStarted() {
    // Played for one frame, so that the button rests in the first pose of its wobble.
    PlayAnimation();
    Timer::ExecuteNextFrame({this, &QuickVideoButtonHelper::StopAnimation});
}

void QuickVideoButtonHelper::SetPrize(Shared<VideoAdPrize> prize) {
    _currentVideoAdPrize = prize;
    // Several setups may match one type, and all of them are set up; those of other types are
    // switched off.
    for (QuickVideoButtonPrizeIconSetup* setup :
         PrizeIconSetup::GetPrizeIconSetupsWithTypeAndDeactivateTheRest(_prizeIconSetups, prize->prizeType)) {
        setup->Setup(false);
    }
    LogShownEvent(EVENT_QUICKVIDEO_BUTTON_SHOWN, *prize);
}

void QuickVideoButtonHelper::PlayAnimation() {
    if (_animation) {
        _animation->Play();
    }
}

void QuickVideoButtonHelper::StopAnimation() {
    if (_animation) {
        _animation->Stop();
    }
}

// Returns at once; the flash plays on over the following frames.
void QuickVideoButtonHelper::FlashOverlay() {
    StartRoutine(Flash());
}

void QuickVideoButtonHelper::DisableFlashOverlay() {
    if (_flashOverlay) {
        _flashOverlay->SetAlpha(0);
        _flashOverlay->Owner().SetActive(false);
    }
}

void QuickVideoButtonHelper::SetDefaultPrizeIconProperties() {
    for (QuickVideoButtonPrizeIconSetup& setup : _prizeIconSetups) {
        setup.SetDefaults(_defaultIconSprite, _defaultMaskPanel, _defaultRotateGlint);
    }
}

void QuickVideoButtonHelper::OnClick() {
    // A tap before the first SetPrize has no prize to name and logs an empty reward.
    const std::string reward = _currentVideoAdPrize ? (*_currentVideoAdPrize)->AsString() : std::string();
    Flurry::LogEventWithAParameter(EVENT_QUICKVIDEO_BUTTON_CLICKED, "Reward", reward);
    AdTrackingSystemLogger::LogVideoAdButtonClick(AdLocations::HOME_VIDEOS);
    StartRoutine(StartVideoAtEndOfFrame());
}

Routine QuickVideoButtonHelper::StartVideoAtEndOfFrame() {
    // Lets the rest of the frame's work finish before the video is asked for.
    co_await EndOfFrame();
    // The callback captures nothing from the button, so the payout does not depend on the button
    // still existing.
    AdSystemManager::Show(AdLocations::HOME_VIDEOS,
                          [] { VideoAdPrizeManager::instance().GiveReward(UnlockItemSource::VideoAdPrizeHome); });
    // Raised as soon as Show returns, without waiting for the video to end.
    onVideoStarted.Raise();
}

// The overlay shows only while the template left its object on; once switched off it stays hidden.
Routine QuickVideoButtonHelper::Flash() {
    // Timed by real time, not game time. The rise is linear: 0.1 seconds in, the alpha is 0.5.
    for (float elapsed = 0; elapsed < FLASH_RISE; elapsed += RealTimeTracker::deltaTime()) {
        if (_flashOverlay) {
            _flashOverlay->SetAlpha(elapsed / FLASH_RISE);
        }
        co_await NextFrame();
    }
    for (float elapsed = 0; elapsed < FLASH_FADE; elapsed += RealTimeTracker::deltaTime()) {
        if (_flashOverlay) {
            // Halfway through the fade, at 0.15 seconds, the easing is at 0.75 and the alpha
            // already down to 0.25.
            _flashOverlay->SetAlpha(1 - Easings::QuadraticEaseOut(elapsed / FLASH_FADE));
        }
        co_await NextFrame();
    }
    // The loop ends without drawing an exact 0, so this sets the final alpha and switches the
    // object off.
    DisableFlashOverlay();
}

}  // namespace zemlin
