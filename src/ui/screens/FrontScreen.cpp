/*
 * Runs the main menu from creation to destruction: `Init` prepares the buttons once, `Show`
 * subscribes to events, queues popups and starts the buttons moving, and `Hide` undoes the
 * subscriptions. Events heard while it is shown mostly lead back to one of two places, a fresh
 * look at the side buttons or `TryShowInterstitial`. `OnAnimationsComplete` is the turning point:
 * it enables the start button and sets `_buttonsHaveTweened`, without which no interstitial is
 * shown. Within `Show` the order counts, since `QueueWelcomeOrShowInterstitial` sets the flag that
 * `BringInButtons` reads.
 */
#include "ui/screens/FrontScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AdCacheSlots.h"
#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "ads/OfferWallManager.h"
#include "ads/QuickVideoButtonHelper.h"
#include "ads/VideoAdPrizeManager.h"
#include "analytics/Flurry.h"
#include "analytics/abtests/ABTestManager.h"
#include "cloud/CloudSave.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "data/options/AgeRestriction.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/application/PlatformManager.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/CoroutineUtil.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/ZTEventType.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/promotions/PromotionDefinition.h"
#include "meta/events/promotions/PromotionManager.h"
#include "meta/rewards/RewardManager.h"
#include "meta/rewards/WelcomeBackRewardManager.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/device/DeviceUtility.h"
#include "presentation/bundles/AssetBundleManager.h"
#include "run/game/Game.h"
#include "save/facades/OnboardingSave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/UserSave.h"
#include "save/refresh/AppRefreshHandler.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonChangeScreen.h"
#include "ui/layout/Layout.h"
#include "ui/menus/topbar/TopBar.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/characters/UpdateAppPopup.h"
#include "ui/slideins/SlideIn.h"

