/*
 * Runs the result screen after a run: it pays the coins, counts score and coins up, and offers a
 * video bonus, a friends list and three tabs. Show subscribes to events, opens the first tab and
 * records the result; SetupBeforeMysteryBox and then SetupAfterMysteryBox take the starting score,
 * pay and start the count-up. The count-up, or a tap that cuts it short, ends in CountUpCompleted,
 * which may bring up a rating popup or an ad. Each return to the result tab rebuilds its lower
 * part from the shared flags _doubleUpShown and _friendsListShown. Hide stops the running counts
 * and unsubscribes.
 */
#include "ui/screens/GameOverScreen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "ads/AdLocations.h"
#include "ads/AdSystemManager.h"
#include "ads/AdTrackingSystemLogger.h"
#include "ads/DoubleCoinsVideo.h"
#include "analytics/Flurry.h"
#include "data/colors/GlobalColors.h"
#include "data/cooldowns/CooldownManager.h"
#include "data/earning/FacebookRewardsInfo.h"
#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "data/texts/StringID.h"
#include "data/texts/Strings.h"
#include "debug/testers/CelebrationTesterPopup.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/application/SafeArea.h"
#include "foundation/text/DisplayText.h"
#include "foundation/time/CDateTime.h"
#include "meta/events/ZTEventType.h"
#include "meta/events/ZTEventsManagerController.h"
#include "meta/events/names/CharacterNameEventManager.h"
#include "meta/missions/MissionsManager.h"
#include "meta/tournaments/TopRunRewardHelper.h"
#include "net/device/DeviceUtility.h"
#include "presentation/audio/ScoreCounterSoundPlayer.h"
#include "run/stats/GameStats.h"
#include "run/stats/RunResult.h"
#include "save/facades/InventorySave.h"
#include "save/facades/PlayerSave.h"
#include "save/facades/PreferencesSave.h"
#include "save/facades/UserSave.h"
#include "save/store/SaveManager.h"
#include "social/SocialManager.h"
#include "social/friends/Friend.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/buttons/UIButtonOverlayOff.h"
#include "ui/colors/ColorData.h"
#include "ui/helpers/IfSet.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/menus/breadcrumbs/BreadCrumbHelper.h"
#include "ui/menus/topbar/TopBar.h"
#include "ui/models/UIModelController.h"
#include "ui/social/GameOverFriendsListHandler.h"

namespace zemlin {

ENGINE_REGISTER(GameOverScreen);

namespace {

void ShowGameOverModel() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->ActivateGameOverModel();
    }
}

void HideGameOverModel() {
    if (const Ref<UIModelController> models = UIModelController::Instance()) {
        models->DeactivateModelScreen(UIModelController::ModelScreen::GameOver);
    }
}

constexpr char NOT_AVAILABLE[] = "N/A";
constexpr char COIN_SOURCE_DOUBLE_COINS[] = "DoubleCoinsVideo";

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Rounds halves away from zero, so 2.5 shows as 3.
int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

// Gives an empty reference when there is no bar; callers test it, and the counts then go on
// without the bar.
Ref<TopBar> TheTopBar() {
    const Ref<SceneObject> bar = Navigation::TopBar();
    return bar ? bar->Get<TopBar>() : Ref<TopBar>();
}

bool PopupShows() {
    return Navigation::IsShowingPopup();
}

}  // namespace

void GameOverScreen::Describe(TypeBuilder<GameOverScreen>& type) {
    type.Base<RunStartScreen>()
        .Field("_topScoreLabel", &GameOverScreen::_topScoreLabel)
        .Field("_scoreLabel", &GameOverScreen::_scoreLabel)
        .Field("_coinsLabel", &GameOverScreen::_coinsLabel)
        .Field("_collectedCoinLabel", &GameOverScreen::_collectedCoinLabel)
        .Field("_coinsHorizontalLayout", &GameOverScreen::_coinsHorizontalLayout)
        .Field("_doubleUpPanel", &GameOverScreen::_doubleUpPanel)
        .Field("_friendsListContainer", &GameOverScreen::_friendsListContainer)
        .Field("_playButtonFill", &GameOverScreen::_playButtonFill)
        .Field("_playButtonLook", &GameOverScreen::_playButtonLook)
        .Field("_homeButtonLabel", &GameOverScreen::_homeButtonLabel)
        .Field("_boostsButtonLabel", &GameOverScreen::_boostsButtonLabel)
        .Field("_playButtonLabel", &GameOverScreen::_playButtonLabel)
        .Field("_breadcrumb", &GameOverScreen::_breadcrumb)
        .Field("_gameOverTabActive", &GameOverScreen::_gameOverTabActive)
        .Field("_gameOverTabInactive", &GameOverScreen::_gameOverTabInactive)
        .Field("_leaderboardTabActive", &GameOverScreen::_leaderboardTabActive)
        .Field("_leaderboardTabInactive", &GameOverScreen::_leaderboardTabInactive)
        .Field("_topRunTabActive", &GameOverScreen::_topRunTabActive)
        .Field("_topRunTabInactive", &GameOverScreen::_topRunTabInactive)
        .Field("_gameOverContent", &GameOverScreen::_gameOverContent)
        .Field("_leaderboardContent", &GameOverScreen::_leaderboardContent)
        .Field("_topRunContent", &GameOverScreen::_topRunContent)
        .Field("_leaderboardContentPrefab", &GameOverScreen::_leaderboardContentPrefab)
        .Field("_topRunContentPrefab", &GameOverScreen::_topRunContentPrefab)
        .Field("_leaderboardNotification", &GameOverScreen::_leaderboardNotification)
        .Field("_topRunNotification", &GameOverScreen::_topRunNotification)
        .Field("_characterDayEffects", &GameOverScreen::_characterDayEffects)
        .Field("_middleAnchor", &GameOverScreen::_middleAnchor)
        .Field("_topContainer", &GameOverScreen::_topContainer)
        .Field("_tabArea", &GameOverScreen::_tabArea)
        .Field("_initialTab", &GameOverScreen::_initialTab)
        .Handler("LogOnHomeClicked", &GameOverScreen::LogOnHomeClicked)
        .Handler("LogOnBoostsClicked", &GameOverScreen::LogOnBoostsClicked)
        .Handler("LogOnPlayClicked", &GameOverScreen::LogOnPlayClicked)
        .Handler("StopCoinsCountUp", &GameOverScreen::StopCoinsCountUp)
        .Handler("GameOverTabTapped", &GameOverScreen::GameOverTabTapped)
        .Handler("LeaderboardTabTapped", &GameOverScreen::LeaderboardTabTapped)
        .Handler("TopRunTabTapped", &GameOverScreen::TopRunTabTapped)
        .Handler("ToggleDoubleUpVideoBanner", &GameOverScreen::ToggleDoubleUpVideoBanner)
        .Handler("ToggleFriendsList", &GameOverScreen::ToggleFriendsList);
}

