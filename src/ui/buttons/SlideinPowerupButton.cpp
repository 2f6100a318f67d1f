/*
 * Reports clicks on a powerup button to its helper and colours the button while it is held.
 * InitSlideinButton has to come first, since both forms of Send log an error and pass no click on
 * without it. OnPress drives the background apart from that: a press shows the active colour at
 * once, and a release starts a routine that fades to the inactive one.
 */
#include "ui/buttons/SlideinPowerupButton.h"

#include "data/colors/GlobalColors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "run/game/Game.h"
#include "run/input/InputManager.h"
#include "storage/logging/QuexDebug.h"
#include "ui/buttons/SlideinPowerupHelper.h"

namespace zemlin {

ENGINE_REGISTER(SlideinPowerupButton);

namespace {

constexpr const char* FADE_ROUTINE = "FadeBackground";
constexpr Color MODEL_PRESSED{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 0};
constexpr Color MODEL_RELEASED{1, 1, 1, 0};
constexpr Color BACKGROUND_PRESSED{0, 0, 0, 220 / 255.0f};
constexpr Color BACKGROUND_RELEASED{0, 0, 0, 128 / 255.0f};

// Without a Game instance the run counts as not paused, so the background still reacts.
bool IsRunPaused() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsPaused();
}

}  // namespace

void SlideinPowerupButton::Describe(TypeBuilder<SlideinPowerupButton>& type) {
    type.Base<UIButtonSender>()
        .Field("_helper", &SlideinPowerupButton::_helper)
        .Field("_headstartModel", &SlideinPowerupButton::_headstartModel)
        .Field("_background", &SlideinPowerupButton::_background)
        .Field("buttonType", &SlideinPowerupButton::buttonType)
        .Handler("OnPressButton", &SlideinPowerupButton::OnPressButton)
        .Handler("OnReleaseButton", &SlideinPowerupButton::OnReleaseButton);
}

void SlideinPowerupButton::InitSlideinButton(Ref<SlideinPowerupHelper> helper, int powerupNumber) {
    _helper = std::move(helper);
    _powerupNumber = powerupNumber;
    _counter = 0;
}

// True means that the caller must stop, and the error is already logged. _helper is also a
// described field, so its being set does not prove that InitSlideinButton ran.
bool SlideinPowerupButton::ReportsWithoutInit() const {
    if (IsInitialized() && _helper) {
        return false;
    }
    QuexDebug::LogError(Owner().Name() + " was used without being initialized");
    return true;
}

void SlideinPowerupButton::Send(bool isPressed) {
    if (ReportsWithoutInit()) {
        return;
    }
    if (_headstartModel) {
        if (const Ref<Renderer> renderer = _headstartModel->Get<Renderer>()) {
            if (const Ref<Material> material = renderer->OwnMaterial()) {
                material->SetColor("_Color", isPressed ? MODEL_PRESSED : MODEL_RELEASED);
            }
        }
    }
    if (_background) {
        _background->SetColor(isPressed ? BACKGROUND_PRESSED : BACKGROUND_RELEASED);
    }
    // The count starts at 0, so the second call, the fourth and so on pass the click on. With a
    // press and a release in turn, that is the release. A call that returned early above is not
    // counted.
    if (_counter % 2 == 1) {
        _helper->SlideinPowerupClicked(_powerupNumber);
    }
    ++_counter;
}

void SlideinPowerupButton::Send() {
    // The touch was the button's: it must not also move the runner.
    if (const Ref<InputManager> input = InputManager::Instance()) {
        // Set before the check below, so that the touch is marked even when the button is not
        // initialized.
        input->WasButtonClicked = true;
    }
    if (ReportsWithoutInit()) {
        return;
    }
    _helper->SlideinPowerupClicked(_powerupNumber);
}

// A type other than headstart gets the scorebooster colour, here and in InactiveColor.
Color SlideinPowerupButton::ActiveColor() const {
    return (buttonType == SlideInButtonType::headstart ? GlobalColors::ACTIVE_HEADSTART_BUTTON_BACKGROUND_COLOR
                                                       : GlobalColors::ACTIVE_SCOREBOOSTER_BUTTON_BACKGROUND_COLOR)
        .ToColor();
}

Color SlideinPowerupButton::InactiveColor() const {
    return (buttonType == SlideInButtonType::headstart ? GlobalColors::INACTIVE_HEADSTART_BUTTON_BACKGROUND_COLOR
                                                       : GlobalColors::INACTIVE_SCOREBOOSTER_BUTTON_BACKGROUND_COLOR)
        .ToColor();
}

void SlideinPowerupButton::OnPress(bool isPressed) {
    UIButtonSender::OnPress(isPressed);
    if (isPressed) {
        OnPressButton();
    } else {
        OnReleaseButton();
    }
}

void SlideinPowerupButton::OnPressButton() {
    if (IsRunPaused() || !_background) {
        return;
    }
    // A fade still running from an earlier release would overwrite the active colour on its next
    // step.
    StopRoutines(FADE_ROUTINE);
    _background->SetColor(ActiveColor());
}

void SlideinPowerupButton::OnReleaseButton() {
    if (IsRunPaused() || !_background) {
        return;
    }
    StopRoutines(FADE_ROUTINE);
    StartRoutine(FADE_ROUTINE, FadeBackground());
}

Routine SlideinPowerupButton::FadeBackground() {
    const Color from = ActiveColor();
    const Color to = InactiveColor();
    // The phase grows by elapsed time, so the length of the fade does not hang on the frame rate;
    // a factor of 2 would give half a second.
    for (float phase = 0; phase < 1; phase += Time::Delta() * FADE_OUT_ANIMATION_SPEED_FACTOR) {
        _background->SetColor(Lerp(from, to, phase));
        co_await NextFrame();
    }
    // The loop ends before phase 1 is drawn, so the final colour is set here.
    _background->SetColor(to);
}

void SlideinPowerupButton::ResetBackground() {
    StopRoutines(FADE_ROUTINE);
    if (_background) {
        _background->SetColor(InactiveColor());
    }
}

void SlideinPowerupButton::WhenDisabled() {
    ResetBackground();
}

}  // namespace zemlin