namespace zemlin {

ENGINE_REGISTER(FrontScreen);

namespace {

bool TutorialCompleted() {
    return OnboardingSave::isTutorialCompleted();
}

/// At least a whole day between two dates of the same kind.
bool ADayHasPassed(DateTime since, DateTime now) {
    // Exactly 24 hours is enough, whatever the calendar says: a stamp of 10:00 yesterday passes
    // from 10:00 today.
    return now >= since + Duration::Seconds(24 * 60 * 60);
}

}  // namespace

void FrontScreen::Describe(TypeBuilder<FrontScreen>& type) {
    type.Base<RunStartScreen>()
        .Field("_tweenButtons", &FrontScreen::_tweenButtons)
        .Field("_widgetFrames", &FrontScreen::_widgetFrames)
        .Field("_startButtonCollider", &FrontScreen::_startButtonCollider)
        .Field("_tapToPlayLabel", &FrontScreen::_tapToPlayLabel)
        .Field("_topLeftLayout", &FrontScreen::_topLeftLayout)
        .Field("_showEventsPopupButton", &FrontScreen::_showEventsPopupButton)
        .Field("_myTourContainer", &FrontScreen::_myTourContainer)
        .Field("_myTourButton", &FrontScreen::_myTourButton)
        .Field("_topRightLayout", &FrontScreen::_topRightLayout)
        .Field("_quickVideoButton", &FrontScreen::_quickVideoButton)
        .Field("_quickVideoButtonPrefab", &FrontScreen::_quickVideoButtonPrefab)
        .Field("_offerWallButton", &FrontScreen::_offerWallButton)
        .Field("_tokenMysteryBoxButtonPrefab", &FrontScreen::_tokenMysteryBoxButtonPrefab)
        .Field("_bottomParent", &FrontScreen::_bottomParent)
        .Handler("EventsButtonClicked", &FrontScreen::EventsButtonClicked)
        .Handler("OfferWallButtonClicked", &FrontScreen::OfferWallButtonClicked);
}

// Versions.

std::string FrontScreen::FormatVersionNumber(const std::string& version) {
    const std::size_t first = version.find('.');
    if (first == std::string::npos) {
        return version;
    }
    const std::size_t second = version.find('.', first + 1);
    // For "12.10.3" the points are at 2 and 5, which gives "12.10". For "12.10" the second search
    // finds nothing, and `npos` as the length takes the whole text.
    return version.substr(0, second);
}

// Asking changes the answer: the versions are stored on the way, so an update is reported once.
// Going from 2.4.1 to 2.4.7 compares "2.4" with "2.4", returns false and stores nothing; going on
// to 2.5.0 returns true, and the next call returns false. Any difference counts, a lower number
// too.
bool FrontScreen::ShouldDisplayChangeLog() {
    const std::string installed = DeviceUtility::GetBundleVersion();
    const std::string lastSeen = UserSave::lastSeenBundleVersion();
    if (FormatVersionNumber(installed) == FormatVersionNumber(lastSeen)) {
        return false;
    }
    // An empty text means that no version was stored before. The installed one is then recorded,
    // but there is no update to tell about.
    const bool updated = !lastSeen.empty();
    if (updated) {
        UserSave::SetIsFreshInstall(false);
    }
    UserSave::SetPreviouslySeenBundleVersion(lastSeen);
    UserSave::SetLastSeenBundleVersion(installed);
    return updated;
}

// The life of the screen.

void FrontScreen::Init() {
    if (_tapToPlayLabel) {
        _tapToPlayLabel->SetText(Strings::Get(StringID::FRONT_UI_TAP_TO_PLAY));
    }
    ApplySafeArea();
    // Lasts as long as the screen does, unlike the events in `Subscribe`, so tournament changes
    // are also heard while the menu is hidden. `WhenDestroyed` removes it.
    if (const Shared<IManager> tournament = TopRunRoot::manager()) {
        tournament->tournamentChanged.Add(this, &FrontScreen::OnTournamentChanged);
    }
    // The side buttons start out hidden and appear when they slide in.
    for (const Ref<SceneObject>& button : _tweenButtons) {
        if (button) {
            button->SetActive(false);
        }
    }
    if (_quickVideoButtonPrefab && _quickVideoButton) {
        const Ref<SceneObject> button =
            Instantiate(_quickVideoButtonPrefab, Ref<Transform>(&_quickVideoButton->Node()));
        // Inactive children are searched as well, because the parent may be one of the buttons
        // that were just hidden.
        _quickVideoButtonHelper = button->GetInChildren<QuickVideoButtonHelper>(Inactive::Include);
        if (_quickVideoButtonHelper) {
            _quickVideoButtonHelper->onVideoStarted.Add(this, &FrontScreen::OnQuickVideoStarted);
        }
    }
    if (_myTourContainer) {
        _myTourContainer->SetAnchorOffset(Edge::Right, MY_TOUR_WIDE_RIGHT_OFFSET);
        _myTourContainer->UpdateAnchors();
    }
    const Ref<Transform> rightColumn = _topRightLayout ? Ref<Transform>(&_topRightLayout->Node()) : Ref<Transform>();
    // Looked up once, so the button made here belongs to the promotion that is current when the
    // screen is initialised. Without one, or without a prefab for it, `_promotionButton` stays
    // null.
    if (const Ref<PromotionDefinition> promotion = PromotionManager::Instance().TryGetCurrentPromotion()) {
        if (const Ref<SceneObject> prefab = promotion->ButtonPrefab()) {
            _promotionButton = Instantiate(prefab, rightColumn);
            if (const Ref<UIButtonChangeScreen> change = _promotionButton->GetInChildren<UIButtonChangeScreen>()) {
                // Points the button at this promotion's own popup, as the prefab can't know which
                // one is running.
                change->SetPopupName(promotion->PopupId());
            }
            _promotionButton->SetActive(false);
        }
    }
    if (_tokenMysteryBoxButtonPrefab) {
        _tokenMysteryBoxButton = Instantiate(_tokenMysteryBoxButtonPrefab, rightColumn);
        _tokenMysteryBoxButton->SetActive(false);
    }
    // Comes last, after the promotion and mystery box buttons have joined the column.
    if (_topRightLayout) {
        _topRightLayout->Align();
    }
}

// Meant for a single call from `Init`: the frames get absolute offsets, but the label is moved
// relative to where it stands, so a second call would raise it again.
void FrontScreen::ApplySafeArea() {
    _safeAreaTopOffset = static_cast<float>(TopBar::GetTopBarOffset());
    for (const Ref<Widget>& frame : _widgetFrames) {
        if (frame) {
            frame->SetAnchorOffset(Edge::Top, static_cast<int>(std::lround(_safeAreaTopOffset)));
        }
    }
    if (SafeArea::IsRestricted()) {
        const int bottom = SafeArea::OFFSET_BOTTOM();
        if (_tapToPlayLabel) {
            _tapToPlayLabel->Node().SetLocalPosition(_tapToPlayLabel->Node().LocalPosition() + Vec3(0, bottom, 0));
        }
        // Stored with the opposite sign: a bottom inset of 34 lifts the label and the frames by 34
        // and leaves -34 here.
        _safeAreaBottomOffset = static_cast<float>(-bottom);
        for (const Ref<Widget>& frame : _widgetFrames) {
            if (frame) {
                frame->SetAnchorOffset(Edge::Bottom, bottom);
            }
        }
    }
    // The new offsets take effect here, after all of them are set. Inactive widgets are included,
    // so that they are in place when they appear later. What `Init` instantiates afterwards isn't
    // part of this sweep.
    for (const Ref<AnchoredRect>& widget : Owner().GetAll<AnchoredRect>(Reach::Subtree, Inactive::Include)) {
        widget->UpdateAnchors();
    }
}

void FrontScreen::Show() {
    // Comes first, so that events raised by the calls below already reach the screen.
    Subscribe(true);
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    bundles.ResumeAssetBundlesDownload();
    bundles.PerformAvailabilityCheck();

    QueueAgeAndConflictPopups();
    QueueWelcomeOrShowInterstitial();
    ABTestManager::SendPageCountFlurry();
    BringInButtons();
    // The flag is kept in the save, so the event is logged once per save and not once per start.
    if (!TutorialCompleted() && !UserSave::hasSeenFrontScreenFirstTime()) {
        UserSave::SetHasSeenFrontScreenFirstTime(true);
        Flurry::LogEvent(Flurry::EVENT_FIRST_TIME_FRONT_SCREEN);
    }
    QueueReminderPopups();
    OfferWallManager& offerWall = OfferWallManager::instance();
    if (offerWall.IsOfferWallAllowed()) {
        offerWall.GetPendingRewards();
    }
    if (_topLeftLayout) {
        _topLeftLayout->Align();
    }
    _frontScreenShowTimeStamp = CDateTime::Now();
    _frontScreenShowRealTime = Time::Real();
    // A player still in the tutorial gets the start button after a fixed delay and needn't wait
    // for the side buttons to finish.
    if (TutorialCompleted()) {
        FacebookRewardsInfo::PayoutRewardIfPossible();
    } else {
        StartRoutine(EnableStartButtonLater(START_BUTTON_ENABLE_DELAY));
    }
}

void FrontScreen::QueueAgeAndConflictPopups() {
    // At most one of the two is queued in a showing; the age question goes before the consent.
    if (AgeRestriction::shouldDisplayPopup()) {
        QueuePopup(UIScreens::AGE_RESTRICTION_POPUP);
    } else if (AgeRestriction::shouldShowBehaviouralAdsConsentPopup()) {
        QueuePopup(UIScreens::CONSENT_POPUP);
    }
    // The flag stops a conflict from being announced again at each return to the menu.
    // `HandleConflictsAfterAppResume` clears it when a conflict turns up while another screen is
    // on top.
    if (CloudSave::state() == CloudSaveState::Conflict && !_hasShownConflictStateThisSession) {
        _hasShownConflictStateThisSession = true;
        AnnounceConflict();
    }
}

// What changed in an update is news only to a player past the tutorial; anyone else may see the home interstitial.
void FrontScreen::QueueWelcomeOrShowInterstitial() {
    // Reset at each showing, because `BringInButtons` would otherwise act on the answer of an
    // earlier one.
    _welcomePopupQueued = false;
    // `ShouldDisplayChangeLog` must stay on the left. It stores the new version even when the
    // tutorial isn't done, so an update installed during the tutorial isn't announced after it.
    if (ShouldDisplayChangeLog() && (TutorialCompleted() || PlatformManager::IsEditor())) {
        _welcomePopupQueued = true;
        QueuePopup(UIScreens::WELCOME_POPUP);
        UserSave::SetLastTimeAppWasUpdatedOrInstalled(CDateTime::UtcNow());
        return;
    }
    const Ref<Game> game = Game::Instance();
    // On the first showing `CanShowInterstitial` is still false, since no slide-in has ended yet,
    // so an ad from here comes on a later return to the menu.
    if (!(game && game->IsInGame.Value()) && CanShowInterstitial()) {
        AdSystemManager::Show(AdLocations::HOME_INTERSTITIALS, {});
    }
}

// The first showing waits a moment before the side buttons slide in, unless the welcome popup is in front of them.
void FrontScreen::BringInButtons() {
    if (!_hasShownBefore) {
        _hasShownBefore = true;
        // With the welcome popup queued no timer is started; closing that popup reaches
        // `OnPopupClosed`, which brings the buttons in.
        if (!_welcomePopupQueued) {
            StartRoutine(AnimateButtonsLater(FIRST_EVALUATION_DELAY));
        }
        return;
    }
    // A slide-in that was cut short never reached its end, so the work that waits for it is done
    // now. Without this the start button and the interstitials could stay blocked.
    if (_wasAnimationInterrupted) {
        OnAnimationsComplete();
    }
    WelcomeBackRewardManager::ShowPopupIfNeeded();
    AnimateButtons();
}

void FrontScreen::QueueReminderPopups() {
    // Both flags are changed before the popup is queued, so the next showing doesn't queue it
    // again.
    if (OnboardingSave::shouldShowEndGameMissionPopup() && !OnboardingSave::hasShownEndGameMissionPopup()) {
        OnboardingSave::SetShouldShowEndGameMissionPopup(false);
        OnboardingSave::SetHasShownEndGameMissionPopup(true);
        QueuePopup(UIScreens::TUTORIAL_END_GAME_MISSIONS);
    }
    // The introduction needs the state to be `Inactive` and the reminder needs it to be something
    // else, so one showing doesn't queue both unless the state changes in between.
    if (CloudSaveIntroductionDue()) {
        QueuePopup(UIScreens::CLOUDSAVE_INTRODUCTION_POPUP);
    }
    if (CloudSaveReminderDue()) {
        QueuePopup(UIScreens::CLOUDSAVE_REMINDER_POPUP);
    }
}

void FrontScreen::Hide() {
    Subscribe(false);
    InterruptCurrentButtonAnimations();
    // Static, so it stays false for a screen that is built anew later in the same session.
    // `_hasShownBefore`, in contrast, starts afresh with each screen object.
    _firstTimeShown = false;
}

// Covers a screen that is destroyed while still shown, when `Hide` hasn't run: the events are
// removed and the button routines stopped before the base class tears down its part.
void FrontScreen::WhenDestroyed() {
    if (const Shared<IManager> tournament = TopRunRoot::manager()) {
        tournament->tournamentChanged.Remove(this, &FrontScreen::OnTournamentChanged);
    }
    Subscribe(false);
    for (auto& [button, routine] : _buttonAnimationCoroutines) {
        routine.Stop();
    }
    _buttonAnimationCoroutines.clear();
    UIScreen::WhenDestroyed();
}

// The two halves must name the same events. One that is added but not removed would go on calling
// a hidden or destroyed screen, and would be added once more at each showing.
void FrontScreen::Subscribe(bool subscribe) {
    if (!subscribe) {
        ZTEventsManagerController::OnZTEventChangedHandler.Remove(this, &FrontScreen::OnEventChanged);
        UIScreenEvents::OnPopupClosed.Remove(this, &FrontScreen::OnPopupClosed);
        UIScreenEvents::OnLastPopupClosed.Remove(this, &FrontScreen::OnLastPopupClosed);
        OfferWallManager::instance().onOfferWallReceived.Remove(this, &FrontScreen::AnimateOfferWallButton);
        AdSystemManager::onCachedVideo.Remove(this, &FrontScreen::OnVideoCached);
        AdSystemManager::onFailedToCacheVideo.Remove(this, &FrontScreen::OnVideoFailedToCache);
        AdSystemManager::onFinishedWatchingVideo.Remove(this, &FrontScreen::OnVideoWatched);
        AdSystemManager::onCachedInterstitial.Remove(this, &FrontScreen::OnInterstitialCached);
        PromotionManager::onPromotionStartedHandler.Remove(this, &FrontScreen::AnimatePromotionButton);
        PromotionManager::onPromotionExpiredHandler.Remove(this, &FrontScreen::AnimatePromotionButton);
        Game::OnMenuScreenShown.Remove(this, &FrontScreen::OnMenuScreenShown);
        // This event is reached through a pointer that can be null, in which case there is nothing
        // to remove.
        if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
            closed->Remove(this, &FrontScreen::OnOverlayClosed);
        }
        return;
    }
    Subscribe(false);  // Never twice.
    ZTEventsManagerController::OnZTEventChangedHandler.Add(this, &FrontScreen::OnEventChanged);
    UIScreenEvents::OnPopupClosed.Add(this, &FrontScreen::OnPopupClosed);
    UIScreenEvents::OnLastPopupClosed.Add(this, &FrontScreen::OnLastPopupClosed);
    OfferWallManager::instance().onOfferWallReceived.Add(this, &FrontScreen::AnimateOfferWallButton);
    AdSystemManager::onCachedVideo.Add(this, &FrontScreen::OnVideoCached);
    AdSystemManager::onFailedToCacheVideo.Add(this, &FrontScreen::OnVideoFailedToCache);
    AdSystemManager::onFinishedWatchingVideo.Add(this, &FrontScreen::OnVideoWatched);
    AdSystemManager::onCachedInterstitial.Add(this, &FrontScreen::OnInterstitialCached);
    PromotionManager::onPromotionStartedHandler.Add(this, &FrontScreen::AnimatePromotionButton);
    PromotionManager::onPromotionExpiredHandler.Add(this, &FrontScreen::AnimatePromotionButton);
    Game::OnMenuScreenShown.Add(this, &FrontScreen::OnMenuScreenShown);
    if (Event<>* const closed = Navigation::OverlayManuallyClosed()) {
        closed->Add(this, &FrontScreen::OnOverlayClosed);
    }
}

