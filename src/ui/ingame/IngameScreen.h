#pragma once
// The screen "IngameUI" that lies on top of the stack while a run is played. It is also where a run's score is made:
// each frame it advances the distance score (`GameStats::CalculateScore`), and nothing else does, so distance run while
// it is not updated is credited in full at its next frame. It shows the score, the multiplier and the run's coins, and
// owes the run extra score for each gear of a turbo head start.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/UsingEngine.h"
#include "meta/hunts/WeeklyHuntData.h"
#include "ui/UIScreen.h"

namespace zemlin {

/// The parts of one boost dial of the in-run screen: three gears, each with a background, a count and a glow.
struct SpeedometerParts {
    static void Describe(TypeBuilder<SpeedometerParts>& type);

    Ref<SceneObject> root;
    Ref<Transform> indicator;  ///< The needle.
    std::vector<Ref<Sprite>> gearBackgrounds;
    std::vector<Ref<Label>> gearCounts;
    std::vector<Ref<Sprite>> gearGlows;
    Ref<Sprite> baseTexture;
    Ref<Widget> panel;  ///< Fades the whole dial.
};

class SlideinPowerupHelper;
class WeeklyHuntIconPositioning;

class IngameScreen : public UIScreen {
public:
    static void Describe(TypeBuilder<IngameScreen>& type);

    static constexpr std::string_view ONLINESETTINGS_ALLOW_POWERUPS_ON_REVIVE_KEY = "consumables_allow_on_revive";
    static constexpr bool ONLINESETTINGS_ALLOW_POWERUPS_ON_REVIVE_DEFAULT = true;

    /// Score digits that the score box holds before it grows.
    static constexpr int DIGITS_THAT_FIT_WITHOUT_CHANGEING_THE_BOX_SIZE = 6;
    /// Units that the score box grows by for each digit beyond those.
    static constexpr int DIST_PR_DIGIT = 11;
    /// Extra score units owed when the head start reaches gears 1, 2 and 3.
    static constexpr int SCORE_ADJUST_GEAR_1_AMOUNT = 1000;
    static constexpr int SCORE_ADJUST_GEAR_2_AMOUNT = 400;
    static constexpr int SCORE_ADJUST_GEAR_3_AMOUNT = 250;

    static constexpr Color SCOREBOOSTER_ACTIVE_COLOR{191 / 255.0f, 233 / 255.0f, 253 / 255.0f, 1};
    static constexpr Color SCOREBOOSTER_ELECTRICBLUE{0, 156 / 255.0f, 1, 1};
    static constexpr Color SCOREBOOSTER_WHITE{1, 1, 1, 1};
    static constexpr Color MULTIPLIER_LABEL_ORIGINAL_COLOR{1, 219 / 255.0f, 0, 1};

    static constexpr float ANIMATE_TO_NEXT_GEAR_SPEED_FACTOR = 1.2f;             ///< Needle phase per second.
    static constexpr float ANIMATE_SPEEDOMETER_PANEL_ALPHA_SPEED_FACTOR = 3.0f;  ///< A fade takes a third of a second.
    static constexpr float ANIMATE_IN_SPEEDOMETER_GLOW_SPEED_FACTOR = 100.0f;
    static constexpr float ANIMATE_OUT_SPEEDOMETER_GLOW_SPEED_FACTOR = 1.5f;
    static constexpr float INACTIVE_SPEEDOMETER_ALPHA = 0.35f;
    static constexpr float ACTIVE_SPEEDOMETER_ALPHA = 1.0f;
    static constexpr float HIDDEN_SPEEDOMETER_ALPHA = 0.0f;
    static constexpr int GEAR_GLOW_INITIAL_WIDTH = 40;
    static constexpr int GEAR_GLOW_FINAL_WIDTH = 61;
    static constexpr int GEAR_GLOW_INITIAL_HEIGHT = 46;
    static constexpr int GEAR_GLOW_FINAL_HEIGHT = 70;
    /// Seconds that the dials stay after a score booster while no in-run button shows; while one does, and after a
    /// revive, they stay as long as the buttons do.
    static constexpr float SCOREBOOSTER_TIMEPERIOD_THIRD_TIER = 3.0f;

    enum class SpeedometerState { inactive = 0, active = 1, hidden = 2 };
    enum class PowerUpType { _notset = 0, headstart = 1, scorebooster = 2 };

    /// None while the screen is not loaded.
    static Ref<IngameScreen> instance();
    /// Whether the in-run power-up buttons may slide in again after a revive.
    static bool allowPowerupsOnRevive();

    /// "000000" for 0: at least six digits, zeros in front.
    static std::string PaddedScore(int score);
    /// The coin box's width for a coin label of that text.
    static int CoinBoxWidth(const std::string& coinText);
    /// The multiplier box's width for a multiplier label of that text, "x" included.
    static int MultiplierBoxWidth(const std::string& multiplierText);

    /// The seconds that a resumed run counts down before it goes on.
    static constexpr float RESUME_COUNTDOWN_SECONDS = 3;

    void Init() override;
    /// For a fresh run it starts the run's mission tracking; over a paused run, the resume countdown instead.
    void Show() override;
    void Hide() override;
    bool ShouldShowTopBar() const override { return false; }
    /// The back key pauses the run, as the pause button does.
    void BackButtonPressed() override;
    void PauseClicked();
    /// The debug pause button: stops the clock, or sets it going at the run's own pace.
    void ToggleDebugPauseTimescale();

