/*
 * Picks the one state a menu button's sticker should show and draws it. SetupBreadCrumbState is
 * the centre: it asks StateForLocation, which applies the rule of the button's location to the top
 * screen, the running event and the gifts, awards and videos waiting, then switches the sprites on
 * or off. WhenEnabled subscribes to events that run it again, and a return from pause or focus
 * loss runs it once at the end of a frame. HideMarker and DisableEventBreadcrumb bypass that path
 * and only hide the sprites, leaving the stored state until the next setup.
 */
#include "ui/menus/breadcrumbs/BreadCrumbHelper.h"

#include <optional>
#include <string>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/VideoAdPrizeManager.h"
#include "data/colors/GlobalColors.h"
#include "data/colors/GlobalColorsGenerated.h"
#include "engine/math/VectorMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Sprite.h"
#include "foundation/time/CDateTime.h"
#include "meta/awards/AwardsManager.h"
#include "meta/events/IEventManager.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "meta/tournaments/TopRunRoot.h"
#include "save/facades/UserSave.h"
#include "save/gifts/FacebookWeeklyGiftManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/menus/badges/CharacterStickerManager.h"
#include "ui/menus/boards/HoverboardStickerManager.h"
#include "ui/menus/store/StoreScreen.h"

namespace zemlin {

ENGINE_REGISTER(BreadCrumbHelper);

namespace {

using State = BreadCrumbHelper::BreadCrumbStates;
using Location = BreadCrumbHelper::BreadCrumbLocations;

constexpr int LEADERBOARD_TAB = 1;  // The game-over screen's tabs: game over, leaderboard, tournament.

std::optional<std::string> TopScreen() {
    return Navigation::GetTopScreenName();
}

// A manager whose event is not active counts as None, the same as no manager, so the callers'
// switches fall to their default case.
ZTEventType ActiveEventType() {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    return event && event->IsEventActive() ? event->GetEventType() : ZTEventType::None;
}

bool IsAnyAwardCollectible() {
    return !AwardsManager::instance().GetAwardsForState(AwardState::Collectible).empty();
}

// Both must hold: the prize is on offer and a video is already cached, so the sticker does not
// promise a video that has yet to load.
bool IsVideoForKeysReady() {
    return VideoAdPrizeManager::instance().IsVideoForKeysAvailable() &&
           AdSystemManager::IsCached(AdLocations::EARN_COINS_VIDEOS);
}

// Decides two things: which states draw _eventIcon, and which ones DisableEventBreadcrumb may take
// down. A new event state has to be listed here for both.
bool IsEventState(State state) {
    return state == State::boardEventActive || state == State::expiredLimitedCharacter ||
           state == State::biggerJackpot || state == State::expiredLimitedBoard || state == State::characterDay;
}

bool IsGiftState(State state) {
    return state == State::giftCharacter || state == State::giftBoard || state == State::facebookGift ||
           state == State::dailyGift;
}

// The flags say which kinds the calling button covers. Boards come first, so with both allowed and
// both free the result is giftBoard.
State GiftState(bool boards, bool characters) {
    if (boards && BreadCrumbHelper::ShouldShowBoardsGiftSticker()) {
        return State::giftBoard;
    }
    if (characters && BreadCrumbHelper::ShouldShowCharactersGiftSticker()) {
        return State::giftCharacter;
    }
    return State::inactive;
}

// A collectible award outranks an event, and an event outranks a free gift: an award during
// CharacterDay gives collectAward. Event types without a case here, such as BiggerJackpot, still
// let a gift show.
State MeButtonState(ZTEventType event) {
    if (IsAnyAwardCollectible()) {
        return State::collectAward;
    }
    switch (event) {
        case ZTEventType::SpecialPowerBoard:
            return State::boardEventActive;
        case ZTEventType::ExpiredLimitedCharacter:
            return State::expiredLimitedCharacter;
        case ZTEventType::ExpiredLimitedBoard:
            return State::expiredLimitedBoard;
        case ZTEventType::CharacterDay:
            return State::characterDay;
        default:
            return GiftState(true, true);
    }
}

// An open board screen or an event already tried silences the button altogether, the free-board
// gift included. With no top screen the optional is empty and equals no name, so the first test is
// false.
State BoardsButtonState(const std::optional<std::string>& top, ZTEventType event) {
    if (top == "BoardScreen" || ZTEventsManagerController::instance().HasTheCurrentEventBeenTried()) {
        return State::inactive;
    }
    switch (event) {
        case ZTEventType::SpecialPowerBoard:
            return State::boardEventActive;
        case ZTEventType::ExpiredLimitedBoard:
            return State::expiredLimitedBoard;
        default:
            return GiftState(true, false);
    }
}

// Unlike the boards button, this one does not ask whether the event has been tried; only its own
// screen silences it.
State CharactersButtonState(const std::optional<std::string>& top, ZTEventType event) {
    if (top == "CharacterScreen") {
        return State::inactive;
    }
    switch (event) {
        case ZTEventType::ExpiredLimitedCharacter:
            return State::expiredLimitedCharacter;
        case ZTEventType::CharacterDay:
            return State::characterDay;
        default:
            return GiftState(false, true);
    }
}

}  // namespace

void BreadCrumbHelper::Describe(TypeBuilder<BreadCrumbHelper>& type) {
    type.Base<Component>()
        .Field("_sticker", &BreadCrumbHelper::_sticker)
        .Field("_stickerShadow", &BreadCrumbHelper::_stickerShadow)
        .Field("_giftIcon", &BreadCrumbHelper::_giftIcon)
        .Field("_earnKeysIcon", &BreadCrumbHelper::_earnKeysIcon)
        .Field("_eventIcon", &BreadCrumbHelper::_eventIcon)
        .Field("_awardIcon", &BreadCrumbHelper::_awardIcon)
        .Field("_topRunIcon", &BreadCrumbHelper::_topRunIcon)
        .Field("_notification", &BreadCrumbHelper::_notification)
        .Field("_currentLocation", &BreadCrumbHelper::_currentLocation);
}

bool BreadCrumbHelper::ShouldShowBoardsGiftSticker() {
    return HoverboardStickerManager::ShouldShowHoverboardStickerFlow() &&
           HoverboardStickerManager::IsAnyBoardOrAbilityFree();
}

bool BreadCrumbHelper::ShouldShowCharactersGiftSticker() {
    return CharacterStickerManager::ShouldShowCharacterThemesStickerFlow() &&
           CharacterStickerManager::IsAnyCharacterWithFreeTheme();
}

// Compares whole days, not elapsed hours. A gift given on Monday at 23:50 counts as Monday 00:00,
// so at 00:01 on Tuesday the next one is due; for the rest of Monday the two sides are equal and
// it is not.
bool BreadCrumbHelper::IsDailyGiftDue() {
    return UserSave::dailyGiftLastGiven().Midnight() < CDateTime::Today();
}

void BreadCrumbHelper::SetupBreadCrumbState() {
    // The state is stored before drawing because EnableBreadCrumbElements reads _currentState
    // rather than taking an argument.
    _currentState = StateForLocation();
    if (_currentState != State::inactive) {
        EnableBreadCrumbElements();
    } else {
        DisableBreadCrumbElements();
    }
}

BreadCrumbHelper::BreadCrumbStates BreadCrumbHelper::StateForLocation() {
    const std::optional<std::string> top = TopScreen();
    const ZTEventType event = ActiveEventType();
    switch (_currentLocation) {
        case Location::meButton:
            return MeButtonState(event);
        case Location::shopButton:
            return ShopButtonState(event == ZTEventType::BiggerJackpot);
        case Location::hoverboardsButton:
            return BoardsButtonState(top, event);
        case Location::charactersButton:
            return CharactersButtonState(top, event);
        case Location::earnCoinsFooterButton:
            return EarnCoinsFooterState(top);
        case Location::earnCoinsVideoButton:
            return IsVideoForKeysReady() ? State::earnKeys : State::inactive;
        case Location::awardsButton:
            // With no top screen the inequality is true, so a waiting award still shows; only the
            // awards screen itself hides it.
            return top != "AwardsScreen" && IsAnyAwardCollectible() ? State::collectAward : State::inactive;
        case Location::friendsButton:
        case Location::topRunButton:
        case Location::topRunTab:
            return TopRunState();
        case Location::facebookGiftButton:
            return IsWeeklyGiftShown() ? State::facebookGift : State::inactive;
        // Locations without a rule of their own, such as upgradesFooter and mysteryBoxPrizeList,
        // stay without a sticker.
        default:
            return State::inactive;
    }
}

// The daily gift hides a bigger jackpot until it is no longer due. Each mark has its own flag, set
// once and not cleared, so a component asks for at most one scroll per mark while later calls just
// return the state. This makes the call more than a query: it can change where the store opens.
BreadCrumbHelper::BreadCrumbStates BreadCrumbHelper::ShopButtonState(bool biggerJackpot) {
    // The store opens at the mystery boxes the first time each of these marks shows.
    if (IsDailyGiftDue()) {
        if (!_dailyGiftScrolled) {
            _dailyGiftScrolled = true;
            StoreScreen::ScrollToInterestPointOnNextShow(StoreScreen::StoreInterestPoint::MysteryBox);
        }
        return State::dailyGift;
    }
    if (biggerJackpot) {
        if (!_biggerJackpotScrolled) {
            _biggerJackpotScrolled = true;
            StoreScreen::ScrollToInterestPointOnNextShow(StoreScreen::StoreInterestPoint::MysteryBox);
        }
        return State::biggerJackpot;
    }
    return State::inactive;
}

// The weekly gift goes before the video for keys, so with both waiting the footer shows
// facebookGift. The screen this button leads to shows neither.
BreadCrumbHelper::BreadCrumbStates BreadCrumbHelper::EarnCoinsFooterState(const std::optional<std::string>& top) const {
    if (top == "FreeStuffScreen") {
        return State::inactive;
    }
    if (IsWeeklyGiftShown()) {
        return State::facebookGift;
    }
    return IsVideoForKeysReady() ? State::earnKeys : State::inactive;
}

bool BreadCrumbHelper::IsWeeklyGiftShown() const {
    return _giftIcon && FacebookWeeklyGiftManager::IsGiftAvailable();
}

// The game-over screen tells of its tab changes through `SetupBreadCrumbStateGameOverTab`.
BreadCrumbHelper::BreadCrumbStates BreadCrumbHelper::TopRunState() {
    // The manager and its tournament can each be missing, so both are tested before the question
    // about results is asked.
    const Shared<IManager> tournaments = TopRunRoot::manager();
    if (!tournaments || !tournaments->tournament() || !TopRunRewardHelper::ShouldShowResults()) {
        return State::inactive;
    }
    const std::optional<std::string> top = TopScreen();
    if (top == "TopRunUI") {
        return State::inactive;
    }
    // On the game-over screen only tab 1 shows the mark: tabs 0 and 2 give inactive. On other
    // screens, apart from TopRunUI, the last stored tab plays no part.
    if (top == "GameOverScreen") {
        return _gameOverTab == LEADERBOARD_TAB ? State::topRun : State::inactive;
    }
    return State::topRun;
}

void BreadCrumbHelper::SetupBreadCrumbStateGameOverTab(int tab) {
    // The tab is stored first, since TopRunState reads it during the setup that follows.
    _gameOverTab = tab;
    SetupBreadCrumbState();
}

// Expects an active _currentState. The sticker is painted in the gift colour first and the switch
// below then overrides it where a state has its own, so no colour from an earlier state is left on
// it.
void BreadCrumbHelper::EnableBreadCrumbElements() {
    const Color gift = GlobalColors::GIFT_COLOR.ToColor();
    EnableSprite(_sticker, true);
    SetColor(_sticker, gift);
    EnableSprite(_stickerShadow, true);
    if (_notification) {
        _notification->SetActive(false);
    }

    // Each active state turns on exactly one of these five icons and turns the other four off,
    // which clears the icon of the state before. A new state needs a place in one of these tests,
    // or its sticker shows without an icon.
    EnableSprite(_awardIcon, _currentState == State::collectAward);
    EnableSprite(_topRunIcon, _currentState == State::topRun);
    EnableSprite(_eventIcon, IsEventState(_currentState));
    EnableSprite(_giftIcon, IsGiftState(_currentState));
    EnableSprite(_earnKeysIcon, _currentState == State::earnKeys);

    switch (_currentState) {
        case State::giftCharacter:
        case State::giftBoard:
            SetColor(_giftIcon, GlobalColors::GIFT_LABEL_COLOR.ToColor());
            break;
        case State::earnKeys:
            SetColor(_sticker, GlobalColorsGenerated::DISCOUNT_STICKER_COLOR.ToColor());
            SetColor(_earnKeysIcon, GlobalColorsGenerated::DISCOUNT_STICKER_LABEL_COLOR.ToColor());
            break;
        case State::collectAward:
            SetColor(_sticker, GlobalColors::AWARDS_COLLECTIBLE_STICKER_COLOR.ToColor());
            break;
        case State::topRun:
            SetColor(_sticker, GlobalColors::TOP_RUN_STICKER_COLOR.ToColor());
            break;
        case State::facebookGift:
            SetColor(_sticker, GlobalColorsGenerated::WEEKLYHUNT_TIMER_BG.ToColor());
            SetColor(_giftIcon, GlobalColorsGenerated::WEEKLYHUNT_TIMER_TEXT.ToColor());
            break;
        case State::dailyGift:
            // Without a palette the sticker stays in the gift colour set above.
            if (const Ref<ColorData> palette = ColorData::instance()) {
                SetColor(_sticker, palette->sun);
                SetColor(_giftIcon, palette->mahogany);
            }
            break;
        default:
            break;  // The event states keep the gift colour.
    }

    // Counts every drawing of an active marker on this button, not every new marker: three
    // triggers in the same state add three.
    if (_currentLocation == Location::meButton) {
        UserSave::IncrementNumberOfBreadCrumbsShownOnFrontPage();
    }
}

// Touches only what is visible: _currentState is not reset. The other badge comes back here, as
// the two take turns.
void BreadCrumbHelper::DisableBreadCrumbElements() {
    for (const Ref<Sprite>& sprite :
         {_sticker, _eventIcon, _stickerShadow, _awardIcon, _topRunIcon, _giftIcon, _earnKeysIcon}) {
        EnableSprite(sprite, false);
    }
    if (_notification) {
        _notification->SetActive(true);
    }
}

void BreadCrumbHelper::DisableEventBreadcrumb() {
    // Acts only when no event runs and the marker shown belongs to one. With no event left,
    // characterDay is taken down while giftBoard or collectAward stays.
    if (ActiveEventType() != ZTEventType::None || !Owner().IsActive() || !IsEventState(_currentState) ||
        _currentState == State::expiredLimitedBoard) {
        return;  // A limited board keeps its marker.
    }
    DisableBreadCrumbElements();
}

void BreadCrumbHelper::WhenEnabled() {
    ZTEventsManagerController::OnZTEventStartedHandler.Add(this, &BreadCrumbHelper::SetupBreadCrumbState);
    ZTEventsManagerController::OnZTEventChangedHandler.Add(this, &BreadCrumbHelper::SetupBreadCrumbState);
    // The end of an event hides the marker whatever it shows, without working out a new state.
    ZTEventsManagerController::OnZTEventFinishedHandler.Add(this, &BreadCrumbHelper::HideMarker);
    UIScreenEvents::OnApplicationResumed.Add(this, &BreadCrumbHelper::DisableEventBreadcrumb);
    // Only the footer button follows video caching, so the other locations are not redrawn each
    // time an ad loads or fails.
    if (_currentLocation == Location::earnCoinsFooterButton) {
        AdSystemManager::onCachedVideo.Add(this, &BreadCrumbHelper::OnVideoCached);
        AdSystemManager::onFailedToCacheVideo.Add(this, &BreadCrumbHelper::OnVideoFailedToCache);
    }
    // Nothing is heard while disabled, so the state is worked out afresh after subscribing.
    SetupBreadCrumbState();
}

void BreadCrumbHelper::WhenDisabled() {
    ZTEventsManagerController::OnZTEventStartedHandler.Remove(this, &BreadCrumbHelper::SetupBreadCrumbState);
    ZTEventsManagerController::OnZTEventChangedHandler.Remove(this, &BreadCrumbHelper::SetupBreadCrumbState);
    ZTEventsManagerController::OnZTEventFinishedHandler.Remove(this, &BreadCrumbHelper::HideMarker);
    UIScreenEvents::OnApplicationResumed.Remove(this, &BreadCrumbHelper::DisableEventBreadcrumb);
    // Removed without asking for the location, which SetCurrentLocation may have changed since
    // WhenEnabled; a test here could leave a handler behind.
    AdSystemManager::onCachedVideo.Remove(this, &BreadCrumbHelper::OnVideoCached);
    AdSystemManager::onFailedToCacheVideo.Remove(this, &BreadCrumbHelper::OnVideoFailedToCache);
}

// The arguments do not matter, because the setup asks IsVideoForKeysReady again.
void BreadCrumbHelper::OnVideoCached(const AdCacheSlotInfo& /*slot*/, bool /*wasCached*/) {
    SetupBreadCrumbState();
}

void BreadCrumbHelper::OnVideoFailedToCache(const AdCacheSlotInfo& /*slot*/) {
    SetupBreadCrumbState();
}

// Only notes the return. Pause and focus may both report it, and the shared flag lets LateInFrame
// answer them with a single setup.
void BreadCrumbHelper::WhenPaused(bool paused) {
    if (!paused) {
        _isApplicationResuming = true;
    }
}

void BreadCrumbHelper::WhenFocused(bool focused) {
    if (focused) {
        _isApplicationResuming = true;
    }
}

void BreadCrumbHelper::LateInFrame() {
    if (_isApplicationResuming) {
        // Cleared before the setup, so one return causes one redraw and not one in every frame.
        _isApplicationResuming = false;
        SetupBreadCrumbState();
    }
}

void BreadCrumbHelper::EachFrame() {
    if (_currentState != State::collectAward || !_sticker || !_stickerShadow) {
        return;
    }
    // Scaling by the frame time keeps the speed the same at any frame rate: 60 degrees a second
    // over a frame of 0.02 seconds is 1.2 degrees, a full turn in 6 seconds. Sticker and shadow
    // get the same turn and so stay aligned.
    const Quat turn = FromEuler(Vec3(0, 0, AWARD_SPIN_DEGREES_PER_SECOND * Time::Delta()));
    for (const Ref<Sprite>& sprite : {_sticker, _stickerShadow}) {
        Transform& node = sprite->Node();
        node.SetLocalRotation(node.LocalRotation() * turn);
    }
}

}  // namespace zemlin
