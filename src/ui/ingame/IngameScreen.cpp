#include "ui/ingame/IngameScreen.h"

#include <algorithm>
#include <cstdlib>

#include "data/colors/GlobalColors.h"
#include "data/score/ScoreMultiplierInfo.h"
#include "data/settings/OnlineSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "meta/missions/MissionsManager.h"
#include "powerups/modifiers/DoubleCoins.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "run/game/Game.h"
#include "run/states/HeadstartState.h"
#include "run/stats/GameStats.h"
#include "storage/logging/QuexDebug.h"
#include "ui/buttons/SlideinPowerupHelper.h"

namespace zemlin {

ENGINE_REGISTER(IngameScreen);

namespace {

constinit Ref<IngameScreen> liveScreen;

/// The most digits beyond the box's six that widen it: the widest score that an int holds.
constexpr int MOST_EXTRA_DIGITS = 28;
constexpr int COIN_BOX_WIDTH = 64;      ///< Units, for one digit.
constexpr int COIN_BOX_PER_DIGIT = 12;  ///< Units for each digit after the first.

int DecimalDigits(int value) {
    int count = 1;
    for (long long rest = std::llabs(static_cast<long long>(value)); rest >= 10; rest /= 10) {
        ++count;
    }
    return count;
}

/// The number after the "x" of a multiplier label; 0 for text that has none.
int ParsedMultiplier(const std::string& text) {
    if (text.size() < 2 || text[0] != 'x') {
        return 0;
    }
    return std::atoi(text.c_str() + 1);
}

}  // namespace

void IngameScreen::Describe(TypeBuilder<IngameScreen>& type) {
    type.Base<Component>()
        .Field("scoreLabel", &IngameScreen::scoreLabel)
        .Field("scoreBG", &IngameScreen::scoreBG)
        .Field("_multiplier", &IngameScreen::_multiplier)
        .Field("multiplierLabel", &IngameScreen::multiplierLabel)
        .Field("multiplierBG", &IngameScreen::multiplierBG)
        .Field("coinLabel", &IngameScreen::coinLabel)
        .Field("coinBG", &IngameScreen::coinBG)
        .Field("pauseButton", &IngameScreen::pauseButton)
        .Field("_turboHeadstartDial", &IngameScreen::_turboHeadstartDial)
        .Field("_scoreBoosterDial", &IngameScreen::_scoreBoosterDial)
        .Handler("PauseClicked", &IngameScreen::PauseClicked);
}

Ref<IngameScreen> IngameScreen::instance() {
    return liveScreen;
}

bool IngameScreen::allowPowerupsOnRevive() {
    return Info::OnlineSettings::instance().GetValue(ONLINESETTINGS_ALLOW_POWERUPS_ON_REVIVE_KEY,
                                                     ONLINESETTINGS_ALLOW_POWERUPS_ON_REVIVE_DEFAULT);
}

std::string IngameScreen::PaddedScore(int score) {
    const int digits = DecimalDigits(score);
    const int zeros = digits < DIGITS_THAT_FIT_WITHOUT_CHANGEING_THE_BOX_SIZE
                          ? DIGITS_THAT_FIT_WITHOUT_CHANGEING_THE_BOX_SIZE - digits
                          : 0;
    return std::string(zeros, '0') + std::to_string(score);
}

int IngameScreen::CoinBoxWidth(const std::string& coinText) {
    const int length = static_cast<int>(coinText.size());
    return length <= 1 ? COIN_BOX_WIDTH : COIN_BOX_WIDTH + COIN_BOX_PER_DIGIT * (length - 1);
}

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

void IngameScreen::WhenDestroyed() {
    if (liveScreen.Get() == this) {
        liveScreen = {};
    }
    if (!_initialized) {
        return;
    }
    ScoreMultiplierInfo::onScoreMultiplierChanged.Remove(this, &IngameScreen::SetMultiplierLabel);
    GameStats::Instance().OnCoinsChanged.Remove(this, &IngameScreen::OnCoinsChanged);
    Game::OnGameStarted.Remove(this, &IngameScreen::OnGameStarted);
    Game::OnMenuScreenShown.Remove(this, &IngameScreen::OnMenuScreenShown);
    Game::OnGameRevived.Remove(this, &IngameScreen::OnGameRevived);
    if (const Ref<Game> game = Game::Instance()) {
        game->OnPauseChange.Remove(this, &IngameScreen::OnPauseChange);
    }
}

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
    HideDialCompletely(PowerUpType::headstart);
    HideDialCompletely(PowerUpType::scorebooster);

