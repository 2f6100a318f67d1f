/*
 * Runs a button that offers a rewarded video, as a machine with the states Ready, Loading and
 * NoFill. Init takes the payload and must come before the button can offer anything, as the ad
 * location, texts and callbacks come from there. SetState switches the visible objects and starts
 * the poll of the ad cache on entering Loading; the poll, the ad events and clicks lead back into
 * SetState. PlayVideo shows a cached video and goes to Loading to wait for the next one. The
 * reward amount is read once in Init, so that the text, the analytics and the payout agree.
 */
#include "ui/popups/RewardForVideoButton.h"

#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "analytics/Flurry.h"
#include "data/catalogues/Characters.h"
#include "data/texts/Strings.h"
#include "engine/platform/web/Web.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "foundation/frames/CoroutineUtil.h"
#include "meta/rewards/CelebrationReward.h"
#include "ui/UIScreenEvents.h"
#include "ui/helpers/IfSet.h"
#include "ui/helpers/RewardToIcon.h"
#include "ui/helpers/buttons/ButtonPressedColorChange.h"
#include "ui/layout/HorizontalLayout.h"

namespace zemlin {

ENGINE_REGISTER(RewardForVideoButton);

namespace {

constexpr char DEFAULT_ICON_BACKGROUND[] = "icon_background_normal";

void SetLabel(const Ref<Label>& label, std::string_view key) {
    if (label) {
        label->SetText(Strings::Get(key));
    }
}

}  // namespace

void RewardForVideoButton::Describe(TypeBuilder<RewardForVideoButton>& type) {
    type.Base<Component>()
        .Field("_firstFill", &RewardForVideoButton::_firstFill)
        .Field("_firstFillHighlight", &RewardForVideoButton::_firstFillHighlight)
        .Field("_secondFill", &RewardForVideoButton::_secondFill)
        .Field("_secondFillHighlight", &RewardForVideoButton::_secondFillHighlight)
        .Field("_rewardIcon", &RewardForVideoButton::_rewardIcon)
        .Field("_rewardIconBackground", &RewardForVideoButton::_rewardIconBackground)
        .Field("_title", &RewardForVideoButton::_title)
        .Field("_description", &RewardForVideoButton::_description)
        .Field("_loadingLabel", &RewardForVideoButton::_loadingLabel)
        .Field("_noVideosLabel", &RewardForVideoButton::_noVideosLabel)
        .Field("_noVideosTryAgainLabel", &RewardForVideoButton::_noVideosTryAgainLabel)
        .Field("_activeState", &RewardForVideoButton::_activeState)
        .Field("_loadingState", &RewardForVideoButton::_loadingState)
        .Field("_noFillState", &RewardForVideoButton::_noFillState)
        .Field("_bonusSticker", &RewardForVideoButton::_bonusSticker)
        .Field("_multiplierLayout", &RewardForVideoButton::_multiplierLayout)
        .Field("_multiplierRewardLabel", &RewardForVideoButton::_multiplierRewardLabel)
        .Field("_rewardSprite", &RewardForVideoButton::_rewardSprite)
        .Field("_rewardSpriteWidth", &RewardForVideoButton::_rewardSpriteWidth)
        .Field("_btnGetLabel", &RewardForVideoButton::_btnGetLabel)
        .Handler("OnClick", &RewardForVideoButton::OnClick);
}

// Can be called again to reuse the button for another offer, since it resets the click flags. The
// payload must be stored before SetupBasic and RefreshState, which both read it.
void RewardForVideoButton::Init(const VideoButtonPayload& payload) {
    _buttonClicked = false;
    _canAutoplay = false;
    _colorPressedManager = Owner().GetAll<ButtonPressedColorChange>();
    _payload = payload;
    // Without a getter the amount is 0, which is then also what the description and the analytics
    // carry.
    _cachedRewardAmount = _payload.getRewardAmount ? _payload.getRewardAmount() : 0;
    SetupBasic();
    RefreshState();
    Subscribe();
}

void RewardForVideoButton::RefreshState() {
    // An alwaysOn button looks ready before its first click even with nothing cached. After that
    // click, only a loaded video makes it ready here, until Init clears the flag.
    const bool ready = IsVideoLoaded() || (_payload.alwaysOn && !_buttonClicked);
    SetState(ready ? VideoState::Ready : VideoState::Loading);
}

void RewardForVideoButton::OnClick() {
    _buttonClicked = true;
    // Lets a video that arrives after this click start by itself, if the payload has
    // autoPlayOnFill.
    _canAutoplay = true;
    if (_payload.onButtonClicked) {
        // Runs before the state is read, so a state changed by the callback decides what the click
        // does.
        _payload.onButtonClicked();
    }
    switch (_state) {
        case VideoState::NoFill:
            // A click on the failed state is the retry: it goes to Ready if a video has arrived
            // meanwhile, otherwise to Loading and a new poll.
            RefreshState();
            break;
        case VideoState::Ready:
            PlayVideo();
            break;
        case VideoState::Loading:
            break;
    }
}

void RewardForVideoButton::UpdateText(MysteryBox::Multipliers multiplier, const CelebrationReward& reward) {
    // Undoes an earlier NotSet, which hides the whole button.
    Owner().SetActive(true);
    switch (multiplier) {
        case MysteryBox::Multipliers::x3:
        case MysteryBox::Multipliers::x4:
            if (_title) {
                _title->Owner().SetActive(false);
            }
            if (_multiplierLayout) {
                _multiplierLayout->Owner().SetActive(true);
            }
            if (_multiplierRewardLabel) {
                // The number behind the enumerator is the factor, so x3 must have the value 3 for
                // a reward of 50 to read 150.
                _multiplierRewardLabel->SetText(std::to_string(static_cast<int>(multiplier) * reward.amount));
            }
            if (_rewardSprite) {
                std::string sprite;
                if (reward.rewardType == CelebrationRewardType::token) {
                    const auto& characters = Characters::characterData();
                    if (const auto found = characters.find(reward.characterId); found != characters.end()) {
                        sprite = found->second.tokenSprite2dName;
                    }
                } else {
                    sprite = RewardToIcon::GetSpriteNameFromType(reward.rewardType, reward.upgradeType);
                }
                _rewardSprite->SetSpriteName(sprite);
                const AtlasSprite* picture = _rewardSprite->Picture();
                // Keeps the picture's proportions at a fixed width: at width 40, an 80 by 60
                // picture becomes 40 * 60 / 80 = 30 high. The test for a positive width prevents a
                // division by zero; without a usable picture the height is 0.
                const int height =
                    picture && picture->width > 0 ? _rewardSpriteWidth * picture->height / picture->width : 0;
                _rewardSprite->SetSize(_rewardSpriteWidth, height);
            }
            if (_multiplierLayout) {
                // Aligned last, because the new text and sprite size change the room that the
                // row's parts take.
                _multiplierLayout->Align();
            }
            break;
        case MysteryBox::Multipliers::NotSet:
            Owner().SetActive(false);
            break;
        case MysteryBox::Multipliers::x2:
            if (_title) {
                _title->Owner().SetActive(true);
            }
            if (_multiplierLayout) {
                _multiplierLayout->Owner().SetActive(false);
            }
            break;
    }
    if (_bonusSticker) {
        // The enumerator's name is the text on the sticker, so renaming one changes what the
        // player reads.
        _bonusSticker->SetText(EnumName(multiplier));
    }
}

void RewardForVideoButton::WhenEnabled() {
    ResetButtonState();
    Subscribe();
}

// Leaves _state as it is although the poll stops. The reset in WhenEnabled takes the button out of
// Loading, where SetState would see no change and start no poll.
void RewardForVideoButton::WhenDisabled() {
    if (_payload.adLocation) {
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(*_payload.adLocation, IsVideoLoaded());
    }
    StopPoll();
    Unsubscribe();
}

void RewardForVideoButton::SetupBasic() {
    // The icon is filled in only when its background exists too.
    if (_rewardIcon && _rewardIconBackground) {
        _rewardIcon->SetSpriteName(_payload.iconName);
        _rewardIcon->UseNaturalSize();
        _rewardIconBackground->SetSpriteName(_payload.iconBackgroundName.empty() ? DEFAULT_ICON_BACKGROUND
                                                                                 : _payload.iconBackgroundName);
    }
    if (_title) {
        _title->SetText(_payload.title.empty() ? std::string() : Strings::Get(_payload.title));
        _title->SetColor(_payload.titleColor.ToColor());
    }
    if (_description) {
        const std::string text = _payload.description.empty()
                                     ? std::string()
                                     : Format(Strings::Get(_payload.description), _cachedRewardAmount);
        _description->SetText(text);
        _description->SetColor(_payload.descriptionColor.ToColor());
    }
    SetLabel(_loadingLabel, "EARN_COINS_LOADING");
    SetLabel(_noVideosLabel, "EARN_COINS_LOADING_FAILED");
    SetLabel(_noVideosTryAgainLabel, "BUTTON_TRY_AGAIN");
    SetLabel(_btnGetLabel, "CELEBRATION_POPUP_GET");
    SetColor(_firstFill, _payload.firstColor);
    SetColor(_firstFillHighlight, _payload.firstHighlightColor);
    SetColor(_secondFill, _payload.secondColor);
    SetColor(_secondFillHighlight, _payload.secondHighlightColor);
    // The order of the ButtonPressedColorChange components on the object decides which fill they
    // colour: the first takes the first fill's colours, the second the second's. Fewer than two is
    // allowed.
    if (!_colorPressedManager.empty()) {
        _colorPressedManager[0]->normalColor = _payload.firstColor.ToColor();
        _colorPressedManager[0]->pressedColor = _payload.firstColorDark.ToColor();
    }
    if (_colorPressedManager.size() > 1) {
        _colorPressedManager[1]->normalColor = _payload.secondColor.ToColor();
        _colorPressedManager[1]->pressedColor = _payload.secondColorDark.ToColor();
    }
}

void RewardForVideoButton::SetState(VideoState state) {
    // Events can report the same state repeatedly; stopping here keeps the analytics from being
    // sent twice and a running poll from being restarted.
    if (state == _state) {
        return;
    }
    // Set before anything else, because PlayVideo below calls SetState again and must find Ready
    // as the current state for its change to Loading to count.
    _state = state;
    for (const Ref<SceneObject>& object : {_activeState, _loadingState, _noFillState}) {
        if (object) {
            object->SetActive(false);
        }
    }
    // Starts the video without showing the active state first. PlayVideo ends in Loading, and that
    // nested call sets the visible objects, so nothing is left to do here.
    if (state == VideoState::Ready && _payload.autoPlayOnFill && _canAutoplay) {
        PlayVideo();
        return;
    }
    const Ref<SceneObject> shown = state == VideoState::Ready     ? _activeState
                                   : state == VideoState::Loading ? _loadingState
                                                                  : _noFillState;
    if (shown) {
        shown->SetActive(true);
    }
    const bool fillsOn = state != VideoState::Loading;
    for (const Ref<Sprite>& fill : {_firstFill, _firstFillHighlight, _secondFill, _secondFillHighlight}) {
        EnableSprite(fill, fillsOn);
    }
    switch (state) {
        case VideoState::Ready:
            // An alwaysOn button can be Ready with nothing cached, and is then not reported as
            // shown. A loaded video also implies an ad location, which the next line dereferences.
            if (IsVideoLoaded()) {
                AdTrackingSystemLogger::LogAttemptToShowButtonFlow(*_payload.adLocation, true);
                SendButtonEvent("Shown");
            }
            break;
        case VideoState::Loading:
            StartPoll();
            break;
        case VideoState::NoFill:
            if (_payload.adLocation) {
                // The explicit std::string matters: this call takes a bool elsewhere, and a bare
                // literal would convert to bool in preference to a string.
                AdTrackingSystemLogger::LogAttemptToShowButtonFlow(*_payload.adLocation,
                                                                   std::string("NoFillButtonTimeout"));
            }
            SendButtonEvent("NoFill");
            // Chosen anew on each entry, so a player without a connection is told so instead of
            // reading that loading failed.
            SetLabel(_noVideosLabel, Web::CurrentReachability() != Reachability::None
                                         ? "EARN_COINS_LOADING_FAILED"
                                         : "CLOUDSAVE_STATUS_OFFLINE_INFO");
            break;
    }
}

void RewardForVideoButton::ResetButtonState() {
    if (_payload.alwaysOn) {
        SetState(VideoState::Ready);
        return;
    }
    // Written directly rather than through SetState, so that merely enabling the button sends no
    // NoFill event. A click, an ad event or the return to the app then moves it on.
    _state = VideoState::NoFill;
    for (const Ref<SceneObject>& object : {_activeState, _loadingState}) {
        if (object) {
            object->SetActive(false);
        }
    }
    if (_noFillState) {
        _noFillState->SetActive(true);
    }
}

// Ready does not prove that a video is cached, so the cache is asked again. With none, the click
// only leads to Loading, and _canAutoplay stays set for the video that may still come.
void RewardForVideoButton::PlayVideo() {
    if (IsVideoLoaded()) {
        // One click pays for one automatic start: the next video to load only makes the button
        // ready.
        _canAutoplay = false;
        AdTrackingSystemLogger::LogVideoAdButtonClick(*_payload.adLocation);
        SendButtonEvent("Clicked");
        AdSystemManager::Show(*_payload.adLocation, {this, &RewardForVideoButton::OnVideoWatched});
    }
    SetState(VideoState::Loading);
}

void RewardForVideoButton::OnVideoWatched() {
    if (_payload.onVideoWatched) {
        _payload.onVideoWatched();
    }
    // With _notset the callback above is all that happens, and no reward is queued.
    if (_payload.rewardType == CelebrationRewardType::_notset) {
        return;
    }
    QueueVideoReward(_payload, _cachedRewardAmount);
}

bool RewardForVideoButton::IsVideoLoaded() const {
    return _payload.adLocation && AdSystemManager::IsCached(*_payload.adLocation);
}

void RewardForVideoButton::StartPoll() {
    // Ends an earlier poll first, so that only one runs for the button.
    StopPoll();
    _cacheCoroutine = CoroutineUtil::StartCoroutine(CheckCacheState(Ref<RewardForVideoButton>(this)));
}

void RewardForVideoButton::StopPoll() {
    CoroutineUtil::StopCoroutine(_cacheCoroutine);
    _cacheCoroutine = {};
}

// Checks the cache at even intervals, at most CHECK_CACHE_STATE_COUNT times, and ends in Ready or
// NoFill. The first check comes after a wait, not at once.
Routine RewardForVideoButton::CheckCacheState(Ref<RewardForVideoButton> button) {
    for (int checks = 1;; ++checks) {
        co_await Seconds(CHECK_CACHE_STATE_TIMEOUT / CHECK_CACHE_STATE_COUNT);
        // The button may be destroyed during the wait, so the reference is tested before it is
        // used.
        if (!button) {
            co_return;
        }
        const bool loaded = button->IsVideoLoaded();
        // Only the first check is reported, so one poll gives one fill result, even if a video
        // arrives at a later check.
        if (checks == 1 && !button->_payload.flurryName.empty()) {
            Flurry::LogEventWithAParameter(Format(Flurry::EVENT_ATTEMPT_TO_FILL, button->_payload.flurryName), "Result",
                                           loaded ? "Fill" : "NoFill");
        }
        if (loaded) {
            // SetState can play the video and start a new poll in place of this one, so the
            // routine ends right after it.
            button->SetState(VideoState::Ready);
            co_return;
        }
        // Gives up early when the ad system has been through all its priority lists for this
        // location, without waiting for the remaining checks.
        const bool gaveUp = button->_payload.adLocation &&
                            AdSystemManager::HaveAllCachePoolPriorityListsWrapped(*button->_payload.adLocation);
        if (gaveUp || checks >= CHECK_CACHE_STATE_COUNT) {
            button->SetState(VideoState::NoFill);
            co_return;
        }
    }
}

void RewardForVideoButton::SendButtonEvent(const std::string& what) const {
    Flurry::LogEventWithAParameter(
        Flurry::EVENT_FREE_STUFF_VIDEO_BUTTON, what,
        Format(FLURRY_PARAMETER_VALUE_FORMAT, VideoRewardName(_payload), _cachedRewardAmount));
}

void RewardForVideoButton::Subscribe() {
    // Init and WhenEnabled both subscribe, in either order; the flag keeps the handlers from being
    // added twice.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    AdSystemManager::onCachedVideo.Add(this, &RewardForVideoButton::OnCachedVideo);
    AdSystemManager::onDismissedVideo.Add(this, &RewardForVideoButton::OnDismissedVideo);
    UIScreenEvents::OnApplicationResumed.Add(this, &RewardForVideoButton::OnApplicationResumed);
}

void RewardForVideoButton::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    AdSystemManager::onCachedVideo.Remove(this, &RewardForVideoButton::OnCachedVideo);
    AdSystemManager::onDismissedVideo.Remove(this, &RewardForVideoButton::OnDismissedVideo);
    UIScreenEvents::OnApplicationResumed.Remove(this, &RewardForVideoButton::OnApplicationResumed);
}

void RewardForVideoButton::OnCachedVideo(const AdCacheSlotInfo& /*cacheSlot*/, bool /*wasAlreadyCached*/) {
    SetState(VideoState::Ready);
}

void RewardForVideoButton::OnDismissedVideo(const AdCacheSlotInfo& /*cacheSlot*/, const AdLocationInfo& /*location*/) {
    // The video just shown may have been the only one cached, so the state is worked out again
    // from the cache.
    RefreshState();
}

void RewardForVideoButton::OnApplicationResumed() {
    // A click from before the app was left must not start a video on return.
    _canAutoplay = false;
    RefreshState();
}

}  // namespace zemlin
