/*
 * Runs the display shown during a run: score, multiplier, coins, hunt counter, dials and pause
 * button. Init subscribes to events that last as long as the screen and records the original
 * layout; Show and Hide add and remove those needed only while it is visible. EachFrame
 * recalculates the score and drives the colour pulses, while coins and hunt items arrive through
 * events. The multiplier label is shared by an event handler and a per-frame animation, which
 * coordinate through lerpFactor, doLastIteration and _isMultiplierLabelUpdated.
 */
#include "ui/ingame/IngameScreen.h"

#include <algorithm>
#include <cstdlib>

#include "data/colors/GlobalColors.h"
#include "data/globals/DebugSwitches.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "data/settings/OnlineSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/application/SafeArea.h"
#include "foundation/frames/TimeScaleManager.h"
#include "meta/hunts/WeeklyHuntData.h"
#include "meta/hunts/WeeklyHuntManager.h"
#include "meta/hunts/prizes/WeeklyHuntIconPositioning.h"
#include "meta/missions/MissionsManager.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/TopRunRoot.h"
#include "net/device/IOSViewController.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "run/game/Game.h"
#include "run/states/GameStateMachine.h"
#include "run/states/HeadstartState.h"
#include "run/stats/GameStats.h"
#include "save/facades/OnboardingSave.h"
#include "social/SocialManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/CountdownPopupManager.h"
#include "ui/Navigation.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/buttons/SlideinPowerupHelper.h"
#include "ui/helpers/HoverboardClickingAnimationHelper.h"
#include "ui/menus/boards/HoverboardClickAnimationManager.h"

namespace zemlin {

ENGINE_REGISTER(IngameScreen);

namespace {

// Set in WhenCreated and cleared in WhenDestroyed; empty while no screen exists, so callers of
// instance have to test it.
constinit Ref<IngameScreen> liveScreen;

/// The most digits beyond the box's six that widen it: the widest score that an int holds.
constexpr int MOST_EXTRA_DIGITS = 28;
constexpr int COIN_BOX_WIDTH = 64;      ///< Units, for one digit.
constexpr int COIN_BOX_PER_DIGIT = 12;  ///< Units for each digit after the first.

// Zero has one digit, and a minus sign is not counted. 905 goes to 90 and then 9, which gives 3.
// The wider type is there because the absolute value of the lowest int does not fit in an int.
int DecimalDigits(int value) {
    int count = 1;
    for (long long rest = std::llabs(static_cast<long long>(value)); rest >= 10; rest /= 10) {
        ++count;
    }
    return count;
}

// The result can be empty, so Show and Hide test it before touching the state's event.
Shared<HeadstartState> TurboHeadstartState() {
    return GameStateMachine::Instance().GetState<HeadstartState>(GameStateMachine::HeadstartStateId);
}

/// The number after the "x" of a multiplier label; 0 for text that has none.
int ParsedMultiplier(const std::string& text) {
    // "x12" gives 12, while "x" alone is too short and gives 0.
    if (text.size() < 2 || text[0] != 'x') {
        return 0;
    }
    return std::atoi(text.c_str() + 1);
}

}  // namespace

// Names here are what the fields and handlers are registered under, and they need not match the
// members: slideinPowerupHelper stands for _slideinPowerupHelper.
void IngameScreen::Describe(TypeBuilder<IngameScreen>& type) {
    type.Base<UIScreen>()
        .Field("scoreLabel", &IngameScreen::scoreLabel)
        .Field("scoreBG", &IngameScreen::scoreBG)
        .Field("_multiplier", &IngameScreen::_multiplier)
        .Field("multiplierLabel", &IngameScreen::multiplierLabel)
        .Field("multiplierLabelAnchor", &IngameScreen::multiplierLabelAnchor)
        .Field("multiplierBG", &IngameScreen::multiplierBG)
        .Field("coinLabel", &IngameScreen::coinLabel)
        .Field("coinBG", &IngameScreen::coinBG)
        .Field("slideinPowerupHelper", &IngameScreen::_slideinPowerupHelper)
        .Field("pauseButton", &IngameScreen::pauseButton)
        .Field("debugPauseButton", &IngameScreen::debugPauseButton)
        .Field("_widgetFrames", &IngameScreen::_widgetFrames)
        .Field("_weeklyHuntCounter", &IngameScreen::_weeklyHuntCounter)
        .Field("_huntAmountLabel", &IngameScreen::_huntAmountLabel)
        .Field("_huntLabelBg", &IngameScreen::_huntLabelBg)
        .Field("_huntIcon", &IngameScreen::_huntIcon)
        .Field("_huntBgPositioning", &IngameScreen::_huntBgPositioning)
        .Field("_hoverboardClickingAnimationHelperPrefab", &IngameScreen::_hoverboardClickingAnimationHelperPrefab)
        .Field("_hoverboardClickAnimationAnchor", &IngameScreen::_hoverboardClickAnimationAnchor)
        .Field("_turboHeadstartDial", &IngameScreen::_turboHeadstartDial)
        .Field("_scoreBoosterDial", &IngameScreen::_scoreBoosterDial)
        .Handler("PauseClicked", &IngameScreen::PauseClicked)
        .Handler("ToggleDebugPauseTimescale", &IngameScreen::ToggleDebugPauseTimescale);
}

Ref<IngameScreen> IngameScreen::instance() {
    return liveScreen;
}

bool IngameScreen::allowPowerupsOnRevive() {
    return Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_ALLOW_POWERUPS_ON_REVIVE_KEY,
                                                     ONLINESETTINGS_ALLOW_POWERUPS_ON_REVIVE_DEFAULT);
}

