#pragma once

// The screen that closes a run. When it shows it has `RunResult` settle the run: the final score (the run's score
// plus a share for its coins), a new high score, the reports and the save. The navigation then calls
// `SetupBeforeMysteryBox`, and `SetupAfterMysteryBox` once the celebration has revealed what the run won, or at once
// when nothing waits: only then are the run's coins paid, and score and coins count up. Its play button starts the
// next run from here.
//
// Three tabs share it: the run's result, the friends' leaderboard and the tournament. At the bottom of the result tab
// stands the coin-bonus video offer or the friends list, by the screen's aspect.

#include <optional>
#include <string>

#include "engine/reflect/Enum.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"
#include "ui/screens/RunStartScreen.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace zemlin {

class GameOverFriendsListHandler;

class BreadCrumbHelper;
class DoubleCoinsVideo;
class HorizontalLayout;
class ScoreCounterSoundPlayer;
class UIButtonOverlayOff;
struct AdCacheSlotInfo;
struct AdLocationInfo;

class GameOverScreen : public RunStartScreen {
public:
    static void Describe(TypeBuilder<GameOverScreen>& type);

    ENGINE_NESTED_ENUM(ActiveTabState, GameOver = 0, LeaderBoard = 1, TopRun = 2);

    static constexpr std::uint32_t DEFAULT_COUNTER_EXPIRE_TIME = 72000;  ///< Seconds without a game over.
    static constexpr std::uint32_t DEFAULT_TOTAL_SHOW_SLOTS = 5;
    static constexpr std::uint32_t DEFAULT_ACTIVE_SHOW_SLOT = 1;
    static constexpr char COUNTER_EXPIRE_TIME_KEY[] = "interstitial_game_over_counter_expire_time";
    static constexpr char TOTAL_SHOW_SLOTS_KEY[] = "interstitial_game_over_total_show_slots";
    static constexpr char ACTIVE_SHOW_SLOT_KEY[] = "interstitial_game_over_active_show_slot";
    static constexpr char RATING_POPUP_ENABLED_KEY[] = "rating_popup_enabled";
    static constexpr char RATING_POPUP_RUN_LIMIT_KEY[] = "rating_popup_run_limit";
    static constexpr int DEFAULT_RATING_POPUP_RUN_LIMIT = 10;
    static constexpr int GAMEOVER_DOUBLE_UP_VIDEO_MIN_PAYOUT = 500;
    static constexpr float STACKED_FRIEND_LIST_Y_POS = 94;
    static constexpr float DEFAULT_FRIEND_LIST_Y_POS = -9;
    static constexpr float TALLEST_ASPECT_RATIO = 0.46f;  ///< Width over height.
    static constexpr float WIDEST_ASPECT_RATIO = 0.75f;
    static constexpr float TALLEST_ASPECT_OFFSET = 50;  ///< Units that the character model moves up.
    static constexpr float WIDEST_ASPECT_OFFSET = 10;
    static constexpr float TALL_ASPECT = 0.57f;  ///< Below it the coin-bonus offer and the friends list both fit.
    static constexpr char DOUBLE_COINS_COOLDOWN[] = "doublecoinsvideo";
    static constexpr float COUNT_UP_DELAY = 1.2f;        ///< Seconds before the coins count up.
    static constexpr float BONUS_COUNT_UP_DELAY = 0.5f;  ///< Seconds before a coin bonus counts up.
    static constexpr float SHORTEST_COUNT_UP = 0.3f;     ///< Seconds, for no coins; 100 coins or more take the longest.
    static constexpr float LONGEST_COUNT_UP = 2.0f;

    static inline constinit Event<> onGameOverScreenShown;
    static inline constinit Event<> onCountUpStarted;
    /// The vertical offset for the character model, after the bottom of the result tab was laid out.
    static inline constinit Event<float> onBottomElementsSetup;
    /// After the safe area moved the tabs.
    static inline constinit Event<> onAnchorsUpdated;
    Event<ActiveTabState> onTabChanged;

    void Init() override;
    void Show() override;
    void Hide() override;
    std::string GetFlurryName() const override;

    /// The run's score without its coins, before the celebration.
    void SetupBeforeMysteryBox();
    /// Pays the run's coins and counts up; the navigation calls it once the celebration is over.
    void SetupAfterMysteryBox();

    void LogOnHomeClicked();
    void LogOnBoostsClicked();
    void LogOnPlayClicked();
    /// A tap skips the count-up to its end.
    void StopCoinsCountUp();

    void GameOverTabTapped() { ChangeTab(ActiveTabState::GameOver, false); }
    void LeaderboardTabTapped() { ChangeTab(ActiveTabState::LeaderBoard, false); }
    void TopRunTabTapped() { ChangeTab(ActiveTabState::TopRun, false); }
    void ChangeTab(ActiveTabState tab, bool force);
    ActiveTabState activeTab() const { return _currentActiveTab; }

    void SetupBottomAndMiddleElements();
    /// Where the character stands: between the score card and the bottom elements.
    Ref<Widget> middleAnchor() const { return _middleAnchor; }
    void ToggleDoubleUpVideoBanner();
    void ToggleFriendsList();

    /// Width over height, less the safe area's cut-outs.
    static float GetScreenAspect();
    static bool IsTallAspect() { return GetScreenAspect() < TALL_ASPECT; }
    static float CalculateModelOffset(float aspect);