// Pure rules.

int GameOverScreen::DoubleUpPayout(int coins, int cap) {
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined. With a minimum of 50, for example, 20 coins pay 50, 700 coins under a cap of
    // 500 pay 500, and a cap of 10 still pays 50.
    return std::clamp(coins, GAMEOVER_DOUBLE_UP_VIDEO_MIN_PAYOUT, std::max(cap, GAMEOVER_DOUBLE_UP_VIDEO_MIN_PAYOUT));
}

// More coins count for longer: 0 coins take SHORTEST_COUNT_UP, 50 lie halfway and 100 reach
// LONGEST_COUNT_UP.
float GameOverScreen::CountUpTime(int coins) {
    return Lerp(SHORTEST_COUNT_UP, LONGEST_COUNT_UP, static_cast<float>(coins) / 100.0f);
}

float GameOverScreen::CalculateModelOffset(float aspect) {
    // The fraction is 1 at the tallest aspect and 0 at the widest. With 0.5 as tallest and 0.75 as
    // widest, an aspect of 0.625 gives 0.125 / -0.25 + 1 = 0.5, the middle of the two offsets.
    const float t = (aspect - TALLEST_ASPECT_RATIO) / (TALLEST_ASPECT_RATIO - WIDEST_ASPECT_RATIO) + 1;
    return Lerp(WIDEST_ASPECT_OFFSET, TALLEST_ASPECT_OFFSET, t);
}

// Width over the height that is left between the cut-outs. The safe area's offsets are in the
// root's units and are scaled to pixels first: on a 1000 x 2000 screen with a root height of 1000,
// offsets of 50 and 20 take off 100 and 40 pixels, so the aspect is 1000 / 1860, about 0.54.
float GameOverScreen::GetScreenAspect() {
    const float width = static_cast<float>(Display::Width());
    const float screenHeight = static_cast<float>(Display::Height());
    float height = screenHeight;
    if (SafeArea::IsRestricted() && Navigation::Root()) {
        const float rootHeight = static_cast<float>(Navigation::Root()->Height());
        // A root without a height would divide by zero, so the full screen height is used instead.
        if (rootHeight > 0) {
            // Both cut-outs are pixels of the whole screen.
            height -= std::round(SafeArea::OFFSET_TOP() / rootHeight * screenHeight);
            height -= std::round(SafeArea::OFFSET_BOTTOM() / rootHeight * screenHeight);
        }
    }
    return height > 0 ? width / height : 1;
}

// Picks one turn out of each cycle of totalSlots. With 3 slots and active slot 2 the counter
// values 2, 5 and 8 match.
bool GameOverScreen::IsActiveSlot(int counter, std::uint32_t totalSlots, std::uint32_t activeSlot) {
    if (totalSlots == 0) {
        totalSlots = DEFAULT_TOTAL_SHOW_SLOTS;  // A downloaded 0 would divide by zero.
    }
    // An active slot outside the cycle could never match, so slot 1 stands in: with 3 slots, a
    // setting of 7 becomes 1.
    const std::uint32_t target = activeSlot < totalSlots ? activeSlot : 1;
    return static_cast<std::uint32_t>(counter) % totalSlots == target;
}

// More than a question: a call that gets past the popup and cache tests uses up one turn of the
// counter, whatever it answers. Call it once for each real chance to show an ad.
bool GameOverScreen::IsAllowedToShowInterstitial() {
    if (PopupShows()) {
        // Remembered so that OnLastPopupClosed can try again once the popups are gone; the counter
        // does not move here.
        _hasAttemptedToShowAdOnTopOfPopup = true;
        return false;
    }
    if (!AdSystemManager::IsCached(AdLocations::GAME_OVER_INTERSTITIALS)) {
        return false;
    }
    const Info::OnlineSettings& settings = Info::OnlineSettings::instance();
    const std::uint32_t expiry = settings.GetValue(COUNTER_EXPIRE_TIME_KEY, DEFAULT_COUNTER_EXPIRE_TIME);
    const DateTime now = CDateTime::Now();
    // The count starts over after a long enough gap. The gap runs from the last counted call,
    // since the stamp below is renewed each time, not from the first one of the cycle.
    if (now > _lastCountUpTimeStamp + Duration::Seconds(expiry)) {
        _counter = 0;
    }
    Flurry::LogEventWithAParameter("Interstitial Game Over Counter", "Value", std::to_string(_counter));
    const bool allowed = IsActiveSlot(_counter, settings.GetValue(TOTAL_SHOW_SLOTS_KEY, DEFAULT_TOTAL_SHOW_SLOTS),
                                      settings.GetValue(ACTIVE_SHOW_SLOT_KEY, DEFAULT_ACTIVE_SHOW_SLOT));
    // Stamp and counter advance even when the slot was not the active one; otherwise the cycle
    // would stand still on a refused turn.
    _lastCountUpTimeStamp = now;
    ++_counter;
    return allowed;
}

// The life of the screen.