// Pads with zeros on the left up to the digits that fit the box: with six, 905 becomes "000905".
// Longer scores are written in full, and SetScoreLabel widens the box for them.
std::string IngameScreen::PaddedScore(int score) {
    const int digits = DecimalDigits(score);
    const int zeros = digits < DIGITS_THAT_FIT_WITHOUT_CHANGEING_THE_BOX_SIZE
                          ? DIGITS_THAT_FIT_WITHOUT_CHANGEING_THE_BOX_SIZE - digits
                          : 0;
    return std::string(zeros, '0') + std::to_string(score);
}

// "250" gives 64 + 12 * 2 = 88; empty text gets the width for one digit.
int IngameScreen::CoinBoxWidth(const std::string& coinText) {
    const int length = static_cast<int>(coinText.size());
    return length <= 1 ? COIN_BOX_WIDTH : COIN_BOX_WIDTH + COIN_BOX_PER_DIGIT * (length - 1);
}

// The length includes the "x": "x5" gives 34, "x30" gives 44, and "x120" or longer gives 50.
int IngameScreen::MultiplierBoxWidth(const std::string& multiplierText) {
    const auto length = multiplierText.size();
    if (length <= 2) {
        return 34;
    }
    return length == 3 ? 44 : 50;
}

void IngameScreen::WhenCreated() {
    liveScreen = Ref<IngameScreen>(this);
}

void IngameScreen::WhenEnabled() {
    // Hiding unsubscribes, and the pause switches the screen off and on again: never twice.
    WeeklyHuntManager::itemCountUpdated.Remove(this, &IngameScreen::UpdateHuntLabel);
    WeeklyHuntManager::itemCountUpdated.Add(this, &IngameScreen::UpdateHuntLabel);
    // Counts that changed while the screen was unsubscribed were not heard, so the label is
    // brought up to date at once.
    UpdateHuntLabel();
}