bool FrontScreen::ShouldShowTopBar() const {
    return Navigation::GetCurrentPopupName() != UIScreens::CLOUDSAVE_CELEBRATION_POPUP;
}

void FrontScreen::BackButtonPressed() {
    // Set before the push, so that the shared popup already knows which question it asks when it
    // opens.
    ConfirmationPopup::variant = ConfirmationPopupVariant::QuitApplication;
    Navigation::PushPopup(UIScreens::CONFIRMATION_POPUP);
}

void FrontScreen::QueuePopup(std::string_view name) {
    Navigation::QueuePopup(name);
}

// Buttons.

void FrontScreen::EventsButtonClicked() {
    const Shared<IEventManager> event = ZTEventsManagerController::instance().GetActiveEventManager(ZTEventType::None);
    // With no event running a press does nothing.
    if (!event) {
        return;
    }
    QueuePopup(event->GetEventType() == ZTEventType::CharacterName ? UIScreens::CHARACTER_NAME_EVENT_POPUP
                                                                   : UIScreens::EVENTS_POPUP);
}

void FrontScreen::OfferWallButtonClicked() {
    OfferWallManager& offerWall = OfferWallManager::instance();
    // The wall can become unavailable while its button is still on screen. The press then has the
    // button looked at again.
    if (offerWall.IsOfferWallAvailable()) {
        offerWall.ShowOfferWall(UIScreens::FRONT_SCREEN);
    } else {
        AnimateOfferWallButton();
    }
}