void GameOverScreen::Init() {
    // Hide logs the result values even if the result tab never filled them in, so each key gets a
    // placeholder first.
    for (const char* key : {"HasFill", "IsCharged", "WasBannerShown"}) {
        _doubleCoinsVideoAttemptParams[key] = NOT_AVAILABLE;
    }
    for (const char* key : {"ElementShown", "VideoPayoutAmount", "IsDoubleCoinsVideoClicked"}) {
        _doubleCoinsVideoResultParams[key] = NOT_AVAILABLE;
    }
    // Both tabs fill the area between the tabs and the buttons, whatever the phone's shape.
    const auto fillTabArea = [this](const Ref<SceneObject>& prefab, const Ref<SceneObject>& container) {
        if (!prefab || !container) {
            return;
        }
        const Ref<SceneObject> content = Instantiate(prefab, Ref<Transform>(&container->Node()));
        // Anchoring replaces the size the prefab came with. Content without a widget, or a screen
        // without a tab area, keeps the prefab's own layout.
        if (const Ref<Widget> widget = content->Get<Widget>(); widget && _tabArea) {
            widget->AnchorTo(Ref<Transform>(&_tabArea->Node()));
        }
    };
    fillTabArea(_leaderboardContentPrefab, _leaderboardContent);
    fillTabArea(_topRunContentPrefab, _topRunContent);
    // These two listeners are added once here, not in Show, so showing the screen again does not
    // double them.
    onTabChanged.Add(this, [this](ActiveTabState) { UpdateNotifications(); });
    onTabChanged.Add(this, [this](ActiveTabState tab) {
        if (_breadcrumb) {
            _breadcrumb->SetupBreadCrumbStateGameOverTab(static_cast<int>(tab));
        }
    });
    // Stays subscribed while the screen is hidden and is removed in WhenDestroyed; the handler
    // therefore checks for itself whether the screen is active.
    AdSystemManager::onDismissedVideo.Add(this, &GameOverScreen::OnVideoDismissed);
    ApplySafeArea();

    _currentActiveTab = _initialTab;
    // Searches inactive children too, since parts of the screen may be switched off at this point.
    _scoreSound = Owner().GetInChildren<ScoreCounterSoundPlayer>(Inactive::Include);
    if (_playButtonFill) {
        _playButtonFill->SetColor(GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR.ToColor());
    }
    const Ref<ColorData> colors = ColorData::instance();
    if (_collectedCoinLabel && colors) {
        _collectedCoinLabel->SetEffectColor(colors->shadow);
    }
    SetText(_homeButtonLabel, Strings::Get(StringID::FOOTER_HOME_BUTTON_TITLE));
    SetText(_boostsButtonLabel, Strings::Get(StringID::FOOTER_BOOSTS_BUTTON_TITLE));
    SetText(_playButtonLabel, Strings::Get(StringID::GAMEOVER_UI_PLAY));
    SetText(_topScoreLabel, Strings::Get(StringID::GAMEOVER_UI_SCORE));
    SetText(_coinsLabel, Strings::Get(StringID::GAMEOVER_UI_COINS));
    if (colors) {
        for (const Ref<Label>& label : {_topScoreLabel, _coinsLabel}) {
            if (label) {
                label->SetColor(colors->midnight);
            }
        }
    }
}

// Shifts the current offsets rather than setting fixed ones, so it must run once per screen: a
// second call would move everything by the cut-outs again.
void GameOverScreen::ApplySafeArea() {
    if (!SafeArea::IsRestricted()) {
        return;
    }
    const int top = SafeArea::OFFSET_TOP();
    const int bottom = SafeArea::OFFSET_BOTTOM();
    if (_topContainer) {
        // The tabs hang from the screen's top by their anchors, which would put a moved place back: they come down
        // by those, under the top bar that the notch has lowered.
        bool anchored = false;
        // Moves each anchored edge by the same amount, which keeps the height. With a cut-out of
        // 40, offsets of -10 and -90 become -50 and -130.
        for (const Edge edge : {Edge::Top, Edge::Bottom}) {
            if (_topContainer->AnchorAt(edge).target) {
                _topContainer->SetAnchorOffset(edge, _topContainer->AnchorAt(edge).offset - top);
                anchored = true;
            }
        }
        // Without an anchor nothing would undo a moved position, so the node itself is lowered.
        if (!anchored) {
            _topContainer->Node().SetLocalPosition(_topContainer->Node().LocalPosition() - Vec3(0, top, 0));
        }
    }
    // The top edge comes down and the bottom edge goes up, so the area shrinks by both cut-outs;
    // the tab contents anchored to it in Init go along.
    if (_tabArea) {
        _tabArea->SetAnchorOffset(Edge::Top, _tabArea->AnchorAt(Edge::Top).offset - top);
        _tabArea->SetAnchorOffset(Edge::Bottom, _tabArea->AnchorAt(Edge::Bottom).offset + bottom);
    }
    // Raised last, when all the offsets are in place for the listeners.
    onAnchorsUpdated.Raise();
}

void GameOverScreen::WhenDestroyed() {
    AdSystemManager::onDismissedVideo.Remove(this, &GameOverScreen::OnVideoDismissed);
    UIScreen::WhenDestroyed();
}

Ref<GameOverFriendsListHandler> GameOverScreen::FriendsList() const {
    return _friendsListContainer ? _friendsListContainer->GetInChildren<GameOverFriendsListHandler>(Inactive::Include)
                                 : Ref<GameOverFriendsListHandler>();
}

