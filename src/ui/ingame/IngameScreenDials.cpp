// The in-run screen's two boost dials: the turbo head start's and the score booster's. Each lights a gear for every
// tap on its in-run button, turns its needle, and fades in with a boost and out a few seconds later.
#include <cmath>
#include <numbers>

#include "data/colors/GlobalColors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "foundation/frames/CoroutineUtil.h"
#include "ui/buttons/SlideinPowerupHelper.h"
#include "ui/ingame/IngameScreen.h"

namespace zemlin {

namespace {

// Runs two dials that are each hidden, dimmed or lit. State changes go through
// ChangeSpeedometerState, which switches a dial's parts and starts a fade; a fade to hidden ends
// in HideDialCompletely, which puts the parts back to their start. Gear and needle angle live in
// members, so a turn can be taken up again from wherever the needle stands, and the gear has to be
// set before the needle is restarted. A score booster starts a countdown that hides both dials at
// its end; if a head-start flight is still on by then, the end of the flight hides them instead.
constexpr int GEARS = 3;
/// Needle angles about the view axis for gears 0 to 3, in degrees.
constexpr float TURBO_HEADSTART_GEAR_Z_ROTATIONS[] = {74, 69, 41, 12};
// The turbo angles mirrored, so the two needles turn in opposite directions. Both tables need
// GEARS + 1 entries, because gear 0 is the resting angle.
constexpr float SCORE_BOOSTER_GEAR_Z_ROTATIONS[] = {-74, -69, -41, -12};
/// Seconds that a lit gear stays white, and its glow full, before they fade.
constexpr float GEAR_FLASH_SECONDS = 0.2f;

// Two names, so that stopping one dial's needle leaves the other one turning.
const char* NeedleRoutine(IngameScreen::PowerUpType dial) {
    return dial == IngameScreen::PowerUpType::headstart ? "HeadstartNeedle" : "ScoreboosterNeedle";
}

constexpr const char* HIDE_ROUTINE = "HideScoreboosterSpeedometer";

float PanelAlpha(IngameScreen::SpeedometerState state) {
    switch (state) {
        case IngameScreen::SpeedometerState::inactive:
            return IngameScreen::INACTIVE_SPEEDOMETER_ALPHA;
        case IngameScreen::SpeedometerState::active:
            return IngameScreen::ACTIVE_SPEEDOMETER_ALPHA;
        case IngameScreen::SpeedometerState::hidden:
            break;
    }
    return IngameScreen::HIDDEN_SPEEDOMETER_ALPHA;
}

// Clamps the gear to 0 to 3 before it indexes the table: gear 5 on the turbo dial gives 12
// degrees, gear -1 gives 74.
float GearAngle(IngameScreen::PowerUpType dial, int gear) {
    const int index = gear < 0 ? 0 : (gear > GEARS ? GEARS : gear);
    return dial == IngameScreen::PowerUpType::headstart ? TURBO_HEADSTART_GEAR_Z_ROTATIONS[index]
                                                        : SCORE_BOOSTER_GEAR_Z_ROTATIONS[index];
}

Color ActiveBackground(IngameScreen::PowerUpType dial) {
    return (dial == IngameScreen::PowerUpType::headstart ? GlobalColors::ACTIVE_HEADSTART_GEAR_BACKGROUND_COLOR
                                                         : GlobalColors::ACTIVE_SCOREBOOSTER_GEAR_BACKGROUND_COLOR)
        .ToColor();
}

Color ActiveCount(IngameScreen::PowerUpType dial) {
    return (dial == IngameScreen::PowerUpType::headstart ? GlobalColors::ACTIVE_HEADSTART_GEAR_COUNT_COLOR
                                                         : GlobalColors::ACTIVE_SCOREBOOSTER_GEAR_COUNT_COLOR)
        .ToColor();
}

// Writes the whole local rotation, so a tilt about x or y is replaced by 0.
void SetNeedle(const SpeedometerParts& parts, float degrees) {
    if (parts.indicator) {
        parts.indicator->SetLocalEuler({0, 0, degrees});
    }
}

/// Gear `gear` (1 to 3) of a dial's list, if the template has it.
template <class T>
Ref<T> GearPart(const std::vector<Ref<T>>& parts, int gear) {
    // Gears count from 1 and the lists from 0. Gear 0 becomes index -1 and gives an empty Ref, as
    // does a gear past the end of a short list, so callers test the result.
    const int index = gear - 1;
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index] : Ref<T>();
}

}  // namespace