    if (multiplierLabel) {
        multiplierLabel->SetColor(MULTIPLIER_LABEL_ORIGINAL_COLOR);
        multiplierLabel->SetText("x" + std::to_string(ScoreMultiplierInfo::rawMultiplier()));
    }
    SetMultiplierLabel();
    // The padded form follows on the first frame.
    if (scoreLabel) {
        scoreLabel->SetText(std::to_string(GameStats::Instance().Score()));
        _originalScoreLabelPosition = scoreLabel->Node().LocalPosition();
    }
    if (_multiplier) {
        _originalMultiplierPosition = _multiplier->LocalPosition();
    }
    if (scoreBG) {
        _originalWidthForScoreBG = scoreBG->Width();
    }
    OnCoinsChanged();
}

void IngameScreen::Show() {
    Init();
    const Ref<Game> game = Game::Instance();
    if (!game) {
        QuexDebug::LogError("You must be running the wrong scene");
        return;
    }
    // TODO(ui): over a paused run, start the resume countdown when the application has focus, and skip the rest of
    // the fresh run's start while it runs
    MissionsManager::Instance().SetInRun(true);
    if (multiplierLabel) {
        multiplierLabel->SetColor(MULTIPLIER_LABEL_ORIGINAL_COLOR);
        multiplierLabel->SetText("x" + std::to_string(ScoreMultiplierInfo::rawMultiplier()));
    }
    // TODO(ui): pause the social photo downloads and the tournament refreshes, and protect the bottom screen edge
    SetPauseButtonVisibility(true);
    Game::OnGameReviveOffer.Add(this, &IngameScreen::OnGameReviveOffer);
    SlideinPowerupHelper::OnHeadstartActivated.Add(this, &IngameScreen::OnHeadstartActivated);
    SlideinPowerupHelper::OnScoreBoostActivated.Add(this, &IngameScreen::OnScoreboosterActivated);
    if (const Ref<HeadstartState> headstart = Scene::FindFirst<HeadstartState>()) {
        headstart->OnDeactivateTurboHeadstart.Add(this, &IngameScreen::OnHeadstartDeactivated);
    }
}

void IngameScreen::Hide() {
    SetMultiplierLabel();
    // TODO(ui): stop a countdown that shows, resume the photo downloads and tournament refreshes, release the edge
    Game::OnGameReviveOffer.Remove(this, &IngameScreen::OnGameReviveOffer);
    SlideinPowerupHelper::OnHeadstartActivated.Remove(this, &IngameScreen::OnHeadstartActivated);
    SlideinPowerupHelper::OnScoreBoostActivated.Remove(this, &IngameScreen::OnScoreboosterActivated);
    if (const Ref<HeadstartState> headstart = Scene::FindFirst<HeadstartState>()) {
        headstart->OnDeactivateTurboHeadstart.Remove(this, &IngameScreen::OnHeadstartDeactivated);
    }
}

void IngameScreen::EachFrame() {
    UpdateMultiplierLabel();
    GameStats& stats = GameStats::Instance();
    stats.CalculateScore();
    if (stats.Score() != score) {
        SetScoreLabel();
    }
    const Ref<Game> game = Game::Instance();
    if (game && game->isReadyForSlideinPowerups && !game->IsRunningOnTutorialTrack) {
        game->isReadyForSlideinPowerups = false;
        // TODO(ui): slide the score-booster and head-start buttons in
    }
    UpdateCoinLabelPulse();
    // TODO(ui): fill the power-up timer slots from the running power-ups, and the weekly hunt's token counter
}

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