// Starts the screen for a new run. The flags are reset before ChangeTab, because opening the
// result tab reads them to decide on the bonus offer and on its log entry.
void GameOverScreen::Show() {
    _isNewHighscore = false;
    _hasDoubledCoinsThisRun = false;
    _firstBannerShowAttempt = true;
    // The friends list peeks again.
    if (const Ref<GameOverFriendsListHandler> friends = FriendsList()) {
        friends->Reset();
    }

    UIScreenEvents::OnPopupShown.Add(this, &GameOverScreen::OnPopupShown);
    UIScreenEvents::OnPopupClosed.Add(this, &GameOverScreen::OnPopupClosed);
    UIScreenEvents::OnLastPopupClosed.Add(this, &GameOverScreen::OnLastPopupClosed);
    UIScreenEvents::OnApplicationResumed.Add(this, &GameOverScreen::OnApplicationResumed);
    ZTEventsManagerController::OnZTEventStartedHandler.Add(this, &GameOverScreen::OnEventChanged);
    ZTEventsManagerController::OnZTEventFinishedHandler.Add(this, &GameOverScreen::OnEventChanged);
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->friendsConsolidatedHandler.Add(this, &GameOverScreen::OnFriendsChanged);
    }

    // Forced, because the tab may already be the initial one from the last showing and ChangeTab
    // would then return without building its content.
    ChangeTab(_initialTab, true);
    if (_currentActiveTab == ActiveTabState::GameOver) {
        ShowGameOverModel();
    }
    onGameOverScreenShown.Raise();

    SetText(_playButtonLabel, Strings::Get(StringID::GAMEOVER_UI_PLAY));
    if (_playButtonLook) {
        _playButtonLook->GoToNormalState();
    }
    // The record is taken after the first tab has been built, so whatever depends on a new high
    // score has to be refreshed below.
    const RunResult result = RunResult::Record();
    // Kept for SetupAfterMysteryBox, which adds it to the score; that call must therefore come
    // after Show.
    _coinsConvertedToScore = result.coinsConvertedToScore;
    _isNewHighscore = result.isNewHighscore;
    if (_breadcrumb) {
        _breadcrumb->SetupBreadCrumbState();
    }
    HideEventElementsIfPopupShows();
    SetupEventElements();
    // ChangeTab has updated the marks already, but with _isNewHighscore still false; this second
    // pass shows the leaderboard mark for a fresh record.
    UpdateNotifications();
    RunResult::Keep();
}

// Mirrors Show: each subscription made there is removed here, so a hidden screen does not react
// and the next Show does not subscribe twice.
void GameOverScreen::Hide() {
    UIScreenEvents::OnPopupShown.Remove(this, &GameOverScreen::OnPopupShown);
    UIScreenEvents::OnPopupClosed.Remove(this, &GameOverScreen::OnPopupClosed);
    UIScreenEvents::OnLastPopupClosed.Remove(this, &GameOverScreen::OnLastPopupClosed);
    UIScreenEvents::OnApplicationResumed.Remove(this, &GameOverScreen::OnApplicationResumed);
    ZTEventsManagerController::OnZTEventStartedHandler.Remove(this, &GameOverScreen::OnEventChanged);
    ZTEventsManagerController::OnZTEventFinishedHandler.Remove(this, &GameOverScreen::OnEventChanged);
    if (const Ref<SocialManager> social = SocialManager::instance()) {
        social->friendsConsolidatedHandler.Remove(this, &GameOverScreen::OnFriendsChanged);
    }
    // Forgotten on leaving, so the tabs can carry their marks again after the next run.
    _hasSeenLeaderboardTab = false;
    _hasSeenTopRunTab = false;
    HideGameOverModel();
    // Logged on leaving because a video may be watched up to this moment and changes the clicked
    // value.
    Flurry::LogEventWithSeveralParameters("DoubleCoinsVideoResult", _doubleCoinsVideoResultParams);
    // Leaving before the count-up ends: the coins are paid already, the count-up's completion never comes.
    _countUpRoutine.Stop();
    _bonusRoutine.Stop();
    _countingUpCoins = false;
    if (_scoreSound) {
        _scoreSound->StopScoreSound();
    }
    // The stopped routines would have given the lock back at their ends; since they never get
    // there, it is released here.
    SetTopBarCoinsLock(false);
}

// Uses the initial tab, not the open one, so the name stays the same while the player switches
// tabs.
std::string GameOverScreen::GetFlurryName() const {
    return "GameoverUI" + EnumName(_initialTab);
}

// Paying the run.

void GameOverScreen::SetupBeforeMysteryBox() {
    if (Globals::DEBUG_USE_CELEBRATION_TESTER) {
        CelebrationTesterPopup::RewardDebugCelebrationReward();
    }
    // Arms SetupAfterMysteryBox for a single payment.
    _hasBeenSetupAfterAGame = true;
    // The score before the coins are converted; the count-up starts from it.
    _scoreFrom = GameStats::Instance().Score();
    SetText(_scoreLabel, std::to_string(_scoreFrom));
}

void GameOverScreen::SetupAfterMysteryBox() {
    // Without the first half of the setup, or on a second call, nothing happens; otherwise the
    // same run's coins would be paid again.
    if (!_hasBeenSetupAfterAGame) {
        return;
    }
    const int coins = GameStats::Instance().CoinsCollected();
    _collectedCoinsTo = coins;
    _collectedCoinsFrom = 0;
    // With a score of 1000 and 50 points from coins, the label counts from 1000 to 1050.
    _scoreTo = _scoreFrom + _coinsConvertedToScore;
    // Locked before the coins are paid; CountUp, StopCoinsCountUp or Hide releases it.
    SetTopBarCoinsLock(true);
    // The whole amount is paid here, and the count-up is just a display of it. The returned value
    // serves as the old balance: 200 with 30 coins counts to 230.
    _coinboxFrom = RunResult::PayCoins(coins);
    _coinboxTo = _coinboxFrom + coins;
    // Started after the from and to values are set, since the routine and its helpers read them
    // from the fields.
    _countUpRoutine = StartRoutine(CountUp());
    _hasBeenSetupAfterAGame = false;

    const auto nameEvent =
        ZTEventsManagerController::instance().GetTypeOfActiveEventManager<CharacterNameEventManager>();
    if (nameEvent && nameEvent->HasCompletedCollectionForSelectedCharacter()) {
        Navigation::QueuePopup(UIScreens::CHARACTER_NAME_EVENT_POPUP);
    }
    if (FacebookRewardsInfo::CanPayoutReward()) {
        FacebookRewardsInfo::PayoutRewardIfPossible();
    }
    HideEventElementsIfPopupShows();
}

// Does nothing without a top bar, so callers lock and unlock without checking for one.
void GameOverScreen::SetTopBarCoinsLock(bool locked) {
    if (const Ref<TopBar> bar = TheTopBar()) {
        bar->SetCoinsLock(locked);
    }
}