void SpeedometerParts::Describe(TypeBuilder<SpeedometerParts>& type) {
    type.Field("root", &SpeedometerParts::root)
        .Field("indicator", &SpeedometerParts::indicator)
        .Field("gearBackgrounds", &SpeedometerParts::gearBackgrounds)
        .Field("gearCounts", &SpeedometerParts::gearCounts)
        .Field("gearGlows", &SpeedometerParts::gearGlows)
        .Field("baseTexture", &SpeedometerParts::baseTexture)
        .Field("panel", &SpeedometerParts::panel);
}

// A value other than headstart, `_notset` included, selects the score booster's dial; DialState
// and GearAngle choose the same way.
SpeedometerParts& IngameScreen::Dial(PowerUpType dial) {
    return dial == PowerUpType::headstart ? _turboHeadstartDial : _scoreBoosterDial;
}

IngameScreen::SpeedometerState& IngameScreen::DialState(PowerUpType dial) {
    return dial == PowerUpType::headstart ? _currentHeadstartState : _currentScoreboosterState;
}

// Shows a dial at once and fades it to its new alpha, or fades it out and leaves the rest to the
// end of the fade. While it fades out, DialState still gives the old state, because
// HideDialCompletely is what writes hidden.
void IngameScreen::ChangeSpeedometerState(SpeedometerState next, PowerUpType dial) {
    SpeedometerParts& parts = Dial(dial);
    // A copy, not a reference: DialState is overwritten below, before the fade takes its starting
    // alpha from the old state. Going from inactive to active must fade from 0.35 to 1, not from 1
    // to 1.
    const SpeedometerState current = DialState(dial);
    if (next != SpeedometerState::hidden) {
        const bool active = next == SpeedometerState::active;
        if (parts.root) {
            parts.root->SetActive(true);
        }
        // A dimmed dial keeps its gear backgrounds but shows neither needle nor counts.
        if (parts.indicator) {
            parts.indicator->Owner().SetActive(active);
        }
        if (parts.baseTexture) {
            parts.baseTexture->SetColor(active ? ActiveCount(dial)
                                               : GlobalColors::INACTIVE_GEAR_BACKGROUND_COLOR.ToColor());
        }
        for (const Ref<Label>& count : parts.gearCounts) {
            if (count) {
                count->SetEnabled(active);
            }
        }
        DialState(dial) = next;
    }
    CoroutineUtil::StartCoroutine(
        FadePanel(PanelAlpha(current), PanelAlpha(next), dial, next == SpeedometerState::hidden));
}

// Moves the panel's alpha in a straight line with game time: from 0 to 0.35, it stands at 0.175 at
// phase 0.5.
Routine IngameScreen::FadePanel(float from, float to, PowerUpType dial, bool hideAfter) {
    for (float phase = 0; phase < 1; phase += Time::Delta() * ANIMATE_SPEEDOMETER_PANEL_ALPHA_SPEED_FACTOR) {
        if (const Ref<Widget> panel = Dial(dial).panel) {
            panel->SetAlpha(Lerp(from, to, phase));
        }
        co_await NextFrame();
    }
    // The loop leaves off at some phase below 1, so the exact end value is written here.
    if (const Ref<Widget> panel = Dial(dial).panel) {
        panel->SetAlpha(to);
    }
    if (hideAfter) {
        HideDialCompletely(dial);
    }
}