// The cloud save.

void FrontScreen::AnnounceConflict() {
    // Only the advice to take the other save gets a popup; any other recommendation is told by the
    // slide-in.
    if (CloudSave::conflictRecommendation() == CloudSaveRecommendation::Theirs) {
        QueuePopup(UIScreens::CLOUDSAVE_PROMOTION_POPUP);
        return;
    }
    QueueCloudSaveSlideIn();
}

void FrontScreen::QueueCloudSaveSlideIn() {
    // `WelcomeCloudSaveWhenAgeGateAnswered` can arrive here after the screen is gone, so the
    // navigation is checked before use.
    if (Navigation::IsInstanced()) {
        SlideIn slideIn;
        slideIn.type = SlideInData::SlideInType::CloudSave;
        slideIn.cloudSaveState = CloudSave::state();
        Navigation::QueueSlideIn(slideIn);
    }
}

// Announces at once if the menu is on top, whether or not a conflict was announced before.
// Otherwise it clears the flag, and the next `Show` does the announcing.
void FrontScreen::HandleConflictsAfterAppResume() {
    if (CloudSave::state() != CloudSaveState::Conflict) {
        return;
    }
    if (Navigation::GetTopScreenName() == UIScreens::FRONT_SCREEN) {
        AnnounceConflict();
    } else {
        _hasShownConflictStateThisSession = false;
    }
}