    void SetPauseButtonVisibility(bool visible);
    /// The multiplier label takes the score booster's colour while a booster or a character-day event is on.
    void ResetMultiplierLabelColour();

    int reviveCount() const { return _reviveCount; }
    void SetReviveCount(int count) { _reviveCount = count; }

    /// The head start reached `gear` (1 to 3): the run is owed extra score for it.
    void OnHeadstartActivated(int gear);
    void OnScoreboosterActivated(int gear);
    void OnHeadstartDeactivated();
    /// The dials hide `seconds` of game time from now, unless a head-start flight still runs.
    void RestartHidingScoreboosterSpeedometer(float seconds);
    void ResetScoreboosterGear() { _currentScoreBoosterGear = 0; }
    void SetScoreboosterTimePeriodIsActive() { _scoreboosterTimePeriodIsActive = false; }

    SpeedometerState HeadstartDialState() const { return _currentHeadstartState; }
    SpeedometerState ScoreboosterDialState() const { return _currentScoreboosterState; }

    Ref<SlideinPowerupHelper> slideinPowerupHelper() const { return _slideinPowerupHelper; }
    Ref<Label> MultiplierLabel() const { return multiplierLabel; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    void UpdateHuntLabel();
    void AdjustFramesToSafeArea();
    void CreateHoverboardClickHint();

    void SetScoreLabel();
    /// The mission-set level alone, in the original colour: a boost counts up from there.
    void ResetMultiplierLabel();
    void SetMultiplierLabel();
    void UpdateMultiplierLabel();
    void ResizeMultiplierBox();
    void OnCoinsChanged();
    void UpdateCoinLabelPulse();
    void OnGameStarted();
    void OnGameRevived();
    void OnMenuScreenShown();
    void OnGameReviveOffer();
    bool IsMultiplierBoosted() const;

    SpeedometerParts& Dial(PowerUpType dial);
    SpeedometerState& DialState(PowerUpType dial);
    void ChangeSpeedometerState(SpeedometerState next, PowerUpType dial);
    Routine FadePanel(float from, float to, PowerUpType dial, bool hideAfter);
    void HideDialCompletely(PowerUpType dial);
    void RestartNeedle(PowerUpType dial);
    Routine TurnNeedle(PowerUpType dial);
    void AnimateGearAndGlow(int gear, PowerUpType dial);
    Routine AnimateGearBackground(Ref<Sprite> background, Color to);
    Routine AnimateGearGlow(Ref<Sprite> glow);
    void SetActiveGears(int gear, PowerUpType dial);
    Routine HideScoreboosterAfter(float seconds);
    void DeactivateScoreboosterSpeedometer();
    void ReenableActiveScoreboosters();
    void FadeDialsOut();
    void OnPauseChange(bool paused);

    Ref<Label> scoreLabel;
    Ref<Sprite> scoreBG;
    Ref<Transform> _multiplier;
    Ref<Label> multiplierLabel;
    Ref<Sprite> multiplierBG;
    Ref<Label> coinLabel;
    Ref<Sprite> coinBG;
    Ref<AnchoredRect> multiplierLabelAnchor;  ///< Put in place again when the multiplier box changes width.
    Ref<SlideinPowerupHelper> _slideinPowerupHelper;
    Ref<SceneObject> pauseButton;
    Ref<SceneObject> debugPauseButton;
    std::vector<Ref<AnchoredRect>> _widgetFrames;  ///< Their top and bottom keep clear of a cut-out.
    Ref<SceneObject> _weeklyHuntCounter;
    Ref<Label> _huntAmountLabel;
    Ref<Sprite> _huntLabelBg;
    Ref<Widget> _huntIcon;
    Ref<WeeklyHuntIconPositioning> _huntBgPositioning;
    Ref<SceneObject> _hoverboardClickingAnimationHelperPrefab;  ///< The hint to tap the board button; may be none.
    Ref<Transform> _hoverboardClickAnimationAnchor;
    SpeedometerParts _turboHeadstartDial;
    SpeedometerParts _scoreBoosterDial;

    int score = -1;  ///< The score last written; -1 so that the first frame writes it.
    int digits = 0;
    int lastKnowDigits = 0;
    Vec3 _originalScoreLabelPosition{};
    Vec3 _originalMultiplierPosition{};
    int _originalWidthForScoreBG = 0;
    float lerpFactor = 0;
    bool doLastIteration = false;
    bool _isMultiplierLabelUpdated = false;
    int _lastKnownMultiDigits = 0;
    float lerpFactorCoins = 0;
    int _reviveCount = 0;
    WeeklyHuntData::WeeklyHuntPeriodData _currentWeekHuntPrize{};
    int _huntCollectedItems = 0;
    int _huntMaxItems = 0;
    bool _hasCalculatedHuntLabelOffsets = false;
    float _huntLabelFrontOffset = 0;
    float _huntLabelBackOffset = 0;

    int _currentHeadstartGear = 0;
    int _currentScoreBoosterGear = 0;
    float _currentHeadstartIndicatorZRotation = 0;
    float _currentScoreBoosterIndicatorZRotation = 0;
    SpeedometerState _currentHeadstartState = SpeedometerState::hidden;
    SpeedometerState _currentScoreboosterState = SpeedometerState::hidden;
    bool _jetpackIsActive = false;
    bool _scoreboosterTimePeriodIsActive = false;
    bool _initialized = false;
};

}  // namespace zemlin