// Puts every part back as it is before a boost, so that the next one starts with unlit gears,
// small glows and the needle at gear 0. It runs after the fade because it switches the root off,
// which would cut the fade short.
void IngameScreen::HideDialCompletely(PowerUpType dial) {
    SpeedometerParts& parts = Dial(dial);
    if (parts.root) {
        parts.root->SetActive(false);
    }
    if (parts.panel) {
        parts.panel->SetAlpha(HIDDEN_SPEEDOMETER_ALPHA);
    }
    SetNeedle(parts, GearAngle(dial, 0));
    for (const Ref<Sprite>& background : parts.gearBackgrounds) {
        if (background) {
            background->SetColor(GlobalColors::INACTIVE_GEAR_BACKGROUND_COLOR.ToColor());
        }
    }
    for (const Ref<Label>& count : parts.gearCounts) {
        if (count) {
            count->SetColor(GlobalColors::INACTIVE_GEAR_COUNT_COLOR.ToColor());
            count->SetEffect(TextEffect::Shadow);
        }
    }
    for (const Ref<Sprite>& glow : parts.gearGlows) {
        if (glow) {
            glow->SetSize(GEAR_GLOW_INITIAL_WIDTH, GEAR_GLOW_INITIAL_HEIGHT);
            glow->SetColor(GlobalColors::INITIAL_GEAR_GLOW_COLOR.ToColor());
        }
    }
    DialState(dial) = SpeedometerState::hidden;
    // The head start forgets its gear, but the score booster's gear is kept:
    // ReenableActiveScoreboosters needs it to show the dial again. ResetScoreboosterGear is what
    // clears it.
    if (dial == PowerUpType::headstart) {
        _currentHeadstartGear = 0;
        _currentHeadstartIndicatorZRotation = GearAngle(dial, 0);
        _jetpackIsActive = false;
    } else {
        _currentScoreBoosterIndicatorZRotation = GearAngle(dial, 0);
    }
}

// Stops the running turn first, so that two routines never write the same angle. The new turn
// starts from the angle the old one had reached.
void IngameScreen::RestartNeedle(PowerUpType dial) {
    StopRoutines(NeedleRoutine(dial));
    StartRoutine(NeedleRoutine(dial), TurnNeedle(dial));
}

Routine IngameScreen::TurnNeedle(PowerUpType dial) {
    const bool headstart = dial == PowerUpType::headstart;
    // A reference to the member, so each step is stored and an interrupted turn can go on from
    // there.
    float& current = headstart ? _currentHeadstartIndicatorZRotation : _currentScoreBoosterIndicatorZRotation;
    const float start = current;
    const float end = GearAngle(dial, headstart ? _currentHeadstartGear : _currentScoreBoosterGear);
    for (float phase = 0; phase < 1; phase += Time::Delta() * ANIMATE_TO_NEXT_GEAR_SPEED_FACTOR) {
        // The sine makes the needle start fast and settle slowly. From turbo gear 1 to 2 it goes
        // from 69 to 41 degrees; at phase 0.5 the sine is about 0.71 and the needle is already
        // near 49. The whole turn takes 1 / 1.2, about 0.83 seconds.
        current = Lerp(start, end, std::sin(phase * std::numbers::pi_v<float> / 2));
        SetNeedle(Dial(dial), current);
        co_await NextFrame();
    }
    current = end;
    SetNeedle(Dial(dial), current);
}

// Lights one gear with a flash. Lower gears are not touched; they stay lit from their own
// activation, whereas SetActiveGears lights them all without a flash.
void IngameScreen::AnimateGearAndGlow(int gear, PowerUpType dial) {
    const SpeedometerParts& parts = Dial(dial);
    if (const Ref<Sprite> glow = GearPart(parts.gearGlows, gear)) {
        glow->SetColor(GlobalColors::FINAL_GEAR_GLOW_COLOR.ToColor());
        CoroutineUtil::StartCoroutine(AnimateGearGlow(glow));
    }
    if (const Ref<Sprite> background = GearPart(parts.gearBackgrounds, gear)) {
        background->SetColor(Color::WHITE);
        CoroutineUtil::StartCoroutine(AnimateGearBackground(background, ActiveBackground(dial)));
    }
    if (const Ref<Label> count = GearPart(parts.gearCounts, gear)) {
        count->SetColor(ActiveCount(dial));
        count->SetEffect(TextEffect::None);
    }
}