void IngameScreen::WhenDestroyed() {
    // A screen created later may already have taken this place, and must not be cleared by the
    // older one.
    if (liveScreen.Get() == this) {
        liveScreen = {};
    }
    // The removals below mirror what Init added, so a screen that never ran Init skips them.
    if (!_initialized) {
        return;
    }
    ScoreMultiplierInfo::onScoreMultiplierChanged.Remove(this, &IngameScreen::SetMultiplierLabel);
    GameStats::Instance().OnCoinsChanged.Remove(this, &IngameScreen::OnCoinsChanged);
    Game::OnGameStarted.Remove(this, &IngameScreen::OnGameStarted);
    Game::OnMenuScreenShown.Remove(this, &IngameScreen::OnMenuScreenShown);
    Game::OnGameRevived.Remove(this, &IngameScreen::OnGameRevived);
    // The pause event belongs to the game object, unlike the static events above, and that object
    // may already be gone.
    if (const Ref<Game> game = Game::Instance()) {
        game->OnPauseChange.Remove(this, &IngameScreen::OnPauseChange);
    }
    UIScreenEvents::OnApplicationResumed.Remove(this, &IngameScreen::UpdateHuntLabel);
    WeeklyHuntManager::itemCountUpdated.Remove(this, &IngameScreen::UpdateHuntLabel);
}

// Runs once; the flag keeps a second call from subscribing every handler twice and from recording
// a shifted layout as the original one.
void IngameScreen::Init() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    ScoreMultiplierInfo::onScoreMultiplierChanged.Add(this, &IngameScreen::SetMultiplierLabel);
    GameStats::Instance().OnCoinsChanged.Add(this, &IngameScreen::OnCoinsChanged);
    Game::OnGameStarted.Add(this, &IngameScreen::OnGameStarted);
    Game::OnMenuScreenShown.Add(this, &IngameScreen::OnMenuScreenShown);
    Game::OnGameRevived.Add(this, &IngameScreen::OnGameRevived);
    if (const Ref<Game> game = Game::Instance()) {
        game->OnPauseChange.Add(this, &IngameScreen::OnPauseChange);
    }
    UIScreenEvents::OnApplicationResumed.Add(this, &IngameScreen::UpdateHuntLabel);
    HideDialCompletely(PowerUpType::headstart);
    HideDialCompletely(PowerUpType::scorebooster);

    // Writes the raw multiplier first, since SetMultiplierLabel may count upwards from the number
    // it finds in the label.
    ResetMultiplierLabel();
    SetMultiplierLabel();
    // The padded form follows on the first frame.
    if (scoreLabel) {
        scoreLabel->SetText(std::to_string(GameStats::Instance().Score()));
        // Recorded before any score widens the box. SetScoreLabel measures its shifts from these
        // originals, so they do not add up.
        _originalScoreLabelPosition = scoreLabel->Node().LocalPosition();
    }
    if (_multiplier) {
        _originalMultiplierPosition = _multiplier->LocalPosition();
    }
    if (scoreBG) {
        _originalWidthForScoreBG = scoreBG->Width();
    }
    // Called by hand because the event reports only later changes, and the label needs its first
    // value.
    OnCoinsChanged();
    AdjustFramesToSafeArea();
    CreateHoverboardClickHint();
}

void IngameScreen::AdjustFramesToSafeArea() {
    if (!SafeArea::IsRestricted()) {
        return;
    }
    for (const Ref<AnchoredRect>& frame : _widgetFrames) {
        if (frame) {
            // The opposite signs move both edges inwards: with offsets of 44 and 34, the top
            // anchor gets -44 and the bottom one 34.
            frame->SetAnchorOffset(Edge::Top, -SafeArea::OFFSET_TOP());
            frame->SetAnchorOffset(Edge::Bottom, SafeArea::OFFSET_BOTTOM());
        }
    }
}