// Draws one moment of the count: score, top bar, collected coins and bonus from the same factor,
// so that they arrive together.
void GameOverScreen::ShowScoreAndCoins(float factor) {
    // The last step of the loop usually overshoots, for example to 1.03; clamped, it shows the
    // exact end values.
    const float t = std::clamp(factor, 0.0f, 1.0f);
    SetText(_scoreLabel,
            std::to_string(Rounded(SmoothStep(static_cast<float>(_scoreFrom), static_cast<float>(_scoreTo), t))));
    if (const Ref<TopBar> bar = TheTopBar()) {
        bar->SetCoins(Rounded(SmoothStep(static_cast<float>(_coinboxFrom), static_cast<float>(_coinboxTo), t)), true);
        bar->UpdateCoinBoxLayout();
    }
    const int collected = Rounded(SmoothStep(0, static_cast<float>(_collectedCoinsTo), t));
    ShowCollectedCoins(std::to_string(collected));
    ShowDoubleUpCounted(collected);
}

// The row lines the coin and its count up again for each new text, so that a longer figure never runs over the coin.
void GameOverScreen::ShowCollectedCoins(const std::string& text) {
    SetText(_collectedCoinLabel, text);
    if (_coinsHorizontalLayout) {
        _coinsHorizontalLayout->Align();
    }
}

// The bonus counts up with the run's coins, but never offers less than the least that it pays.
void GameOverScreen::ShowDoubleUpCounted(int collected) {
    if (_doubleUpShown && _doubleUpPanel) {
        // Follows the counted coins between the least payout and the final one. With a minimum of
        // 50 and 120 coins under a high cap, a count of 30 shows 50, 80 shows 80 and the end shows
        // 120. The upper bound is never below the lower one, as DoubleUpPayout ensures.
        _doubleUpPanel->SetCoinVisualValue(
            std::clamp(collected, GAMEOVER_DOUBLE_UP_VIDEO_MIN_PAYOUT,
                       DoubleUpPayout(_collectedCoinsTo, DoubleCoinsVideo::payoutCap())));
    }
}

Routine GameOverScreen::CountUp() {
    if (const Ref<TopBar> bar = TheTopBar()) {
        // The bar gets the final total before the count begins.
        bar->BeforeCountUp(_coinboxTo);
        bar->SetCoins(_coinboxFrom, false);  // The count starts from the old amount, not from the paid total.
    }
    const float duration = CountUpTime(_collectedCoinsTo);
    // Set before the delay, so a tap during the wait can already skip the count and a panel built
    // meanwhile starts from the counted value.
    _countingUpCoins = true;
    ShowCollectedCoins("0");
    ShowDoubleUpCounted(0);
    onCountUpStarted.Raise();
    co_await Seconds(COUNT_UP_DELAY);
    for (float factor = 0; factor < 1;) {
        if (_scoreSound) {
            _scoreSound->PlayCoinSound(factor);
        }
        // The factor grows by the share of the duration that the frame took: with 2 seconds and a
        // frame of 0.1 it gains 0.05, which makes about 20 steps. It advances after the sound, so
        // the sound gets values below 1.
        factor += Time::Delta() / duration;
        ShowScoreAndCoins(factor);
        co_await NextFrame();
    }
    if (_scoreSound) {
        _scoreSound->StopScoreSound();
    }
    SetText(_scoreLabel, std::to_string(_scoreTo));
    ShowCollectedCoins(std::to_string(_collectedCoinsTo));
    SetTopBarCoinsLock(false);
    _countingUpCoins = false;
    CountUpCompleted();
}

// Ends the count early with the same closing steps as CountUp. The flag lets just one of the two
// reach CountUpCompleted, so a late or repeated tap does nothing.
void GameOverScreen::StopCoinsCountUp() {
    if (!_countingUpCoins) {
        return;
    }
    // Stopped first; otherwise the routine would go on writing counted values over the final ones
    // set below.
    _countUpRoutine.Stop();
    if (_scoreSound) {
        _scoreSound->StopScoreSound();
    }
    SetTopBarCoinsLock(false);
    _countingUpCoins = false;
    CountUpCompleted();
}

// The common end of a full and a skipped count. It sets the final figures itself, because a
// skipped count stopped at some value in between.
void GameOverScreen::CountUpCompleted() {
    const int coins = _collectedCoinsTo;
    if (_doubleUpShown && _doubleUpPanel) {
        _doubleUpPanel->SetCoinVisualValue(DoubleUpPayout(coins, DoubleCoinsVideo::payoutCap()));
    }
    SetText(_scoreLabel, std::to_string(_scoreTo));
    ShowCollectedCoins(std::to_string(coins));
    if (const Ref<TopBar> bar = TheTopBar()) {
        // Reads the saved balance instead of _coinboxTo, so coins that came from elsewhere during
        // the count are included.
        bar->SetCoins(InventorySave::coins(), true);
    }
    // Queued before the ad is considered: if a popup shows by then, the check below just notes the
    // attempt and OnLastPopupClosed takes it up.
    TryQueueRatingPopup();
    if (IsAllowedToShowInterstitial() && AdSystemManager::IsCached(AdLocations::GAME_OVER_INTERSTITIALS)) {
        AdSystemManager::Show(AdLocations::GAME_OVER_INTERSTITIALS, {});
    }
    // Reports just the points that the coins added, not the whole score.
    MissionsManager::Instance().PlayerDidThis(MissionTarget::Score, _scoreTo - _scoreFrom, -1);
}

