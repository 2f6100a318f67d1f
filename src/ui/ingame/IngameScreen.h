#pragma once
// The screen "IngameUI" that lies on top of the stack while a run is played. It is also where a run's score is made:
// each frame it advances the distance score (`GameStats::CalculateScore`), and nothing else does, so distance run while
// it is not updated is credited in full at its next frame. It shows the score, the multiplier and the run's coins, and
// owes the run extra score for each gear of a turbo head start.

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

// TODO(ui): derive from the screen base and override Init, Show, Hide, ShouldShowTopBar and BackButtonPressed, so
// that the screen controller loads it from its template and drives it.
class IngameScreen : public Component {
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

    void Init();
    void Show();
    void Hide();
    bool ShouldShowTopBar() const { return false; }
    /// The back key pauses the run, as the pause button does.
    void BackButtonPressed();
    void PauseClicked();

    void SetPauseButtonVisibility(bool visible);
    /// The multiplier label takes the score booster's colour while a booster or a character-day event is on.
    void ResetMultiplierLabelColour();

    int reviveCount() const { return _reviveCount; }
    void SetReviveCount(int count) { _reviveCount = count; }

    /// The head start reached `gear` (1 to 3): the run is owed extra score for it.
    void OnHeadstartActivated(int gear);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    void SetScoreLabel();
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

    Ref<Label> scoreLabel;
    Ref<Sprite> scoreBG;
    Ref<Transform> _multiplier;
    Ref<Label> multiplierLabel;
    Ref<Sprite> multiplierBG;
    Ref<Label> coinLabel;
    Ref<Sprite> coinBG;
    Ref<SceneObject> pauseButton;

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
    bool _initialized = false;
};

}  // namespace zemlin