void IngameScreen::CreateHoverboardClickHint() {
    if (!_hoverboardClickingAnimationHelperPrefab ||
        !HoverboardClickAnimationManager::HasPossibilityOfShowingClickAnimation()) {
        return;
    }
    const Ref<SceneObject> hint =
        Instantiate(_hoverboardClickingAnimationHelperPrefab, _hoverboardClickAnimationAnchor);
    // An empty reference is handed over if the instance could not be made or carries no helper.
    HoverboardClickAnimationManager::SetHoverboardClickingAnimationHelper(
        hint ? hint->Get<HoverboardClickingAnimationHelper>() : Ref<HoverboardClickingAnimationHelper>());
}

// Has to be paired with Hide, as the events at the end are added without being removed first. With
// no game in the scene it stops after the base call and subscribes to nothing.
void IngameScreen::Show() {
    UIScreen::Show();
    const Ref<Game> game = Game::Instance();
    if (!game) {
        QuexDebug::LogError("You must be running the wrong scene");
        return;
    }
    CountdownPopupManager& countdown = CountdownPopupManager::instance();
    // Coming back to a paused run starts a countdown, but only if navigation exists and the
    // application has focus.
    if (game->IsPaused() && Navigation::IsInstanced() && Navigation::IsApplicationFocused()) {
        // The countdown's own end unpauses the run.
        countdown.StartCountdown(RESUME_COUNTDOWN_SECONDS, {});
    }
    // While a countdown is active the run is being resumed, so its multiplier label and hunt
    // counter are left as they were.
    if (!countdown.isCountdownActive()) {
        MissionsManager::Instance().SetInRun(true);
        ResetMultiplierLabel();
        if (_weeklyHuntCounter) {
            _weeklyHuntCounter->SetActive(WeeklyHuntManager::IsHuntStillActive() &&
                                          WeeklyHuntManager::IsAnyPeriodActive());
        }
    }
    SocialManager::instance()->SetPausePhotoDownloading(true);
    if (const Shared<IManager> tournaments = TopRunRoot::manager()) {
        tournaments->SetPauseRefreshing(true);
    }
    SetPauseButtonVisibility(true);
    if (debugPauseButton) {
        debugPauseButton->SetActive(DebugSwitches::DEBUG_USE_TIMESCALE_PAUSE_BUTTON);
    }
    SlideinPowerupHelper::OnHeadstartActivated.Add(this, &IngameScreen::OnHeadstartActivated);
    if (const Shared<HeadstartState> headstart = TurboHeadstartState()) {
        headstart->OnDeactivateTurboHeadstart.Add(this, &IngameScreen::OnHeadstartDeactivated);
    }
    SlideinPowerupHelper::OnScoreBoostActivated.Add(this, &IngameScreen::OnScoreboosterActivated);
    Game::OnGameReviveOffer.Add(this, &IngameScreen::OnGameReviveOffer);
    // Hide sets this back to None.
    IOSViewController::SetProtectedEdges(IOSUIRectEdge::Bottom);
    if (OnboardingSave::isTutorialCompleted()) {
        HoverboardClickAnimationManager::CheckIfShouldShowClickAnimation();
    }
}

// Undoes what Show switched on: downloads and tournament refreshing resume, and the events of the
// visible screen are dropped. Those added in Init stay until the screen is destroyed.
void IngameScreen::Hide() {
    UIScreen::Hide();
    SetMultiplierLabel();
    // Stops the countdown only if its popup is the one on display.
    if (Navigation::IsShowingPopup() && Navigation::GetCurrentPopupName() == UIScreens::COUNTDOWN_POPUP) {
        CountdownPopupManager::instance().StopCountdown();
    }
    SocialManager::instance()->SetPausePhotoDownloading(false);
    if (const Shared<IManager> tournaments = TopRunRoot::manager()) {
        tournaments->SetPauseRefreshing(false);
    }
    // Added in WhenEnabled rather than in Show, so it comes back when the screen is next enabled.
    WeeklyHuntManager::itemCountUpdated.Remove(this, &IngameScreen::UpdateHuntLabel);
    SlideinPowerupHelper::OnHeadstartActivated.Remove(this, &IngameScreen::OnHeadstartActivated);
    if (const Shared<HeadstartState> headstart = TurboHeadstartState()) {
        headstart->OnDeactivateTurboHeadstart.Remove(this, &IngameScreen::OnHeadstartDeactivated);
    }
    SlideinPowerupHelper::OnScoreBoostActivated.Remove(this, &IngameScreen::OnScoreboosterActivated);
    Game::OnGameReviveOffer.Remove(this, &IngameScreen::OnGameReviveOffer);
    IOSViewController::SetProtectedEdges(IOSUIRectEdge::None);
}

