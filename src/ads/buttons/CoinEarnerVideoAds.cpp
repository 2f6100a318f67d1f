/*
 * Drives a button that offers a prize for watching a video, as a small state machine over Loading,
 * NoVideo and VideoReady. Init dresses the widgets, fetches the prize, subscribes to the ad events
 * and then picks a first state; the prize has to come before the state, because entering
 * VideoReady logs it. SetButtonState is the one place that changes the state, and entering Loading
 * starts a timed check that ends in one of the other two. Cached and finished videos, a resumed
 * application and taps lead back to it. Disabling drops the subscriptions and the check, and
 * enabling restores them.
 */
#include "ads/buttons/CoinEarnerVideoAds.h"

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "ads/QuickVideoButtonHelper.h"
#include "ads/VideoAdPrizeManager.h"
#include "analytics/Flurry.h"
#include "data/earning/EarnCoinsData.h"
#include "data/texts/Strings.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/web/Web.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/frames/CoroutineUtil.h"
#include "ui/UIScreenEvents.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/HorizontalLayout.h"

namespace zemlin {

ENGINE_REGISTER(CoinEarnerVideoAds);

namespace {

constexpr Color BACKGROUND_TOP = Color32{0xff, 0x84, 0x01, 0xff}.ToColor();
constexpr Color BACKGROUND_BOTTOM = Color32{0xff, 0xcc, 0x00, 0xff}.ToColor();
constexpr Color OUTLINE_TOP = Color32{0xd6, 0x62, 0x00, 0xff}.ToColor();
constexpr Color OUTLINE_BOTTOM = Color32{0xed, 0x93, 0x00, 0xff}.ToColor();
constexpr Color GLOW = Color32{0xff, 0xf2, 0x85, 0xff}.ToColor();
constexpr Color TITLE_EFFECT = Color32{0xff, 0xc6, 0x80, 0xff}.ToColor();

void Gradient(const Ref<Sprite>& sprite, Color top, Color bottom) {
    if (sprite) {
        sprite->SetHasGradient(true);
        sprite->SetGradientTop(top);
        sprite->SetGradientBottom(bottom);
    }
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void CoinEarnerVideoAds::Describe(TypeBuilder<CoinEarnerVideoAds>& type) {
    type.Base<Component>()
        .Field("_backgroundSprite", &CoinEarnerVideoAds::_backgroundSprite)
        .Field("_outlineSprite", &CoinEarnerVideoAds::_outlineSprite)
        .Field("_glowSprite", &CoinEarnerVideoAds::_glowSprite)
        .Field("_loadingSprite", &CoinEarnerVideoAds::_loadingSprite)
        .Field("_noConnectionSprite", &CoinEarnerVideoAds::_noConnectionSprite)
        .Field("_tvObject", &CoinEarnerVideoAds::_tvObject)
        .Field("_starPrefab", &CoinEarnerVideoAds::_starPrefab)
        .Field("_buttonOverlayController", &CoinEarnerVideoAds::_buttonOverlayController)
        .Field("_prizeContent", &CoinEarnerVideoAds::_prizeContent)
        .Field("_title", &CoinEarnerVideoAds::_title)
        .Field("_description", &CoinEarnerVideoAds::_description)
        .Field("_buttonText", &CoinEarnerVideoAds::_buttonText)
        .Field("_buttonLayout", &CoinEarnerVideoAds::_buttonLayout)
        .Field("_prizeIconDepth", &CoinEarnerVideoAds::_prizeIconDepth)
        .Field("_spritePrefab", &CoinEarnerVideoAds::_spritePrefab)
        .Field("_starAnimationPause", &CoinEarnerVideoAds::_starAnimationPause)
        .Field("_prizeIconSetups", &CoinEarnerVideoAds::_prizeIconSetups)
        .Handler("OnClick", &CoinEarnerVideoAds::OnClick);
}

void CoinEarnerVideoAds::Init() {
    _prizeIcons.emplace();
    Dress();
    SetupPrizeIcons();
    SubscribeToEvents();
    RefreshButton();
}

// Sets the looks that do not depend on the button state. Each widget reference is optional, and
// without a ColorData instance the palette colours are skipped while the fixed colours and the
// texts are still applied.
void CoinEarnerVideoAds::Dress() {
    Gradient(_backgroundSprite, BACKGROUND_TOP, BACKGROUND_BOTTOM);
    Gradient(_outlineSprite, OUTLINE_TOP, OUTLINE_BOTTOM);
    if (_glowSprite) {
        _glowSprite->SetColor(GLOW);
    }
    const Ref<ColorData> colors = ColorData::instance();
    if (_title) {
        if (colors) {
            _title->SetColor(colors->mahogany);
        }
        _title->SetEffectColor(TITLE_EFFECT);
        _title->SetText(Strings::Get("FREE_STUFF_DAILY_VIDEO"));
    }
    if (_description) {
        _description->SetColor(Color::WHITE);
        if (colors) {
            _description->SetEffectColor(colors->shadow);
        }
        _description->SetText(Strings::Get("FREE_STUFF_DAILY_VIDEO_DESC"));
    }
    if (_buttonText) {
        _buttonText->SetText(Strings::Get("FREE_STUFF_WATCH_VIDEO"));
    }
    if (_buttonLayout) {
        _buttonLayout->Align();
    }
}

// Runs on Init, on later enables and after each finished video, so it has to be repeatable: the
// star and the icon sprites are created only where they are still missing, and are otherwise
// reused for the new prize.
void CoinEarnerVideoAds::SetupPrizeIcons() {
    const Shared<VideoAdPrize> prize = VideoAdPrizeManager::instance().GetVideoAdPrize();
    _currentVideoAdPrize = prize;
    const std::vector<EarnCoinButtonPrizeIconSetup*> setups =
        PrizeIconSetup::GetPrizeIconSetupsWithTypeAndDeactivateTheRest(_prizeIconSetups, prize->prizeType);
    if (!_star && _starPrefab && _prizeContent) {
        _star = Instantiate(_starPrefab, Ref<Transform>(&_prizeContent->Node()));
    }
    // The star sits where the first matching setup wants it; with no matching setup it keeps its
    // last position.
    if (_star && !setups.empty()) {
        _star->Node().SetLocalPosition(setups.front()->starPosition());
    }
    for (std::size_t index = 0; index < setups.size(); ++index) {
        std::vector<Ref<Sprite>>& icons = *_prizeIcons;
        // Grows the pool only past its current end. With two sprites made earlier and three setups
        // now, indexes 0 and 1 reuse theirs and only index 2 instantiates one.
        if (index >= icons.size() && _spritePrefab && _prizeContent) {
            const Ref<SceneObject> made = Instantiate(_spritePrefab, Ref<Transform>(&_prizeContent->Node()));
            const Ref<Sprite> sprite = made->Get<Sprite>();
            if (sprite) {
                sprite->SetDepth(_prizeIconDepth);
            }
            // Pushed even when the prefab carries no Sprite, so that positions in the pool keep
            // matching positions in the setups.
            icons.push_back(sprite);
        }
        if (index < icons.size()) {
            setups[index]->SetIconSprite(icons[index]);
        }
        setups[index]->Setup(false);
    }
    // A tap or a disable has cleared this flag. Left false, the new routine would end after its
    // start delay without playing the star once.
    _runAnimations = true;
    StartRoutine(AnimateStar());
}

// Asks the ad system afresh instead of trusting the stored state. It never yields NoVideo, which
// only the timed check can reach, and it returns the computed state even if SetButtonState ignored
// it because the object is inactive.
CoinEarnerVideoAds::ButtonState CoinEarnerVideoAds::RefreshButton() {
    const ButtonState state =
        AdSystemManager::IsCached(AdLocations::EARN_COINS_VIDEOS) ? ButtonState::VideoReady : ButtonState::Loading;
    SetButtonState(state);
    return state;
}

// Applies a state to the overlay, the icons, the text and the logs together. It does the whole
// work on each call, even if the state is the same as before, so a repeated Loading restarts the
// timed check and a repeated VideoReady is logged again.
void CoinEarnerVideoAds::SetButtonState(ButtonState state) {
    // While inactive, nothing is touched, not even the stored state. WhenEnabled makes up for this
    // by refreshing a button that was not ready.
    if (!Owner().IsActive()) {
        return;
    }
    _currentButtonState = state;
    if (_buttonOverlayController) {
        if (state == ButtonState::VideoReady) {
            _buttonOverlayController->GoToNormalState();
        } else {
            _buttonOverlayController->GoToNotAvailableState();
        }
    }
    Show(_loadingSprite, state == ButtonState::Loading);
    Show(_noConnectionSprite, state == ButtonState::NoVideo);
    Show(_tvObject, state == ButtonState::VideoReady);
    std::string textKey = "FREE_STUFF_WATCH_VIDEO";
    if (state == ButtonState::Loading) {
        textKey = "EARN_COINS_LOADING";
    } else if (state == ButtonState::NoVideo) {
        // NoVideo covers two cases that differ only in the text: online, the load failed; offline,
        // the player is told about the connection. The same icon shows for both.
        textKey =
            Web::CurrentReachability() != Reachability::None ? "EARN_COINS_LOADING_FAILED" : "FREE_STUFF_NO_CONNECTION";
    }
    if (_buttonText) {
        _buttonText->SetText(Strings::Get(textKey));
    }
    switch (state) {
        case ButtonState::Loading:
            // The previous check must end first, or two would run side by side and the older one
            // could declare NoVideo before the new one had its full time.
            StopCacheCheck();
            _checkCacheState = CoroutineUtil::StartCoroutine(CheckCacheState());
            break;
        case ButtonState::NoVideo:
            AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::EARN_COINS_VIDEOS, "NoFillButtonTimeout");
            break;
        case ButtonState::VideoReady:
            AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::EARN_COINS_VIDEOS, true);
            break;
    }
    // Aligned last, after the icons were switched and the text replaced, so that the layout works
    // from the new contents.
    if (_buttonLayout) {
        _buttonLayout->Align();
    }
    if (state == ButtonState::VideoReady && _currentVideoAdPrize) {
        // The first star unwraps the optional, the second the shared pointer. The optional is
        // empty until SetupPrizeIcons has run.
        QuickVideoButtonHelper::LogShownEvent(EVENT_BUTTON_SHOWN, **_currentVideoAdPrize);
    }
}

// Looks three times in the ten seconds that loading may take, and gives up early when every network was tried.
Routine CoinEarnerVideoAds::CheckCacheState() {
    for (int attempt = 1; attempt <= CHECK_CACHE_STATE_COUNT; ++attempt) {
        // The wait comes before the look. Ten seconds as a float divided by three gives about
        // 3.33, so the looks fall near 3.3, 6.7 and 10 seconds.
        co_await Seconds(CHECK_CACHE_STATE_TIMEOUT / CHECK_CACHE_STATE_COUNT);
        if (AdSystemManager::IsCached(AdLocations::EARN_COINS_VIDEOS)) {
            SetButtonState(ButtonState::VideoReady);
            co_return;
        }
        if (AdSystemManager::HaveAllCachePoolPriorityListsWrapped(AdLocations::EARN_COINS_VIDEOS)) {
            break;
        }
    }
    // Reached both when the looks are used up and when the loop broke off early.
    SetButtonState(ButtonState::NoVideo);
}

// Plays the clips on the star's children, pauses and repeats. The flag is read only between waits,
// so after it is cleared the routine can linger for up to one pause, 3 seconds by default, before
// it ends.
Routine CoinEarnerVideoAds::AnimateStar() {
    co_await Seconds(STAR_START_DELAY);
    while (_runAnimations) {
        if (_star) {
            for (const Transform* child : _star->Node().Children()) {
                if (const Ref<ClipPlayer> player = child->Owner().Get<ClipPlayer>()) {
                    player->Play();
                }
            }
        }
        co_await Seconds(_starAnimationPause);
    }
}

void CoinEarnerVideoAds::OnClick() {
    switch (_currentButtonState) {
        case ButtonState::VideoReady: {
            // The video may have gone since the button became ready. The refresh then puts the
            // button back to Loading, and the tap is not logged as a click.
            if (!AdSystemManager::IsCached(AdLocations::EARN_COINS_VIDEOS)) {
                RefreshButton();
                return;
            }
            AdTrackingSystemLogger::LogVideoAdButtonClick(AdLocations::EARN_COINS_VIDEOS);
            // Leaving VideoReady before the offer is triggered means that a second tap lands in
            // the Loading case and does nothing.
            SetButtonState(ButtonState::Loading);
            const std::string reward = _currentVideoAdPrize ? (*_currentVideoAdPrize)->AsString() : std::string();
            // The value has two parts split by a semicolon, in the order of the key. The state is
            // written out as VideoReady because the stored one has already become Loading.
            Flurry::LogEventWithAParameter(EVENT_BUTTON_CLICKED, "State;Reward",
                                           EnumName(ButtonState::VideoReady) + ";" + reward);
            EarnCoinsData::Trigger(EARN_CURRENCY_PROFILE_INDEX);
            // Lets the star routine run out; VideoFinished starts it again through
            // SetupPrizeIcons.
            _runAnimations = false;
            break;
        }
        case ButtonState::NoVideo:
            Flurry::LogEventWithAParameter(EVENT_BUTTON_CLICKED, "State;Reward",
                                           EnumName(ButtonState::NoVideo) + ";No Reward");
            RefreshButton();
            break;
        case ButtonState::Loading:
            break;
    }
}

void CoinEarnerVideoAds::WhenEnabled() {
    SubscribeToEvents();
    // The optional is empty until Init has run, so an enable that comes earlier only subscribes
    // and leaves the rest to Init.
    if (_prizeIcons) {
        SetupPrizeIcons();
        // Hidden, it stopped looking and heard of no video. A ready button needs no second look: a tap finds out.
        if (_currentButtonState != ButtonState::VideoReady) {
            RefreshButton();
        }
    }
}

// Logs whether a video was on offer when the button went away, then stops what WhenEnabled and the
// Loading state had started.
void CoinEarnerVideoAds::WhenDisabled() {
    AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::EARN_COINS_VIDEOS,
                                                       _currentButtonState == ButtonState::VideoReady);
    UnsubscribeFromEvents();
    StopCacheCheck();
    _runAnimations = false;
}