bool IngameScreen::IsMultiplierBoosted() const {
    const GameStats& stats = GameStats::Instance();
    return stats.ScoreBoosterActivated() || stats.CharacterDayEventActivated() ||
           PlusMultiplier::plusMultiplierEnabled();
}

void IngameScreen::SetMultiplierLabel() {
    if (!multiplierLabel) {
        return;
    }
    const int target = ScoreMultiplierInfo::scoreMultiplier();
    const bool doubled = DoubleScoreMultiplier::doubleScoreActive();
    if (IsMultiplierBoosted() && !doubled) {
        const int shown = ParsedMultiplier(multiplierLabel->Text());
        if (shown >= target) {
            multiplierLabel->SetText("x" + std::to_string(target));
            if (doLastIteration) {
                _isMultiplierLabelUpdated = true;
            }
            doLastIteration = true;
        } else {
            multiplierLabel->SetText("x" + std::to_string(lerpFactor > 1 ? shown + 1 : shown));
            _isMultiplierLabelUpdated = false;
            doLastIteration = false;
        }
    } else {
        multiplierLabel->SetText("x" + std::to_string(target));
    }
    ResizeMultiplierBox();
}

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
}

void IngameScreen::UpdateMultiplierLabel() {
    if (!multiplierLabel || !IsMultiplierBoosted() || _isMultiplierLabelUpdated) {
        return;
    }
    if (DoubleScoreMultiplier::doubleScoreActive()) {
        return;
    }
    const bool plus = PlusMultiplier::plusMultiplierEnabled();
    lerpFactor += Time::Delta() * (plus ? 4.0f : 2.0f);
    if (lerpFactor > 1) {
        SetMultiplierLabel();
        lerpFactor = 0;
        return;
    }
    if (plus) {
        if (!doLastIteration) {
            multiplierLabel->SetColor(Lerp(GlobalColors::MULTIPLIER_DARK_PURPLE.ToColor(),
                                           GlobalColors::MULTIPLIER_LIGHT_PURPLE.ToColor(), lerpFactor));
        }
        return;
    }
    const bool atTarget =
        multiplierLabel->Text().find(std::to_string(ScoreMultiplierInfo::scoreMultiplier())) != std::string::npos;
    const Color to = atTarget && doLastIteration ? SCOREBOOSTER_ACTIVE_COLOR : SCOREBOOSTER_ELECTRICBLUE;
    multiplierLabel->SetColor(Lerp(SCOREBOOSTER_WHITE, to, lerpFactor));
}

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
    // TODO(ui): push the screen "PauseUI" through the screen controller
    QuexDebug::LogWarning("[IngameScreen] No pause screen to push");
}

void IngameScreen::SetPauseButtonVisibility(bool visible) {
    if (pauseButton) {
        pauseButton->SetActive(visible);
    }
}

void IngameScreen::OnHeadstartActivated(int gear) {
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
    if (_currentScoreboosterState == SpeedometerState::hidden) {
        if (_currentScoreBoosterGear == 0) {
            ChangeSpeedometerState(SpeedometerState::inactive, PowerUpType::scorebooster);
        } else {
            ReenableActiveScoreboosters();
        }
    }
}

void IngameScreen::OnGameStarted() {
    digits = 0;
    lastKnowDigits = 0;
    // TODO(ui): hide the in-run buttons at once unless they may slide in
    HideDialCompletely(PowerUpType::headstart);
    HideDialCompletely(PowerUpType::scorebooster);
}

void IngameScreen::OnGameRevived() {
    ReenableActiveScoreboosters();
    ++_reviveCount;
}

void IngameScreen::OnMenuScreenShown() {
    _currentScoreBoosterGear = 0;
    _reviveCount = 0;
}

void IngameScreen::OnGameReviveOffer() {
    SetPauseButtonVisibility(false);
    FadeDialsOut();
}

}  // namespace zemlin