void IngameScreen::EachFrame() {
    UpdateMultiplierLabel();
    GameStats& stats = GameStats::Instance();
    // Has to come before the comparison, which would otherwise see the score of the previous
    // frame.
    stats.CalculateScore();
    if (stats.Score() != score) {
        SetScoreLabel();
    }
    const Ref<Game> game = Game::Instance();
    if (game && game->isReadyForSlideinPowerups && !game->IsRunningOnTutorialTrack) {
        // Clearing the flag makes the offer appear once for each time it is raised. On the
        // tutorial track it stays raised and is looked at again on the next frame.
        game->isReadyForSlideinPowerups = false;
        if (_slideinPowerupHelper) {
            _slideinPowerupHelper->ShowPowerups();
        }
    }
    UpdateCoinLabelPulse();
}

void IngameScreen::UpdateHuntLabel() {
    _currentWeekHuntPrize = WeeklyHuntManager::GetPrizeDataForPeriod(WeeklyHuntData::GetActivePeriod());
    _huntMaxItems = _currentWeekHuntPrize.itemsToCollect;
    // Collecting 12 of 10 shows "10/10". The inner max keeps the upper bound from falling below
    // the lower one, for which std::clamp is undefined.
    _huntCollectedItems = std::clamp(_currentWeekHuntPrize.itemsCollected, 0, std::max(_huntMaxItems, 0));
    if (!_huntAmountLabel) {
        return;
    }
    _huntAmountLabel->SetEnabled(WeeklyHuntManager::IsHuntStillActive());
    _huntAmountLabel->SetText(std::to_string(_huntCollectedItems) + "/" + std::to_string(_huntMaxItems));
    const float labelX = _huntAmountLabel->Node().LocalPosition().x;
    // The distances from label to background and icon are measured once and then reused for every
    // width. ForceUpdate comes first so that the positions read are current.
    if (!_hasCalculatedHuntLabelOffsets && _huntLabelBg && _huntIcon) {
        _hasCalculatedHuntLabelOffsets = true;
        if (_huntBgPositioning) {
            _huntBgPositioning->ForceUpdate();
        }
        _huntLabelFrontOffset = _huntLabelBg->Node().LocalPosition().x - labelX;
        _huntLabelBackOffset = _huntIcon->Node().LocalPosition().x - labelX;
    }
    if (_huntLabelBg) {
        // Distances of -10 and 30 around a label 40 wide make 80, plus the fixed extra. Signs are
        // dropped because either part may lie on either side of the label.
        const float width = std::abs(_huntLabelFrontOffset) + static_cast<float>(_huntAmountLabel->Width()) +
                            std::abs(_huntLabelBackOffset) + WeeklyHuntIconPositioning::HUNT_BG_SCALE_OFFSET;
        _huntLabelBg->SetWidth(static_cast<int>(std::lround(width)));
    }
    if (_weeklyHuntCounter && _weeklyHuntCounter->IsActive()) {
        _weeklyHuntCounter->Node().SetLocalPosition(WeeklyHuntIconPositioning::INGAME_COUNTER_SCENEOBJECT_POSITION);
    }
}