// Due from the fourth completed run, for a player who hasn't enabled the cloud save, and not on
// the first showing of a session. The last introduction is compared in UTC, so its stamp must be
// stored in UTC too.
bool FrontScreen::CloudSaveIntroductionDue() const {
    return CloudSave::isAvailable() && CloudSave::state() == CloudSaveState::Inactive &&
           PlayerSave::completedRunCount() >= 4 && !_firstTimeShown && !UserSave::cloudSaveEnabled() &&
           ADayHasPassed(OnboardingSave::lastShownCloudSaveIntroduction(), CDateTime::UtcNow());
}

// For a cloud save that has worked before but is now neither active nor switched off.
// `DateTime::Min()` stands for no successful sync so far. The last sync is judged by calendar day,
// so one late yesterday already counts as old, while the reminder itself needs a full 24 hours
// since the last one.
bool FrontScreen::CloudSaveReminderDue() const {
    const CloudSaveState state = CloudSave::state();
    const DateTime lastSync = UserSave::latestSuccessfulCloudSaveSyncTime();
    return state != CloudSaveState::Active && state != CloudSaveState::Inactive && lastSync != DateTime::Min() &&
           CDateTime::Today() > lastSync.Midnight() && !_firstTimeShown &&
           ADayHasPassed(UserSave::lastCloudSaveReminderShownTime(), CDateTime::Now());
}