Routine IngameScreen::AnimateGearBackground(Ref<Sprite> background, Color to) {
    co_await Seconds(GEAR_FLASH_SECONDS);
    // With a factor of 100, a frame of 10 ms or longer takes the phase to 1 in one step, so at 60
    // frames a second the background goes from white to its colour in a single frame. The sprite
    // is tested again after each wait.
    for (float phase = 0; phase < 1 && background; phase += Time::Delta() * ANIMATE_IN_SPEEDOMETER_GLOW_SPEED_FACTOR) {
        background->SetColor(Lerp(Color::WHITE, to, phase));
        co_await NextFrame();
    }
    if (background) {
        background->SetColor(to);
    }
}

Routine IngameScreen::AnimateGearGlow(Ref<Sprite> glow) {
    co_await Seconds(GEAR_FLASH_SECONDS);
    const Color from = GlobalColors::FINAL_GEAR_GLOW_COLOR.ToColor();
    const Color to = GlobalColors::INITIAL_GEAR_GLOW_COLOR.ToColor();
    for (float phase = 0; phase < 1 && glow; phase += Time::Delta() * ANIMATE_OUT_SPEEDOMETER_GLOW_SPEED_FACTOR) {
        glow->SetColor(Lerp(from, to, phase));
        // The glow grows while it fades, over two thirds of a second. Halfway, 50.5 by 58 is
        // rounded up to 51 by 58.
        glow->SetSize(static_cast<int>(std::ceil(Lerp(GEAR_GLOW_INITIAL_WIDTH, GEAR_GLOW_FINAL_WIDTH, phase))),
                      static_cast<int>(std::ceil(Lerp(GEAR_GLOW_INITIAL_HEIGHT, GEAR_GLOW_FINAL_HEIGHT, phase))));
        co_await NextFrame();
    }
    if (glow) {
        glow->SetColor(to);
        glow->SetSize(GEAR_GLOW_FINAL_WIDTH, GEAR_GLOW_FINAL_HEIGHT);
    }
}

// Lights gears 1 to `gear` at once, so gear 2 lights the first two. Higher gears and the glows are
// left as they are.
void IngameScreen::SetActiveGears(int gear, PowerUpType dial) {
    const SpeedometerParts& parts = Dial(dial);
    for (int lit = 1; lit <= gear; ++lit) {
        if (const Ref<Sprite> background = GearPart(parts.gearBackgrounds, lit)) {
            background->SetColor(ActiveBackground(dial));
        }
        if (const Ref<Label> count = GearPart(parts.gearCounts, lit)) {
            count->SetColor(ActiveCount(dial));
            count->SetEffect(TextEffect::None);
        }
    }
}

void IngameScreen::OnScoreboosterActivated(int gear) {
    const bool buttonsShow = _slideinPowerupHelper && (_slideinPowerupHelper->ScoreboosterButtonIsActive() ||
                                                       _slideinPowerupHelper->HeadstartButtonIsActive());
    RestartHidingScoreboosterSpeedometer(buttonsShow ? SlideinPowerupHelper::DELAY_AMOUNT_FOR_HIDING_THE_POWERUP_BUTTONS
                                                     : SCOREBOOSTER_TIMEPERIOD_THIRD_TIER);
    // Must come before RestartNeedle, whose routine reads this gear as its target.
    _currentScoreBoosterGear = gear;
    ChangeSpeedometerState(SpeedometerState::active, PowerUpType::scorebooster);
    RestartNeedle(PowerUpType::scorebooster);
    AnimateGearAndGlow(gear, PowerUpType::scorebooster);
    // Brings up the turbo dial dimmed beside the booster's. DeactivateScoreboosterSpeedometer does
    // nothing while the turbo dial is hidden, so without this the booster's dial would not go away
    // when the countdown ends.
    if (_currentHeadstartState == SpeedometerState::hidden) {
        ChangeSpeedometerState(SpeedometerState::inactive, PowerUpType::headstart);
    }
}