void GameOverScreen::TryQueueRatingPopup() {
    const Info::OnlineSettings& settings = Info::OnlineSettings::instance();
    const int runLimit = settings.GetValue(RATING_POPUP_RUN_LIMIT_KEY, DEFAULT_RATING_POPUP_RUN_LIMIT);
    const int runs = PlayerSave::completedRunCount();
    // Asks on each multiple of the limit: with 10, after runs 10, 20 and 30. The tests for a limit
    // or a count of 0 or less come before the remainder, which keeps a limit of 0 from dividing
    // and run 0 from matching.
    if (PreferencesSave::neverAskForRating() || runLimit <= 0 || runs <= 0 || runs % runLimit != 0 ||
        UserSave::lastVersionRated() == DeviceUtility::GetBundleVersion() || Globals::RatingURL().empty() ||
        !settings.GetValue(RATING_POPUP_ENABLED_KEY, true)) {
        return;
    }
    Navigation::QueuePopup(UIScreens::RATING_POPUP);
}

// Analytics of the buttons.

void GameOverScreen::LogOnHomeClicked() {
    Flurry::LogEventWithAParameter("Game Over Screen Buttons", "ButtonClicked", "Home");
}

void GameOverScreen::LogOnBoostsClicked() {
    Flurry::LogEventWithAParameter("Game Over Screen Buttons", "ButtonClicked", "Boosts");
}

void GameOverScreen::LogOnPlayClicked() {
    Flurry::LogEventWithAParameter("Game Over Screen Buttons", "ButtonClicked", "Play");
}

// Tabs.

void GameOverScreen::ChangeTab(ActiveTabState tab, bool force) {
    // A tap on the open tab does nothing, so its content is not rebuilt and no click is logged.
    if (tab == _currentActiveTab && !force) {
        return;
    }
    // Forced changes come from the code, not from the player, and stay out of the click
    // statistics.
    if (!force) {
        Flurry::LogEventWithAParameter("Game Over Screen Tabs", "TabClicked", EnumName(tab));
    }
    // Stored before ApplyTab and the listeners run, since both read the field to learn which tab
    // is open.
    _currentActiveTab = tab;
    ApplyTab();
    onTabChanged.Raise(tab);
}

void GameOverScreen::ApplyTab() {
    const ActiveTabState tab = _currentActiveTab;
    // Marked as seen before UpdateNotifications runs below, so opening a tab removes its own mark
    // in the same call.
    if (tab == ActiveTabState::LeaderBoard) {
        _hasSeenLeaderboardTab = true;
    } else if (tab == ActiveTabState::TopRun) {
        _hasSeenTopRunTab = true;
    }
    SetShown(_gameOverTabActive, tab == ActiveTabState::GameOver);
    SetShown(_gameOverTabInactive, tab != ActiveTabState::GameOver);
    SetShown(_leaderboardTabActive, tab == ActiveTabState::LeaderBoard);
    SetShown(_leaderboardTabInactive, tab != ActiveTabState::LeaderBoard);
    SetShown(_topRunTabActive, tab == ActiveTabState::TopRun);
    SetShown(_topRunTabInactive, tab != ActiveTabState::TopRun);
    SetShown(_gameOverContent, tab == ActiveTabState::GameOver);
    SetShown(_leaderboardContent, tab == ActiveTabState::LeaderBoard);
    SetShown(_topRunContent, tab == ActiveTabState::TopRun);
    // The model and the character-day effects belong to the result tab alone; the other branch
    // takes them away.
    if (tab == ActiveTabState::GameOver) {
        SetupEventElements();
        ShowGameOverModel();
        // Builds the lower part anew on each visit, so the offer reflects the ads, charge and
        // coins of this moment.
        SetupBottomAndMiddleElements();
    } else {
        SetShown(_characterDayEffects, false);
        HideGameOverModel();
    }
    UpdateNotifications();
    // Comes after the lower part is built, which decides whether the list shows. On another tab
    // the flag keeps its last value, and ReloadFriendsRoutine then drops the request.
    if (_friendsListShown) {
        ReloadFriends();
    }
}

void GameOverScreen::UpdateNotifications() {
    if (_currentActiveTab == ActiveTabState::LeaderBoard) {
        // The open tab marks nothing: its own news is in front of the player.
        SetShown(_leaderboardNotification, false);
        SetShown(_topRunNotification, false);
        return;
    }
    // A friend counts as beaten once the high score passed a friend's score at the brag threshold or above; the
    // friends' scores are the leaderboard's, which shows them.
    const int threshold = PlayerSave::bragScoreThreshold();
    const int highScore = PlayerSave::highScore();
    const std::vector<Shared<Friend>> friends = SocialManager::instance()->FriendsSortedByScore();
    const bool beatAFriend = std::ranges::any_of(friends, [&](const Shared<Friend>& each) {
        // With a threshold of 100 and a high score of 500, a friend at 300 counts, one at 50 is
        // too low and one at 500 is only equalled.
        return each && each->score >= threshold && each->score < highScore;
    });
    SetShown(_leaderboardNotification, (_isNewHighscore || beatAFriend) && !_hasSeenLeaderboardTab);
    // Shows just on the result tab, and only until the top-run tab has been opened in this
    // showing.
    SetShown(_topRunNotification, _currentActiveTab == ActiveTabState::GameOver &&
                                      TopRunRewardHelper::ShouldShowResults() && !_hasSeenTopRunTab);
}

// The bottom of the result tab.

void GameOverScreen::SetupBottomAndMiddleElements() {
    // Starts from nothing shown. The bottom step then sets both flags and the middle step reads
    // them, so their order matters.
    if (_doubleUpPanel) {
        _doubleUpPanel->Owner().SetActive(false);
    }
    _doubleUpShown = false;
    SetShown(_friendsListContainer, false);
    _friendsListShown = false;
    SetupBottomElements();
    SetupMiddleElements();
}