// Rewrites the score on each change, but moves the layout only when the number of digits changes.
void IngameScreen::SetScoreLabel() {
    score = GameStats::Instance().Score();
    digits = DecimalDigits(score);
    if (scoreLabel) {
        scoreLabel->SetText(PaddedScore(score));
    }
    if (digits == lastKnowDigits) {
        return;
    }
    lastKnowDigits = digits;
    // With six digits fitting, eight give an extra of 2: the label and multiplier move left by
    // twice DIST_PR_DIGIT and the box grows by as much. Six or fewer give 0 and restore the
    // original layout.
    const int extra = std::clamp(digits - DIGITS_THAT_FIT_WITHOUT_CHANGEING_THE_BOX_SIZE, 0, MOST_EXTRA_DIGITS);
    const float shift = static_cast<float>(extra * DIST_PR_DIGIT);
    if (_multiplier) {
        _multiplier->SetLocalPosition({_originalMultiplierPosition.x - shift, _originalMultiplierPosition.y, 0});
    }
    if (scoreLabel) {
        scoreLabel->Node().SetLocalPosition({_originalScoreLabelPosition.x - shift, _originalScoreLabelPosition.y, 0});
    }
    if (scoreBG) {
        scoreBG->SetWidth(_originalWidthForScoreBG + extra * DIST_PR_DIGIT);
    }
}

// Says whether the label counts up and pulses. Double score is not among these sources; callers
// test it separately because it turns that animation off.
bool IngameScreen::IsMultiplierBoosted() const {
    const GameStats& stats = GameStats::Instance();
    return stats.ScoreBoosterActivated() || stats.CharacterDayEventActivated() ||
           PlusMultiplier::plusMultiplierEnabled();
}

void IngameScreen::ResetMultiplierLabel() {
    if (multiplierLabel) {
        multiplierLabel->SetColor(MULTIPLIER_LABEL_ORIGINAL_COLOR);
        multiplierLabel->SetText("x" + std::to_string(ScoreMultiplierInfo::rawMultiplier()));
    }
}

// Shows the target at once unless a boost is being animated, in which case the label counts up one
// step per finished pulse. From "x5" to a target of 8, three pulses give "x6", "x7" and "x8". Also
// runs as an event handler, so it can be called in the middle of a pulse.
void IngameScreen::SetMultiplierLabel() {
    if (!multiplierLabel) {
        return;
    }
    const int target = ScoreMultiplierInfo::scoreMultiplier();
    const bool doubled = DoubleScoreMultiplier::doubleScoreActive();
    if (IsMultiplierBoosted() && !doubled) {
        // The label's own text holds the progress of the count; text that cannot be parsed counts
        // as 0.
        const int shown = ParsedMultiplier(multiplierLabel->Text());
        if (shown >= target) {
            multiplierLabel->SetText("x" + std::to_string(target));
            // Reaching the target takes two passes to settle: the first allows one last pulse, in
            // which the colour changes, and the second marks the label finished so that
            // UpdateMultiplierLabel stops.
            if (doLastIteration) {
                _isMultiplierLabelUpdated = true;
            }
            doLastIteration = true;
        } else {
            // Only a pulse that has run out, with lerpFactor above 1, moves the number. A call
            // between pulses keeps it and clears the flags, so the animation starts or goes on.
            multiplierLabel->SetText("x" + std::to_string(lerpFactor > 1 ? shown + 1 : shown));
            _isMultiplierLabelUpdated = false;
            doLastIteration = false;
        }
    } else {
        multiplierLabel->SetText("x" + std::to_string(target));
    }
    ResizeMultiplierBox();
}

// The caller has already checked multiplierLabel. Width depends on length alone, so "x8" to "x9"
// changes nothing, while "x9" to "x10" goes from 34 to 44.
void IngameScreen::ResizeMultiplierBox() {
    const std::string& text = multiplierLabel->Text();
    const int length = static_cast<int>(text.size());
    if (length == _lastKnownMultiDigits) {
        return;
    }
    _lastKnownMultiDigits = length;
    if (multiplierBG) {
        multiplierBG->SetWidth(MultiplierBoxWidth(text));
    }
    // Comes after the width change, so that the anchors are updated against the new box.
    if (multiplierLabelAnchor) {
        multiplierLabelAnchor->UpdateAnchors();
    }
}