Routine FrontScreen::WelcomeCloudSaveWhenAgeGateAnswered() {
    // Polled once a frame. If nothing is pending, the slide-in is queued without waiting;
    // otherwise it shows the cloud save's state at the end of the wait, not at its start.
    while (AgeRestriction::waitForAgeRestriction()) {
        co_await NextFrame();
    }
    QueueCloudSaveSlideIn();
}

// Interstitials.

bool FrontScreen::CanShowInterstitial() const {
    // `IsCached` is asked last, after `isInitialized`, so the ad system isn't queried before it is
    // ready. The check for a popup keeps an ad from covering one.
    return !AppRefreshHandler::refreshInProgress() && _buttonsHaveTweened && TutorialCompleted() &&
           !Navigation::IsShowingPopup() && AdSystemManager::isInitialized() &&
           AdSystemManager::IsCached(AdLocations::HOME_INTERSTITIALS);
}

void FrontScreen::TryShowInterstitial() {
    if (CanShowInterstitial()) {
        AdSystemManager::Show(AdLocations::HOME_INTERSTITIALS, {});
    }
}

// The end of the first slide-in, and what waits for it.

void FrontScreen::OnAnimationsComplete() {
    // Cleared here so that the next `BringInButtons` doesn't run this work a second time.
    _wasAnimationInterrupted = false;
    EnableStartButton();
    // Comes before the interstitial, so that a popup opened here holds the ad back.
    HandlePopups();
    RewardManager::PayoutNonMysteryBoxRewards();
    // Must be set before `TryShowInterstitial` below, which would refuse without it.
    _buttonsHaveTweened = true;
    if (_firstTimeShown && PlatformManager::Get() != PlatformKind::iOS && CloudSave::isAvailable() &&
        UserSave::cloudSaveEnabled() && CloudSave::state() == CloudSaveState::Active) {
        // Started on the shared runner and not on the screen, so the wait for the age question
        // goes on after the menu is left.
        CoroutineUtil::StartCoroutine(WelcomeCloudSaveWhenAgeGateAnswered());
    }
    TryShowInterstitial();
}

// Popups that were put off earlier go back into the queue first, ahead of the update and
// welcome-back ones.
void FrontScreen::HandlePopups() {
    Navigation::RequeueDelayedPopups();
    UpdateAppPopup::ShowIfNeeded();
    WelcomeBackRewardManager::ShowPopupIfNeeded();
}