void GameOverScreen::SetupBottomElements() {
    const int coins = GameStats::Instance().CoinsCollected();
    // Calculated by the same rule as in WatchedDoubleCoinsVideo, so the offer and the payment
    // agree as long as coins and cap do.
    const int payout = DoubleUpPayout(coins, DoubleCoinsVideo::payoutCap());
    const bool hasFill = AdSystemManager::IsCached(AdLocations::GAMEOVER_DOUBLE_COINS_VIDEOS);
    const bool isCharged = CooldownManager::HasCharge(DOUBLE_COINS_COOLDOWN);
    // No offer for a run without coins, although DoubleUpPayout would give the minimum for it, and
    // none after the bonus has been taken in this showing.
    const bool offered = hasFill && coins > 0 && isCharged && !_hasDoubledCoinsThisRun;
    // Once per Show: this method runs again on returning to the tab or after a video, and would
    // otherwise log the same run several times.
    if (_firstBannerShowAttempt) {
        _firstBannerShowAttempt = false;
        Flurry::Parameters attempt;
        attempt["HasFill"] = TrueOrFalse(hasFill);
        attempt["IsCharged"] = TrueOrFalse(isCharged);
        attempt["WasBannerShown"] = TrueOrFalse(offered);
        _doubleCoinsVideoAttemptParams = attempt;
        Flurry::LogEventWithSeveralParameters("DoubleCoinsVideoAttempt", attempt);
        _doubleCoinsVideoResultParams["ElementShown"] = TrueOrFalse(offered);
        _doubleCoinsVideoResultParams["VideoPayoutAmount"] = std::to_string(payout);
        _doubleCoinsVideoResultParams["IsDoubleCoinsVideoClicked"] = "false";
    }
    if (offered && _doubleUpPanel) {
        _doubleUpPanel->Owner().SetActive(true);
        _doubleUpShown = true;
        // Once the coins have counted up it shows what it pays; until then the count-up drives it.
        _doubleUpPanel->Setup({payout, Callback<>{this, &GameOverScreen::WatchedDoubleCoinsVideo}});
        if (_countingUpCoins) {
            ShowDoubleUpCounted(0);
        } else {
            _doubleUpPanel->SetCoinVisualValue(payout);
        }
    }
    // Leaves out the ad cache on purpose of the log: the entry carries hasFill, so turns lost to a
    // missing video are recorded too.
    if (isCharged && payout > 0 && !_hasDoubledCoinsThisRun) {
        AdTrackingSystemLogger::LogAttemptToShowButtonFlow(AdLocations::GAMEOVER_DOUBLE_COINS_VIDEOS, hasFill);
    }
    float modelOffset = 0;
    // With the bonus panel there is room for the list on tall screens alone, in its stacked place.
    // Without the panel the list is always shown in its default place, and the model gets an
    // offset for the screen's shape.
    if (_doubleUpShown) {
        _friendsListShown = IsTallAspect();
        if (_friendsListShown) {
            PlaceFriendsList(STACKED_FRIEND_LIST_Y_POS);
        }
    } else {
        _friendsListShown = true;
        PlaceFriendsList(DEFAULT_FRIEND_LIST_Y_POS);
        modelOffset = CalculateModelOffset(GetScreenAspect());
    }
    SetShown(_friendsListContainer, _friendsListShown);
    // Carries 0 when the bonus panel shows, so listeners also learn when to put the model back.
    onBottomElementsSetup.Raise(modelOffset);
}

void GameOverScreen::PlaceFriendsList(float y) {
    if (!_friendsListContainer) {
        return;
    }
    // A list pinned to the bottom would be put back by its pin, so the pin moves, from where the template put it.
    if (AnchoredRect* pinned = AnchoredRect::On(_friendsListContainer->Node()); pinned && pinned->IsAnchored()) {
        // The template's offset is read once and each move starts from it, so repeated calls do
        // not add up. With a template offset of 40 and y 120 above the default the pin goes to
        // 160, again to 160 on the next call, and back to 40 for the default.
        if (!_friendsListPinOffset) {
            _friendsListPinOffset = pinned->AnchorAt(Edge::Bottom).offset;
        }
        pinned->SetAnchorOffset(Edge::Bottom, *_friendsListPinOffset + static_cast<int>(y - DEFAULT_FRIEND_LIST_Y_POS));
        return;
    }
    const Vec3 at = _friendsListContainer->Node().LocalPosition();
    _friendsListContainer->Node().SetLocalPosition({at.x, y, at.z});
}

void GameOverScreen::SetupMiddleElements() {
    if (!_middleAnchor) {
        return;
    }
    // Finds what the middle part rests on: the friends list if it shows, otherwise the bonus
    // panel. If neither is there, the anchor keeps its former target.
    Ref<Transform> below;
    if (_friendsListShown && _friendsListContainer) {
        below = Ref<Transform>(&_friendsListContainer->Node());
    } else if (_doubleUpShown && _doubleUpPanel) {
        below = Ref<Transform>(&_doubleUpPanel->Node());
    }
    if (below) {
        _middleAnchor->SetAnchorTarget(Edge::Bottom, below);
        _middleAnchor->SetAnchorOffset(Edge::Bottom, 0);
        _middleAnchor->UpdateAnchors();
    }
}

void GameOverScreen::WatchedDoubleCoinsVideo() {
    const int coins = GameStats::Instance().CoinsCollected();
    const int payout = DoubleUpPayout(coins, DoubleCoinsVideo::payoutCap());
    // Locked before the balance changes; CountUpBonus releases it at its end, or Hide if the
    // screen is left first.
    SetTopBarCoinsLock(true);
    InventorySave::IncreaseCoins(payout, COIN_SOURCE_DOUBLE_COINS);
    SaveManager::Save();  // Watched to its end, the video has earned the bonus: nothing may take it back.
    // Keeps later rebuilds of the lower part, such as the one after the video is dismissed, from
    // offering the bonus again.
    _hasDoubledCoinsThisRun = true;
    if (_doubleUpPanel) {
        _doubleUpPanel->Owner().SetActive(false);
    }
    _doubleUpShown = false;
    _doubleCoinsVideoResultParams["IsDoubleCoinsVideoClicked"] = "true";
    // The balance is read after the payment. With 80 coins, a bonus of 80 and 920 in the box, the
    // run's figure counts from 80 to 160 and the box towards 1000.
    _bonusRoutine = StartRoutine(CountUpBonus(coins, coins + payout, InventorySave::coins()));
}