// A new call replaces the countdown that is running: a second 3-second call made after 2 seconds
// hides the dials 5 seconds after the first.
void IngameScreen::RestartHidingScoreboosterSpeedometer(float seconds) {
    StopRoutines(HIDE_ROUTINE);
    _scoreboosterTimePeriodIsActive = true;
    StartRoutine(HIDE_ROUTINE, HideScoreboosterAfter(seconds));
}

Routine IngameScreen::HideScoreboosterAfter(float seconds) {
    co_await Seconds(seconds);
    // Despite its name, this call clears the flag. If a flight keeps the dials up now,
    // OnHeadstartDeactivated finds the flag cleared and hides them when the flight ends.
    SetScoreboosterTimePeriodIsActive();
    DeactivateScoreboosterSpeedometer();
}

void IngameScreen::DeactivateScoreboosterSpeedometer() {
    if (!Owner().IsActive()) {
        return;
    }
    const bool flying = _currentHeadstartState == SpeedometerState::active && _jetpackIsActive;
    if (flying || _currentHeadstartState == SpeedometerState::hidden) {
        return;
    }
    ChangeSpeedometerState(SpeedometerState::hidden, PowerUpType::headstart);
    ChangeSpeedometerState(SpeedometerState::hidden, PowerUpType::scorebooster);
}

// Shows the booster's dial again at the gear it had reached, with no flash and no turn; gear 0
// means there is nothing to show.
void IngameScreen::ReenableActiveScoreboosters() {
    if (_currentScoreBoosterGear == 0) {
        return;
    }
    ChangeSpeedometerState(SpeedometerState::active, PowerUpType::scorebooster);
    SetActiveGears(_currentScoreBoosterGear, PowerUpType::scorebooster);
    // Hiding had set the stored angle back to gear 0. Storing the gear's own angle, -41 for gear
    // 2, lets the next turn start from where the needle is drawn.
    _currentScoreBoosterIndicatorZRotation = GearAngle(PowerUpType::scorebooster, _currentScoreBoosterGear);
    SetNeedle(_scoreBoosterDial, _currentScoreBoosterIndicatorZRotation);
    if (_currentHeadstartState == SpeedometerState::hidden) {
        ChangeSpeedometerState(SpeedometerState::inactive, PowerUpType::headstart);
    }
    RestartHidingScoreboosterSpeedometer(SlideinPowerupHelper::DELAY_AMOUNT_FOR_HIDING_THE_POWERUP_BUTTONS);
}

// While the booster's countdown still runs, the dials stay. Clearing the flight flag first is what
// lets the end of that countdown hide them.
void IngameScreen::OnHeadstartDeactivated() {
    _jetpackIsActive = false;
    if (!_scoreboosterTimePeriodIsActive) {
        ChangeSpeedometerState(SpeedometerState::hidden, PowerUpType::headstart);
        ChangeSpeedometerState(SpeedometerState::hidden, PowerUpType::scorebooster);
    }
}

void IngameScreen::FadeDialsOut() {
    for (const PowerUpType dial : {PowerUpType::headstart, PowerUpType::scorebooster}) {
        if (DialState(dial) != SpeedometerState::hidden) {
            ChangeSpeedometerState(SpeedometerState::hidden, dial);
        }
    }
}

// Acts on resume only. A needle caught in mid-turn goes on from its stored angle with a new
// full-length turn; one that had arrived starts and ends at the same angle and does not move.
void IngameScreen::OnPauseChange(bool paused) {
    if (paused || !Owner().IsActive()) {
        return;
    }
    // The needles' routines belong to the screen, and stop while it is switched off for the pause.
    for (const PowerUpType dial : {PowerUpType::headstart, PowerUpType::scorebooster}) {
        const Ref<Widget> panel = Dial(dial).panel;
        if (DialState(dial) == SpeedometerState::active && panel && panel->Alpha() > 0 && panel->Owner().IsActive()) {
            RestartNeedle(dial);
        }
    }
}

}  // namespace zemlin