// Advances the pulse of a boosted multiplier and hands each finished one to SetMultiplierLabel.
// Does nothing once the label is marked finished.
void IngameScreen::UpdateMultiplierLabel() {
    if (!multiplierLabel || !IsMultiplierBoosted() || _isMultiplierLabelUpdated) {
        return;
    }
    if (DoubleScoreMultiplier::doubleScoreActive()) {
        return;
    }
    const bool plus = PlusMultiplier::plusMultiplierEnabled();
    // A pulse lasts a quarter of a second for the plus multiplier and half a second for the other
    // boosts.
    lerpFactor += Time::Delta() * (plus ? 4.0f : 2.0f);
    if (lerpFactor > 1) {
        // Must run before the reset below, because it reads lerpFactor to decide whether to count
        // on.
        SetMultiplierLabel();
        lerpFactor = 0;
        return;
    }
    if (plus) {
        // The last pulse leaves the colour alone, so the label ends on the purple it had reached.
        if (!doLastIteration) {
            multiplierLabel->SetColor(Lerp(GlobalColors::MULTIPLIER_DARK_PURPLE.ToColor(),
                                           GlobalColors::MULTIPLIER_LIGHT_PURPLE.ToColor(), lerpFactor));
        }
        return;
    }
    // This finds the digits anywhere in the text, so a target of 3 also matches "x30";
    // doLastIteration is therefore required too before the final colour is used.
    const bool atTarget =
        multiplierLabel->Text().find(std::to_string(ScoreMultiplierInfo::scoreMultiplier())) != std::string::npos;
    const Color to = atTarget && doLastIteration ? SCOREBOOSTER_ACTIVE_COLOR : SCOREBOOSTER_ELECTRICBLUE;
    multiplierLabel->SetColor(Lerp(SCOREBOOSTER_WHITE, to, lerpFactor));
}

// Settles the colour without a pulse. The plus multiplier is not tested here, so on its own it
// gets the original colour.
void IngameScreen::ResetMultiplierLabelColour() {
    if (!multiplierLabel) {
        return;
    }
    const GameStats& stats = GameStats::Instance();
    if (stats.ScoreBoosterActivated() || stats.CharacterDayEventActivated()) {
        multiplierLabel->SetColor(SCOREBOOSTER_ACTIVE_COLOR);
    } else if (Color32::From(multiplierLabel->GetColor()) != Color32::From(MULTIPLIER_LABEL_ORIGINAL_COLOR)) {
        multiplierLabel->SetColor(MULTIPLIER_LABEL_ORIGINAL_COLOR);
    }
}

void IngameScreen::OnCoinsChanged() {
    if (!coinLabel) {
        return;
    }
    const std::string text = std::to_string(GameStats::Instance().CoinsCollected());
    coinLabel->SetText(text);
    const int width = CoinBoxWidth(text);
    if (coinBG && coinBG->Width() != width) {
        coinBG->SetWidth(width);
    }
}

// With double coins, fades from light to dark purple in half a second, a limited number of times,
// and then stays light. Without it, restores the normal colour and rewinds the fade for next time.
void IngameScreen::UpdateCoinLabelPulse() {
    if (!coinLabel) {
        return;
    }
    if (!DoubleCoins::HasDoubleCoinsModifier()) {
        coinLabel->SetColor(GlobalColors::COINS_ORIGINAL_COLOR.ToColor());
        lerpFactorCoins = 0;
        return;
    }
    lerpFactorCoins += 2 * Time::Delta();
    if (lerpFactorCoins <= 1) {
        coinLabel->SetColor(Lerp(GlobalColors::COINS_LIGHT_PURPLE.ToColor(), GlobalColors::COINS_DARK_PURPLE.ToColor(),
                                 lerpFactorCoins));
        return;
    }
    // Starting from a count of 0, the first two fades each raise it by one and begin another; the
    // third finds it at 2 and ends on the light colour.
    if (DoubleCoins::numberOfAnimationBlinks() > 1) {
        coinLabel->SetColor(GlobalColors::COINS_LIGHT_PURPLE.ToColor());
        return;
    }
    DoubleCoins::SetNumberOfAnimationBlinks(DoubleCoins::numberOfAnimationBlinks() + 1);
    lerpFactorCoins = 0;
}