Routine GameOverScreen::CountUpBonus(int from, int to, int inventoryTo) {
    // Works back to the balance before the bonus: 1000 - (160 - 80) = 920.
    const int inventoryFrom = inventoryTo - (to - from);
    if (const Ref<TopBar> bar = TheTopBar()) {
        bar->BeforeCountUp(inventoryTo);  // Sized for the paid total, the box holds still while the bonus counts.
        bar->SetCoins(inventoryFrom, false);
    }
    co_await Seconds(BONUS_COUNT_UP_DELAY);
    const float duration = CountUpTime(to - from);
    const Ref<ColorData> colors = ColorData::instance();
    // Put in front of the number as text; without a palette the prefix is empty and the figure
    // keeps its colour.
    const std::string tint = colors ? ToUIHex(colors->sun) : std::string();
    for (float factor = 0; factor < 1;) {
        if (_scoreSound) {
            _scoreSound->PlayCoinSound(factor);
        }
        factor += Time::Delta() / duration;
        // The final step is clamped to 1 and so shows the exact totals; no extra assignment is
        // needed after the loop.
        const float t = std::clamp(factor, 0.0f, 1.0f);
        ShowCollectedCoins(tint +
                           std::to_string(Rounded(SmoothStep(static_cast<float>(from), static_cast<float>(to), t))));
        if (const Ref<TopBar> bar = TheTopBar()) {
            bar->SetCoins(Rounded(SmoothStep(static_cast<float>(inventoryFrom), static_cast<float>(inventoryTo), t)),
                          true);
            bar->UpdateCoinBoxLayout();
        }
        co_await NextFrame();
    }
    if (_scoreSound) {
        _scoreSound->StopScoreSound();
    }
    SetTopBarCoinsLock(false);
}

// Flips the panel by its actual state and stores the result in the flag, so the bonus count and
// the anchoring see the same answer.
void GameOverScreen::ToggleDoubleUpVideoBanner() {
    if (_doubleUpPanel) {
        _doubleUpShown = !_doubleUpPanel->Owner().ActiveSelf();
        _doubleUpPanel->Owner().SetActive(_doubleUpShown);
    }
}

void GameOverScreen::ToggleFriendsList() {
    if (_friendsListContainer) {
        _friendsListShown = !_friendsListContainer->ActiveSelf();
        _friendsListContainer->SetActive(_friendsListShown);
    }
}

// The character-day effects and the friends.

void GameOverScreen::SetupEventElements() {
    const ZTEventsManagerController& events = ZTEventsManagerController::instance();
    const bool characterDay = events.GetActiveEventManager(ZTEventType::CharacterDay) != nullptr &&
                              events.DoesCharacterMatchCurrentEvent(PlayerSave::currentCharacterId());
    // The effects need a matching character, no popup in front and the open result tab. All three
    // are evaluated on each call, so a handler can simply call this after any change.
    SetShown(_characterDayEffects, characterDay && !PopupShows() && _currentActiveTab == ActiveTabState::GameOver);
}

void GameOverScreen::HideEventElementsIfPopupShows() {
    if (PopupShows()) {
        SetShown(_characterDayEffects, false);
    }
}

void GameOverScreen::ReloadFriends() {
    // Ends a reload that still waits, so several requests close together lead to one.
    _friendsReloadRoutine.Stop();
    _friendsReloadRoutine = StartRoutine(ReloadFriendsRoutine(Navigation::ShouldShowOnlineScreen()));
}

Routine GameOverScreen::ReloadFriendsRoutine(bool frameDelay) {
    if (frameDelay) {
        co_await NextFrame();
        co_await NextFrame();
    }
    const Ref<GameOverFriendsListHandler> friends = FriendsList();
    // Checked after the wait, because the player may have changed tabs in the meantime.
    if (_currentActiveTab == ActiveTabState::GameOver && friends) {
        friends->ReloadFriends();
    }
}

// What the screen listens to while it shows.

void GameOverScreen::OnPopupShown(const std::string& /*popup*/) {
    SetShown(_characterDayEffects, false);
}

void GameOverScreen::OnPopupClosed(std::string popup) {
    // Other popups may still be open, and the model belongs to the result tab; in both cases
    // nothing is brought back yet.
    if (!Navigation::IsInstanced() || Navigation::IsShowingPopup() || _currentActiveTab != ActiveTabState::GameOver) {
        return;
    }
    if (popup == UIScreens::CHARACTER_NAME_EVENT_POPUP) {
        ShowGameOverModel();
    }
    SetupEventElements();
}

void GameOverScreen::OnLastPopupClosed() {
    if (_currentActiveTab == ActiveTabState::GameOver) {
        ShowGameOverModel();
    }
    // The flag is tested first, so closing an ordinary popup does not use up a turn of the ad
    // counter. A popup that held back the ad after the count-up gets its second try here.
    if (_hasAttemptedToShowAdOnTopOfPopup && IsAllowedToShowInterstitial() &&
        AdSystemManager::IsCached(AdLocations::GAME_OVER_INTERSTITIALS)) {
        AdSystemManager::Show(AdLocations::GAME_OVER_INTERSTITIALS, {});
    }
    // While the screen is inactive the flag is kept, so the attempt is not forgotten.
    if (Owner().IsActive()) {
        _hasAttemptedToShowAdOnTopOfPopup = false;
    }
}

void GameOverScreen::OnFriendsChanged(bool /*success*/) {
    ReloadFriends();
}

void GameOverScreen::OnEventChanged() {
    SetupEventElements();
}

void GameOverScreen::OnApplicationResumed() {
    SetupEventElements();
    // The friends are left alone during the count-up; the event elements are refreshed in either
    // case, since an event may have started or ended while the game was away.
    if (!_countingUpCoins) {
        ReloadFriends();
    }
}

void GameOverScreen::OnVideoDismissed(const AdCacheSlotInfo& /*slot*/, const AdLocationInfo& /*location*/) {
    // This also hears of videos dismissed while the screen is hidden or covered, and then leaves
    // the layout alone. Otherwise it rebuilds, because the cached video and the charge may have
    // changed.
    if (!PopupShows() && isActive()) {
        SetupBottomAndMiddleElements();
    }
}

}  // namespace zemlin