    /// What the coin-bonus video pays for a run's coins, with the cap of the downloaded settings.
    static int DoubleUpPayout(int coins, int cap);
    /// Seconds of a count-up of so many coins.
    static float CountUpTime(int coins);
    /// The interstitial rotation: whether this evaluation shows one. It advances the counter whatever the answer,
    /// unless a popup shows or no ad is ready.
    bool IsAllowedToShowInterstitial();
    /// Whether the evaluation with that counter falls on the active one of the rotation's slots. A rotation of no
    /// slots takes the default.
    static bool IsActiveSlot(int counter, std::uint32_t totalSlots, std::uint32_t activeSlot);

    // For tests.
    int counter() const { return _counter; }
    bool countingUpCoins() const { return _countingUpCoins; }
    bool isNewHighscore() const { return _isNewHighscore; }
    int scoreTo() const { return _scoreTo; }

private:
    /// The friends strip in its box; none where the template has none.
    Ref<GameOverFriendsListHandler> FriendsList() const;
    void WhenDestroyed() override;

    void ShowDoubleUpCounted(int collected);
    Routine CountUp();
    Routine CountUpBonus(int from, int to, int inventoryTo);
    void CountUpCompleted();
    void ShowScoreAndCoins(float factor);
    void ShowCollectedCoins(const std::string& text);
    void TryQueueRatingPopup();
    void SetupBottomElements();
    void SetupMiddleElements();
    /// At a height of the result tab's layout: above the coin-bonus offer, or in its place.
    void PlaceFriendsList(float y);
    void WatchedDoubleCoinsVideo();
    void ApplyTab();
    void UpdateNotifications();
    void SetupEventElements();
    void HideEventElementsIfPopupShows();
    void ReloadFriends();
    Routine ReloadFriendsRoutine(bool frameDelay);
    void ApplySafeArea();
    void SetTopBarCoinsLock(bool locked);

    void OnPopupShown(const std::string& popup);
    void OnPopupClosed(std::string popup);
    void OnLastPopupClosed();
    void OnFriendsChanged(bool success);
    void OnEventChanged();
    void OnApplicationResumed();
    void OnVideoDismissed(const AdCacheSlotInfo& slot, const AdLocationInfo& location);

    // Set in the template.
    Ref<Label> _topScoreLabel;
    Ref<Label> _scoreLabel;
    Ref<Label> _coinsLabel;
    Ref<Label> _collectedCoinLabel;
    Ref<HorizontalLayout> _coinsHorizontalLayout;
    Ref<DoubleCoinsVideo> _doubleUpPanel;
    Ref<SceneObject> _friendsListContainer;
    std::optional<int> _friendsListPinOffset;  ///< Where the template pins the list, in units above the bottom.
    Ref<Sprite> _playButtonFill;
    Ref<UIButtonOverlayOff> _playButtonLook;
    Ref<Label> _homeButtonLabel;
    Ref<Label> _boostsButtonLabel;
    Ref<Label> _playButtonLabel;
    Ref<BreadCrumbHelper> _breadcrumb;
    Ref<Sprite> _gameOverTabActive;
    Ref<Sprite> _gameOverTabInactive;
    Ref<Sprite> _leaderboardTabActive;
    Ref<Sprite> _leaderboardTabInactive;
    Ref<Sprite> _topRunTabActive;
    Ref<Sprite> _topRunTabInactive;
    Ref<SceneObject> _gameOverContent;
    Ref<SceneObject> _leaderboardContent;
    Ref<SceneObject> _topRunContent;
    Ref<SceneObject> _leaderboardContentPrefab;
    Ref<SceneObject> _topRunContentPrefab;
    Ref<SceneObject> _leaderboardNotification;
    Ref<SceneObject> _topRunNotification;
    Ref<SceneObject> _characterDayEffects;
    Ref<Widget> _middleAnchor;
    Ref<Widget> _topContainer;
    Ref<Widget> _tabArea;
    ActiveTabState _initialTab = ActiveTabState::GameOver;

    Ref<ScoreCounterSoundPlayer> _scoreSound;
    ActiveTabState _currentActiveTab = ActiveTabState::GameOver;
    int _scoreFrom = 0;
    int _scoreTo = 0;
    int _coinboxFrom = 0;
    int _coinboxTo = 0;
    int _collectedCoinsFrom = 0;
    int _collectedCoinsTo = 0;
    int _coinsConvertedToScore = 0;
    bool _isNewHighscore = false;
    bool _hasBeenSetupAfterAGame = false;
    bool _countingUpCoins = false;
    bool _hasAttemptedToShowAdOnTopOfPopup = false;
    int _counter = 0;
    DateTime _lastCountUpTimeStamp;  ///< Device time; the smallest date until the first evaluation.
    bool _hasSeenLeaderboardTab = false;
    bool _hasSeenTopRunTab = false;
    bool _hasDoubledCoinsThisRun = false;
    bool _firstBannerShowAttempt = true;
    bool _doubleUpShown = false;
    bool _friendsListShown = false;
    OrderedMap<std::string, std::string> _doubleCoinsVideoAttemptParams;
    OrderedMap<std::string, std::string> _doubleCoinsVideoResultParams;
    RoutineHandle _countUpRoutine;
    RoutineHandle _bonusRoutine;
    RoutineHandle _friendsReloadRoutine;
};

}  // namespace zemlin