void CoinEarnerVideoAds::WhenDestroyed() {
    UnsubscribeFromEvents();
    StopCacheCheck();
}

// Called from both Init and WhenEnabled, in either order. The flag keeps the handlers from being
// added twice, which would run them twice for one event.
void CoinEarnerVideoAds::SubscribeToEvents() {
    if (_hasSubscribedToEvents) {
        return;
    }
    _hasSubscribedToEvents = true;
    UIScreenEvents::OnApplicationResumed.Add(this, &CoinEarnerVideoAds::Refresh);
    AdSystemManager::onFinishedWatchingVideo.Add(this, &CoinEarnerVideoAds::VideoFinished);
    AdSystemManager::onCachedVideo.Add(this, &CoinEarnerVideoAds::VideoCached);
}

void CoinEarnerVideoAds::UnsubscribeFromEvents() {
    if (!_hasSubscribedToEvents) {
        return;
    }
    _hasSubscribedToEvents = false;
    UIScreenEvents::OnApplicationResumed.Remove(this, &CoinEarnerVideoAds::Refresh);
    AdSystemManager::onFinishedWatchingVideo.Remove(this, &CoinEarnerVideoAds::VideoFinished);
    AdSystemManager::onCachedVideo.Remove(this, &CoinEarnerVideoAds::VideoCached);
}

// Also called when no check was ever started, as on the first Loading. Resetting the handle drops
// the link to the stopped routine.
void CoinEarnerVideoAds::StopCacheCheck() {
    _checkCacheState.Stop();
    _checkCacheState = {};
}

void CoinEarnerVideoAds::VideoFinished(const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& /*location*/) {
    // The prize is fetched again before the refresh, because a refresh that finds another video
    // logs the button together with the current prize.
    SetupPrizeIcons();
    RefreshButton();
}

void CoinEarnerVideoAds::VideoCached(const AdCacheSlotInfo& /*slot*/, bool /*wasAlreadyCached*/) {
    // Without this, a check still waiting would go on looking after the button is ready, and could
    // turn it to NoVideo.
    StopCacheCheck();
    SetButtonState(ButtonState::VideoReady);
}

}  // namespace zemlin
