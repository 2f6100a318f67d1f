/*
 * Turns one ActivePowerup into the state of a timer's sprites, bar and labels, anew on each
 * SetPowerupSlot call. The sign of `timeLeft` is the main switch: from zero up the bar shows,
 * below zero it is hidden and the icon blinks. The double multiplier also drives a colour pulse,
 * one step per call, on a label that belongs to the in-run screen and not to this object.
 * ReturnToNormal therefore has to put that label's colour back, and it also runs whenever the
 * component is disabled.
 */
#include "ui/ingame/UIPowerupHelper.h"

#include <cmath>
#include <numbers>

#include "data/catalogues/Upgrades.h"
#include "data/colors/GlobalColors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/input/Slider.h"
#include "net/device/DeviceInfo.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "powerups/mystery/MysteryPowerup.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "ui/helpers/IfSet.h"
#include "ui/ingame/IngameScreen.h"

namespace zemlin {

ENGINE_REGISTER(UIPowerupHelper);

namespace {

constexpr Color COOLDOWN_GREY{0.5f, 0.5f, 0.5f, 1};
constexpr float COOLDOWN_BLINKS_PER_SECOND = 2;

/// Power-ups that only a mystery power-up gives, shown on its background.
bool IsOfMysteryOrigin(const ActivePowerup& powerup) {
    // Three types count in every case, a hoverboard only when the current board says it was a
    // reward. With no board instance it is taken as the player's own.
    switch (powerup.type) {
        case UpgradeType::doubleCoinsMysteryPowerup:
        case UpgradeType::doubleJump:
        case UpgradeType::plusMultiplier:
            return true;
        case UpgradeType::hoverboard: {
            const Ref<Hoverboard> board = Hoverboard::Instance();
            return board && board->IsARewardFromMysteryPowerup();
        }
        default:
            return false;
    }
}

bool IsBoardOfMysteryOrigin(const ActivePowerup& powerup) {
    return powerup.type == UpgradeType::hoverboard && IsOfMysteryOrigin(powerup);
}

/// How much of the power-up is left, 0 to 1: a flight counts its distance, the rest their time.
float FillOf(const ActivePowerup& powerup) {
    // A flight type falls through to the time-based ratio when the flying state is not the current
    // one.
    if (powerup.type == UpgradeType::jetpack || powerup.type == UpgradeType::headstart2000) {
        if (const Shared<FlyingState> flight = GameStateMachine::Instance().TryGetCurrentState<FlyingState>()) {
            return flight->GetTotalRemainingRatio();
        }
    }
    const float duration = Upgrades::GetUpgradeDuration(powerup.type);
    // 5 left of 20 gives 0.25. A duration of zero gives an empty bar instead of a division by
    // zero.
    return duration > 0 ? powerup.timeLeft / duration : 0;
}

}  // namespace

void UIPowerupHelper::Describe(TypeBuilder<UIPowerupHelper>& type) {
    type.Base<Component>()
        .Field("slider", &UIPowerupHelper::slider)
        .Field("sliderBG", &UIPowerupHelper::sliderBG)
        .Field("icon", &UIPowerupHelper::icon)
        .Field("iconBG", &UIPowerupHelper::iconBG)
        .Field("iconBGMystery", &UIPowerupHelper::iconBGMystery)
        .Field("foreground", &UIPowerupHelper::foreground)
        .Field("amountLabel", &UIPowerupHelper::amountLabel)
        .Field("container", &UIPowerupHelper::container);
}

void UIPowerupHelper::WhenCreated() {
    // The colour ReturnToNormal falls back to when no boost claims the label.
    originalColor = IngameScreen::MULTIPLIER_LABEL_ORIGINAL_COLOR;
}

void UIPowerupHelper::WhenEnabled() {
    if (foreground) {
        sliderSteps = std::floor(static_cast<float>(foreground->Width()));
    }
}

void UIPowerupHelper::WhenDisabled() {
    // Runs for a slot of any type. The label is shared, but a pulse still running in another slot
    // sets its own colour again as its calls go on.
    ReturnToNormal();
}

int UIPowerupHelper::getSliderWidth() const {
    // A missing sprite counts as 0; backgrounds 120 and 40 wide give 155. The handler pulls
    // right-hand slots in from the corner by this width.
    return (sliderBG ? sliderBG->Width() : 0) + (iconBG ? iconBG->Width() : 0) - 5;
}

int UIPowerupHelper::getSliderHeight() const {
    // The handler stacks its rows by this height, so without an icon background only the gaps keep
    // them apart.
    return iconBG ? iconBG->Height() : 0;
}

void UIPowerupHelper::setContainerPosition(float x, float y, float z) {
    // Moves only `container`; the slot's own object is placed by the handler's SideAnchor.
    if (container) {
        container->SetLocalPosition({x, y, z});
    }
}

Ref<Label> UIPowerupHelper::MultiplierLabel() {
    // Looked up on first need and then kept. While there is no screen each call tries again, and
    // callers have to cope with an empty result.
    if (!_ingameScreen) {
        _ingameScreen = IngameScreen::instance();
    }
    return _ingameScreen ? _ingameScreen->MultiplierLabel() : Ref<Label>();
}

void UIPowerupHelper::SetPowerupSlot(const ActivePowerup& powerup) {
    // Kept as a copy, so that PowerupType can still tell the handler what the slot last showed
    // when it is about to be hidden.
    _powerup = powerup;
    const bool mystery = IsOfMysteryOrigin(powerup);
    // The two backgrounds exclude each other, and the one in use is handed to ShowTimeLeft below
    // for tinting.
    EnableSprite(iconBGMystery, mystery);
    EnableSprite(iconBG, !mystery);

    if (icon) {
        // Two calls rather than one choice: choosing between a C string and the catalogue's string would copy the
        // name into a new string every frame.
        if (IsBoardOfMysteryOrigin(powerup)) {
            icon->SetSpriteName(MysteryPowerup::GetRandomBoardIconName());
        } else {
            icon->SetSpriteName(Upgrades::upgrades().at(powerup.type).iconNameIngame);
        }
        icon->UseNaturalSize();
    }

    if (slider) {
        // Zero means the bar has not been measured: such a call only measures, and the value is
        // set from the next call on. Without a foreground the slider never gets a value.
        if (sliderSteps == 0) {
            if (foreground) {
                sliderSteps = std::floor(static_cast<float>(foreground->Width()));
            }
        } else {
            slider->SetValue(FillOf(powerup) * sliderSteps / sliderSteps);
        }
    }

    ShowBoardsOwned(powerup);

    if (powerup.type == UpgradeType::doubleMultiplier) {
        FadingToWhiteToGreenToDarkGreen();
    }

    ShowTimeLeft(powerup, mystery ? iconBGMystery : iconBG);
}

// Only the player's own boards are counted, never one that a mystery box lent.
void UIPowerupHelper::ShowBoardsOwned(const ActivePowerup& powerup) {
    if (!amountLabel) {
        return;
    }
    const bool ownBoard = powerup.type == UpgradeType::hoverboard && !IsBoardOfMysteryOrigin(powerup);
    // Set both ways, because the slot may have shown a board last time and something else now.
    amountLabel->SetEnabled(ownBoard);
    if (ownBoard) {
        amountLabel->SetText(std::to_string(InventorySave::GetAmount(UpgradeType::hoverboard)));
        // The shift is added to the present position and this runs for every update, so without
        // the flag the label would creep by 0.5 units each time.
        if (DeviceInfo::Instance().isHighres && !_amountLabelRepositioned) {
            _amountLabelRepositioned = true;
            Vec3 at = amountLabel->Node().LocalPosition();
            at.x += AMOUNT_LABEL_HIGH_RES_OFFSET;
            amountLabel->Node().SetLocalPosition(at);
        }
    }
}

void UIPowerupHelper::ShowTimeLeft(const ActivePowerup& powerup, const Ref<Sprite>& background) {
    if (powerup.timeLeft >= 0) {
        // Undoes what a cooldown leaves behind: the bar comes back on, and the tints below return
        // to white.
        if (slider && !slider->Owner().ActiveSelf()) {
            slider->Owner().SetActive(true);
        }
        for (const Ref<Sprite>& sprite : {icon, background}) {
            if (sprite) {
                sprite->SetColor(Color::WHITE);
            }
        }
        return;
    }
    // A board cooling down blinks grey and white, twice a second.
    if (slider) {
        slider->Owner().SetActive(false);
    }
    // The phase comes from the time itself: at -0.5 the cosine is 1 and the sprites are white, at
    // -0.25 it is -1, `blink` is 0 and they are grey.
    const float blink =
        0.5f + 0.5f * std::cos(powerup.timeLeft * std::numbers::pi_v<float> * 2 * COOLDOWN_BLINKS_PER_SECOND);
    for (const Ref<Sprite>& sprite : {icon, background}) {
        if (sprite) {
            sprite->SetColor(Lerp(COOLDOWN_GREY, Color::WHITE, blink));
        }
    }
}

void UIPowerupHelper::FadingToWhiteToGreenToDarkGreen() {
    const Ref<Label> label = MultiplierLabel();
    if (!label) {
        return;
    }
    const float t = lerpTime;
    // Passes end by turns in dark green and in white, as `_inverse` flips after each one.
    const Color second = _inverse ? WHITE : DARK_GREEN;
    const FadeTarget secondTarget = _inverse ? FadeTarget::white : FadeTarget::darkgreen;
    // `lerpTime` is the position in the pass: up to 1 the label fades to green, up to 2 to the
    // second colour, and beyond that the pass is over.
    if (t <= 1) {
        currentFadeTarget = FadeTarget::green;
    } else if (t <= 2) {
        currentFadeTarget = secondTarget;
    } else {
        currentFadeTarget = FadeTarget::none;
    }
    // The start colour is taken once per stage. Taken on each call, it would follow the label's
    // own fade and bend the even blend.
    if (currentFadeTarget != oldFadeTarget) {
        storedColor = label->GetColor();
    }
    if (currentFadeTarget == FadeTarget::green) {
        label->SetColor(Lerp(storedColor, GREEN, t));
    } else if (currentFadeTarget == secondTarget) {
        // This stage runs from 1 to 2, so a `t` of 1.25 is a quarter of the way.
        label->SetColor(Lerp(storedColor, second, t - 1));
    } else {
        // The label keeps its colour for this one call, and the next pass starts with the other
        // second colour.
        _inverse = !_inverse;
        lerpTime = 0;
    }
    // At 60 frames a second a step is about 0.137, so a pass takes some 15 frames.
    lerpTime += Time::Delta() * COLOR_CHANGE_SPEED;
    oldFadeTarget = currentFadeTarget;
}

void UIPowerupHelper::ReturnToNormal() {
    // Reset before the label is looked up, so it happens even without one. Starting at 1, the next
    // pulse opens on full green at once.
    _inverse = false;
    lerpTime = 1;
    const Ref<Label> label = MultiplierLabel();
    if (!label) {
        return;
    }
    const GameStats& stats = GameStats::Instance();
    // The order is the precedence: the first boost found running decides the colour, and only with
    // none of them does the original return.
    if (PlusMultiplier::plusMultiplierEnabled()) {
        label->SetColor(GlobalColors::MULTIPLIER_LIGHT_PURPLE.ToColor());
    } else if (stats.ScoreBoosterActivated() || stats.CharacterDayEventActivated()) {
        label->SetColor(IngameScreen::SCOREBOOSTER_ACTIVE_COLOR);
    } else if (Color32::From(label->GetColor()) != Color32::From(originalColor)) {
        label->SetColor(originalColor);
    }
}

}  // namespace zemlin