void IngameScreen::BackButtonPressed() {
    PauseClicked();
}

void IngameScreen::PauseClicked() {
    Navigation::PushScreen(UIScreens::PAUSE_SCREEN);
}

// Any running speed becomes 0, and a stopped game returns to the in-game default rather than to
// the speed it had before.
void IngameScreen::ToggleDebugPauseTimescale() {
    const Ref<TimeScaleManager> scales = TimeScaleManager::Instance();
    if (scales->TimeScale() > 0) {
        scales->SetTimeScale(0);
    } else {
        scales->SetTimeScale(scales->TimeScaleInGameDefault());
    }
}

void IngameScreen::SetPauseButtonVisibility(bool visible) {
    if (pauseButton) {
        pauseButton->SetActive(visible);
    }
}

void IngameScreen::OnHeadstartActivated(int gear) {
    // Indexed by gear. The range check below keeps the first entry from being used and the index
    // inside the table.
    static constexpr int OWED_FOR_GEAR[] = {0, SCORE_ADJUST_GEAR_1_AMOUNT, SCORE_ADJUST_GEAR_2_AMOUNT,
                                            SCORE_ADJUST_GEAR_3_AMOUNT};
    if (gear < 1 || gear > 3) {
        return;
    }
    _currentHeadstartGear = gear;
    _jetpackIsActive = true;
    ChangeSpeedometerState(SpeedometerState::active, PowerUpType::headstart);
    RestartNeedle(PowerUpType::headstart);
    AnimateGearAndGlow(gear, PowerUpType::headstart);
    GameStats::Instance().IncreaseAmountNeededToAdjustScoreBy(OWED_FOR_GEAR[gear]);
    // The two dials appear together: a hidden score booster dial comes up inactive if no booster
    // gear was reached, and otherwise its active boosters are restored.
    if (_currentScoreboosterState == SpeedometerState::hidden) {
        if (_currentScoreBoosterGear == 0) {
            ChangeSpeedometerState(SpeedometerState::inactive, PowerUpType::scorebooster);
        } else {
            ReenableActiveScoreboosters();
        }
    }
}

void IngameScreen::OnGameStarted() {
    // A real score has at least one digit, so 0 forces SetScoreLabel to lay the box out again at
    // the first score of the new run.
    digits = 0;
    lastKnowDigits = 0;
    const Ref<Game> game = Game::Instance();
    // If the offer is already pending, the slots are left alone, because EachFrame is about to
    // show them.
    if (_slideinPowerupHelper && !(game && game->isReadyForSlideinPowerups)) {
        _slideinPowerupHelper->HidePowerup1(true);
        _slideinPowerupHelper->HidePowerup2(true);
    }
    HideDialCompletely(PowerUpType::headstart);
    HideDialCompletely(PowerUpType::scorebooster);
}

// The booster gear outlives a revive, so its dial can be restored; it and the revive count are
// cleared only when the menu appears.
void IngameScreen::OnGameRevived() {
    ReenableActiveScoreboosters();
    ++_reviveCount;
}

void IngameScreen::OnMenuScreenShown() {
    _currentScoreBoosterGear = 0;
    _reviveCount = 0;
}

// Takes the pause button and the dials off the screen during the offer; Show makes the button
// visible again.
void IngameScreen::OnGameReviveOffer() {
    SetPauseButtonVisibility(false);
    FadeDialsOut();
}

}  // namespace zemlin