void FrontScreen::EnableStartButton() {
    if (_startButtonCollider) {
        _startButtonCollider->SetEnabled(true);
    }
}

Routine FrontScreen::EnableStartButtonLater(float seconds) {
    co_await Seconds(seconds);
    EnableStartButton();
}

Routine FrontScreen::AnimateButtonsLater(float seconds) {
    co_await Seconds(seconds);
    AnimateButtons();
}

// What it listens to.

void FrontScreen::OnEventChanged() {
    AnimateEventButton();
}

void FrontScreen::OnPopupClosed(std::string /*popup*/) {
    // Any popup that closes may have changed what the buttons offer. On a first showing behind the
    // welcome popup, this is also what starts the slide-in.
    AnimateButtons();
}

void FrontScreen::OnLastPopupClosed() {
    // The last popup can close while another screen lies on top, and no home interstitial belongs
    // there.
    if (Navigation::GetTopScreenName() == UIScreens::FRONT_SCREEN) {
        TryShowInterstitial();
    }
}

void FrontScreen::OnMenuScreenShown() {
    TryShowInterstitial();
}

void FrontScreen::OnVideoCached(const AdCacheSlotInfo& /*slot*/, bool /*wasCached*/) {
    // A cached, a failed and a watched video all end in the same fresh look at the button, so the
    // slot isn't examined.
    AnimateQuickVideoButton();
}

void FrontScreen::OnVideoFailedToCache(const AdCacheSlotInfo& /*slot*/) {
    AnimateQuickVideoButton();
}

void FrontScreen::OnVideoWatched(const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& /*location*/) {
    AnimateQuickVideoButton();
}

void FrontScreen::OnInterstitialCached(const AdCacheSlotInfo& slot) {
    const float timeFrame = Info::OnlineSettings::instance().GetValue(INTERSTITIAL_FRONTSCREEN_SHOW_ONCACHE_TIMEFRAME,
                                                                      DEFAULT_INTERSTITIAL_SHOW_ONCACHE_TIMEFRAME);
    // The slot is compared by address, so it must be that very object and not an equal copy. With
    // the default of 1.5 seconds and a menu shown at 100.0, an ad cached at 101.2 is tried, while
    // one cached at 102.0 waits for another occasion and doesn't interrupt a player who has
    // settled in.
    if (&slot == &AdCacheSlots::POOL1_INTERSTITIALS && Time::Real() - _frontScreenShowRealTime < timeFrame) {
        TryShowInterstitial();
    }
}

void FrontScreen::OnOverlayClosed() {
    AnimateQuickVideoButton();
}

void FrontScreen::OnQuickVideoStarted() {
    // Takes the button away as soon as its video starts. A later ad event or a closed overlay has
    // it looked at again.
    ShowOrHideSliding(AnimatingButton::QuickVideoButton, false, true);
}

void FrontScreen::OnTournamentChanged(const IManager& /*sender*/, const TournamentChangedEventArgs& /*args*/) {
    // Also runs while the menu is hidden, because `Init` subscribed it for the life of the screen.
    TopRunRewardHelper::RefreshPendingResults();
}

void FrontScreen::WhenPaused(bool paused) {
    if (!paused) {
        OnApplicationResume();
    }
}

void FrontScreen::WhenFocused(bool focused) {
    // In the editor the focus changes with each click into another window, so there only the end
    // of a pause counts as a resume.
    if (focused && !PlatformManager::IsEditor()) {
        OnApplicationResume();
    }
}

// One return to the app can bring both a pause and a focus call, so the steps here must bear being
// run twice.
void FrontScreen::OnApplicationResume() {
    if (!isActive()) {
        return;
    }
    _isApplicationResuming = true;
    AssetBundleManager::Instance().ResumeAssetBundlesDownload();
    AnimateButtons();
}

void FrontScreen::LateInFrame() {
    if (!_isApplicationResuming) {
        return;
    }
    // Cleared before the work, so several resume calls before this point lead to one pass. The
    // quick video button is looked at here, late in the frame, after the other handlers of the
    // resume have had their turn.
    _isApplicationResuming = false;
    if (AdSystemManager::isInitialized()) {
        AnimateQuickVideoButton();
    }
}

}  // namespace zemlin
