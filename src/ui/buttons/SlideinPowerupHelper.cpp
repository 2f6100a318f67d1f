/*
 * Slides two boost buttons in and out, spends stock when they are tapped, and pulses their glow.
 * ShowPowerups decides which buttons may come, springs them in and starts a hide timer for each. A
 * tap arrives through SlideinPowerupClicked, restarts that timer, delays the glow and may raise
 * the gear. Named routines carry the timers and the pulse, so stopping a name cancels what was
 * started under it. The gears outlast hiding: the menu or a reset call clears them, and a revive
 * clears the head start's.
 */
#include "ui/buttons/SlideinPowerupHelper.h"

#include "analytics/Flurry.h"
#include "data/catalogues/UpgradeType.h"
#include "data/colors/GlobalColors.h"
#include "data/consumables/SellConsumable.h"
#include "data/texts/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/scroll/Spring.h"
#include "meta/missions/MissionsManager.h"
#include "run/game/Game.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "run/states/HeadstartState.h"
#include "run/states/PogostickState.h"
#include "run/stats/GameStats.h"
#include "save/facades/InventorySave.h"
#include "save/facades/OnboardingSave.h"
#include "ui/UIScreenEvents.h"
#include "ui/UIScreens.h"
#include "ui/buttons/SlideinPowerupButton.h"
#include "ui/ingame/IngameScreen.h"

namespace zemlin {

ENGINE_REGISTER(SlideinPowerupHelper);

namespace {

using Button = SlideinPowerupHelper::SlideinPowerup;

constinit Ref<SlideinPowerupHelper> storedInstance;

// Both the endless pulse and the fades it spawns run under this name, so one StopRoutines call
// ends them together. Under a name of its own, a fade would go on recolouring the sprite after a
// reset.
constexpr const char* GLOW_ROUTINE = "AnimateButtonBackground";
constexpr const char* RESUME_GLOW_ROUTINE = "ResumeButtonsGlowColor";

const char* HideRoutine(Button button) {
    return button == Button::powerup1 ? "HideScorebooster" : "HideHeadstart";
}

UpgradeType Consumable(Button button) {
    return button == Button::powerup1 ? UpgradeType::scorebooster : UpgradeType::headstart2000;
}

// RememberOffered sets these flags when a button comes in, so one shown earlier with stock may
// come again later with none, provided selling during the run is allowed.
bool MayOfferWithNoneOwned(Button button) {
    return button == Button::powerup1 ? OnboardingSave::allowSellScoreboosterDuringRun()
                                      : OnboardingSave::allowSellHeadstartDuringRun();
}

void RememberOffered(Button button) {
    if (button == Button::powerup1) {
        OnboardingSave::SetAllowSellScoreboosterDuringRun(true);
    } else {
        OnboardingSave::SetAllowSellHeadstartDuringRun(true);
    }
}

bool IsRunPaused() {
    const Ref<Game> game = Game::Instance();
    return game && game->IsPaused();
}

Shared<HeadstartState> TurboHeadstartState() {
    return GameStateMachine::Instance().GetState<HeadstartState>(GameStateMachine::HeadstartStateId);
}

Color InitialGlow() {
    return GlobalColors::INITIAL_HEADSTART_BUTTON_GLOW_COLOR.ToColor();
}

}  // namespace

void SlideinPowerupHelper::Describe(TypeBuilder<SlideinPowerupHelper>& type) {
    type.Base<Component>()
        .Field("_powerup1", &SlideinPowerupHelper::_powerup1)
        .Field("_powerup2", &SlideinPowerupHelper::_powerup2)
        .Field("_powerup1Collider", &SlideinPowerupHelper::_powerup1Collider)
        .Field("_powerup2Collider", &SlideinPowerupHelper::_powerup2Collider)
        .Field("_powerup1AmountLabel", &SlideinPowerupHelper::_powerup1AmountLabel)
        .Field("_powerup2AmountLabel", &SlideinPowerupHelper::_powerup2AmountLabel)
        .Field("_powerup1Glow", &SlideinPowerupHelper::_powerup1Glow)
        .Field("_powerup2Glow", &SlideinPowerupHelper::_powerup2Glow)
        .Field("powerup1PositionOff", &SlideinPowerupHelper::powerup1PositionOff)
        .Field("powerup1PositionOn", &SlideinPowerupHelper::powerup1PositionOn)
        .Field("powerup2PositionOff", &SlideinPowerupHelper::powerup2PositionOff)
        .Field("powerup2PositionOn", &SlideinPowerupHelper::powerup2PositionOn);
}

Ref<SlideinPowerupHelper> SlideinPowerupHelper::Instance() {
    if (!storedInstance) {
        storedInstance = Scene::FindFirst<SlideinPowerupHelper>();
    }
    return storedInstance;
}

// Parts by button.

Ref<SlideinPowerupButton>& SlideinPowerupHelper::Button(SlideinPowerup button) {
    return button == SlideinPowerup::powerup1 ? _powerup1 : _powerup2;
}

Ref<BoxCollider>& SlideinPowerupHelper::Collider(SlideinPowerup button) {
    return button == SlideinPowerup::powerup1 ? _powerup1Collider : _powerup2Collider;
}

Ref<Label>& SlideinPowerupHelper::AmountLabel(SlideinPowerup button) {
    return button == SlideinPowerup::powerup1 ? _powerup1AmountLabel : _powerup2AmountLabel;
}

Ref<Sprite>& SlideinPowerupHelper::Glow(SlideinPowerup button) {
    return button == SlideinPowerup::powerup1 ? _powerup1Glow : _powerup2Glow;
}

// Picks the collider itself because Collider() is not const. A missing collider counts as not
// showing, and such a button gains nothing from taps, since ClickPowerup asks here first.
bool SlideinPowerupHelper::IsShowing(SlideinPowerup button) const {
    const Ref<BoxCollider>& collider = button == SlideinPowerup::powerup1 ? _powerup1Collider : _powerup2Collider;
    return collider && collider->Enabled();
}

bool SlideinPowerupHelper::ScoreboosterButtonIsActive() const {
    return IsShowing(SlideinPowerup::powerup1);
}

bool SlideinPowerupHelper::HeadstartButtonIsActive() const {
    return IsShowing(SlideinPowerup::powerup2);
}

// Life.

void SlideinPowerupHelper::WhenCreated() {
    if (!storedInstance) {
        storedInstance = Ref<SlideinPowerupHelper>(this);
    }
}

void SlideinPowerupHelper::WhenStarted() {
    InitHelper();
    // These three subscriptions last until WhenDestroyed, so they outlive a disable; the ones made
    // in WhenEnabled end in WhenDisabled.
    Game::OnGameRevived.Add(this, &SlideinPowerupHelper::OnGameRevived);
    Game::OnMenuScreenShown.Add(this, &SlideinPowerupHelper::OnMenuScreenShown);
    SellConsumable::completed.Add(this, &SlideinPowerupHelper::OnConsumableOfferCompleted);
}

void SlideinPowerupHelper::WhenEnabled() {
    _initialButtonGlowHasStarted = false;
    UIScreenEvents::OnChangedScreen.Add(this, &SlideinPowerupHelper::OnChangedScreen);
    Game::OnGameReviveOffer.Add(this, &SlideinPowerupHelper::OnGameReviveOffer);
    SubscribeToFlights(true);
}

void SlideinPowerupHelper::WhenDisabled() {
    UIScreenEvents::OnChangedScreen.Remove(this, &SlideinPowerupHelper::OnChangedScreen);
    Game::OnGameReviveOffer.Remove(this, &SlideinPowerupHelper::OnGameReviveOffer);
    SubscribeToFlights(false);
    ResetScoreboosterButtonGlowColor();
    ResetHeadstartButtonGlowColor();
}

void SlideinPowerupHelper::WhenDestroyed() {
    // A helper that does not hold the slot must not empty it for the one that does.
    if (storedInstance.Get() == this) {
        storedInstance = {};
    }
    InventorySave::powerupsChanged.Remove(this, &SlideinPowerupHelper::OnPowerupsChanged);
    if (const Ref<Game> game = Game::Instance()) {
        game->OnPauseChange.Remove(this, &SlideinPowerupHelper::OnPauseChange);
    }
    Game::OnGameRevived.Remove(this, &SlideinPowerupHelper::OnGameRevived);
    Game::OnMenuScreenShown.Remove(this, &SlideinPowerupHelper::OnMenuScreenShown);
    SellConsumable::completed.Remove(this, &SlideinPowerupHelper::OnConsumableOfferCompleted);
    SetHeadstartButtonsHiddenSubscription(false);
}

// Covers the jetpack and the pogo stick, either of which may be missing. Removing before adding
// keeps one handler per event however often this is called with true.
void SlideinPowerupHelper::SubscribeToFlights(bool subscribe) {
    StateMachine& states = GameStateMachine::Instance();
    const Shared<FlyingState> jetpack = states.GetState<FlyingState>(GameStateMachine::JetpackStateId);
    const Shared<PogostickState> pogo = states.GetState<PogostickState>(GameStateMachine::PogostickStateId);
    for (Event<>* started : {jetpack ? &jetpack->OnStart : nullptr, pogo ? &pogo->OnStart : nullptr}) {
        if (!started) {
            continue;
        }
        started->Remove(this, &SlideinPowerupHelper::OnFlightOrPogoStarted);
        if (subscribe) {
            started->Add(this, &SlideinPowerupHelper::OnFlightOrPogoStarted);
        }
    }
}

// The flag mirrors the subscription, so repeated ShowPowerups calls add one handler. It changes
// only after the state is found, so a call made without that state leaves it untouched and a later
// call can still succeed.
void SlideinPowerupHelper::SetHeadstartButtonsHiddenSubscription(bool subscribe) {
    if (subscribe == _subscribedToHeadstartButtonsHidden) {
        return;
    }
    const Shared<HeadstartState> headstart = TurboHeadstartState();
    if (!headstart) {
        return;
    }
    _subscribedToHeadstartButtonsHidden = subscribe;
    if (subscribe) {
        headstart->OnHidTurboHeadstartButtons.Add(this, &SlideinPowerupHelper::HideHeadstart);
    } else {
        headstart->OnHidTurboHeadstartButtons.Remove(this, &SlideinPowerupHelper::HideHeadstart);
    }
}

// Runs once, from WhenStarted or from an earlier show or hide, whichever comes first. Each button
// gets its number, 1 or 2, the same number that SlideinPowerupClicked casts back to a
// SlideinPowerup.
void SlideinPowerupHelper::InitHelper() {
    if (_hasInited) {
        return;
    }
    _hasInited = true;
    const Ref<SlideinPowerupHelper> self(this);
    for (const SlideinPowerup button : {SlideinPowerup::powerup1, SlideinPowerup::powerup2}) {
        if (const Ref<SlideinPowerupButton> powerup = Button(button)) {
            powerup->InitSlideinButton(self, static_cast<int>(button));
            powerup->Node().SetLocalPosition(button == SlideinPowerup::powerup1 ? powerup1PositionOff
                                                                                : powerup2PositionOff);
        }
        if (const Ref<BoxCollider> collider = Collider(button)) {
            collider->SetEnabled(false);
        }
        UpdateAmountLabel(button);
    }
    InventorySave::powerupsChanged.Add(this, &SlideinPowerupHelper::OnPowerupsChanged);
    if (const Ref<Game> game = Game::Instance()) {
        game->OnPauseChange.Add(this, &SlideinPowerupHelper::OnPauseChange);
    }
}

// Sliding in and out.

void SlideinPowerupHelper::ShowPowerups() {
    InitHelper();
    ResetScoreboosterButtonGlowColor();
    ResetHeadstartButtonGlowColor();
    _initialButtonGlowHasStarted = false;
    // Gears 0 to 2 leave at least one tap to spend, so the button may come; from 3 on it stays
    // away.
    if (_currentScoreboosterGear <= MAX_AMOUNT_OF_SCOREBOOSTER_GEARS - 1) {
        ShowPowerup1();
    }
    if (_currentHeadstartGear <= MAX_AMOUNT_OF_HEADSTART_GEARS - 1) {
        ShowPowerup2();
    }
    StopRoutines(HideRoutine(SlideinPowerup::powerup1));
    StopRoutines(HideRoutine(SlideinPowerup::powerup2));
    SetHeadstartButtonsHiddenSubscription(true);
    ScheduleHide(SlideinPowerup::powerup1);
    ScheduleHide(SlideinPowerup::powerup2);
}

void SlideinPowerupHelper::ShowPowerup1() {
    ShowPowerup(SlideinPowerup::powerup1);
}

void SlideinPowerupHelper::ShowPowerup2() {
    ShowPowerup(SlideinPowerup::powerup2);
}

void SlideinPowerupHelper::ShowPowerup(SlideinPowerup button) {
    const Ref<SlideinPowerupButton> powerup = Button(button);
    if (!powerup) {
        return;
    }
    powerup->ResetBackground();
    // One owned is enough on its own. With 0, both the general permission to sell during a run and
    // this button's own flag are needed.
    if (InventorySave::GetAmount(Consumable(button)) < 1 &&
        !(SellConsumable::allowSellConsumablesDuringRun() && MayOfferWithNoneOwned(button))) {
        return;
    }
    const bool first = button == SlideinPowerup::powerup1;
    // Starting from the off position makes each arrival run the full way, from x -100 to 50 with
    // the default positions, even if an earlier slide left the button partway.
    powerup->Node().SetLocalPosition(first ? powerup1PositionOff : powerup2PositionOff);
    const Ref<Spring> spring =
        Spring::Start(powerup->Owner(), first ? powerup1PositionOn : powerup2PositionOn, SPRING_STRENGTH);
    spring->OnFinished.Add(this, &SlideinPowerupHelper::OnButtonArrived);
    if (const Ref<BoxCollider> collider = Collider(button)) {
        // On from the start of the slide, so the button counts as showing and takes taps before it
        // arrives.
        collider->SetEnabled(true);
    }
    RememberOffered(button);
    OnButtonsShow.Raise();
}

void SlideinPowerupHelper::HidePowerup1(bool instant) {
    HidePowerup(SlideinPowerup::powerup1, instant);
}

void SlideinPowerupHelper::HidePowerup2(bool instant) {
    HidePowerup(SlideinPowerup::powerup2, instant);
}

void SlideinPowerupHelper::HidePowerup(SlideinPowerup button, bool instant) {
    // Goes off at the start of the slide out, so a tap on a leaving button is refused and the
    // check at the end already sees this button as gone.
    if (const Ref<BoxCollider> collider = Collider(button)) {
        collider->SetEnabled(false);
    }
    InitHelper();
    const bool first = button == SlideinPowerup::powerup1;
    if (const Ref<SlideinPowerupButton> powerup = Button(button)) {
        const Vec3 off = first ? powerup1PositionOff : powerup2PositionOff;
        if (instant) {
            // A spring still running would move the button away from the position set next.
            if (const Ref<Spring> spring = powerup->Owner().Get<Spring>()) {
                spring->SetEnabled(false);
            }
            powerup->Node().SetLocalPosition(off);
            first ? ResetScoreboosterButtonGlowColor() : ResetHeadstartButtonGlowColor();
        } else {
            const Ref<Spring> spring = Spring::Start(powerup->Owner(), off, SPRING_STRENGTH);
            // The glow is reset only when the slide ends, so until then a pulse already begun can
            // go on while the button leaves.
            spring->OnFinished.Add(this, first ? &SlideinPowerupHelper::ResetScoreboosterButtonGlowColor
                                               : &SlideinPowerupHelper::ResetHeadstartButtonGlowColor);
        }
    }
    // Raised whenever neither button is showing after this call, also when both were out before
    // it, so listeners can hear it more than once in a row.
    if (!IsShowing(SlideinPowerup::powerup1) && !IsShowing(SlideinPowerup::powerup2)) {
        OnButtonsHide.Raise();
    }
}

void SlideinPowerupHelper::HideScorebooster() {
    HidePowerup1(false);
}

// Serves the head-start state's event as well as the timer. Dropping the subscription first means
// later raises do not reach it until ShowPowerups subscribes again.
void SlideinPowerupHelper::HideHeadstart() {
    SetHeadstartButtonsHiddenSubscription(false);
    HidePowerup2(false);
}

void SlideinPowerupHelper::HidePowerups() {
    StopRoutines(HideRoutine(SlideinPowerup::powerup1));
    StopRoutines(HideRoutine(SlideinPowerup::powerup2));
    HidePowerup1(false);
    HidePowerup2(false);
}

// At most one hide timer per button is pending. A tap 4 s after ShowPowerups replaces the old
// timer with a fresh 5 s, so the button leaves 9 s after it was called in.
void SlideinPowerupHelper::ScheduleHide(SlideinPowerup button) {
    StopRoutines(HideRoutine(button));
    StartRoutine(HideRoutine(button), HideAfter(button, DELAY_AMOUNT_FOR_HIDING_THE_POWERUP_BUTTONS));
}

Routine SlideinPowerupHelper::HideAfter(SlideinPowerup button, float seconds) {
    co_await Seconds(seconds);
    button == SlideinPowerup::powerup1 ? HideScorebooster() : HideHeadstart();
}

// Taps.

void SlideinPowerupHelper::SlideinPowerupClicked(int powerupNumber) {
    // Taps during a pause are dropped without being logged, as are numbers other than 1 and 2. The
    // remaining taps are logged, with "no" when the tap only opened the offer, found the button
    // out or came after the last gear.
    if (IsRunPaused()) {
        return;
    }
    const SlideinPowerup button = static_cast<SlideinPowerup>(powerupNumber);
    if (button != SlideinPowerup::powerup1 && button != SlideinPowerup::powerup2) {
        return;
    }
    const bool activated = ClickPowerup(button);
    Flurry::LogEventWithAParameter(
        button == SlideinPowerup::powerup2 ? Flurry::EVENT_ACTIVATED_HEADSTART : Flurry::EVENT_ACTIVATED_SCOREBOOSTER,
        "successfully", activated ? "yes" : "no");
}

bool SlideinPowerupHelper::ClickPowerup(SlideinPowerup button) {
    if (!IsShowing(button)) {
        return false;
    }
    const bool headstart = button == SlideinPowerup::powerup2;
    // Comes before the stock test, so a tap that only opens the offer also restarts the 5 s.
    ScheduleHide(button);
    headstart ? ResetHeadstartButtonGlowColor() : ResetScoreboosterButtonGlowColor();
    // The reset above stopped the pulse that both buttons share; this brings it back 1.5 s later
    // if a button still shows.
    ResetButtonGlowInvokes();
    const UpgradeType consumable = Consumable(button);
    if (InventorySave::GetAmount(consumable) < 1) {
        if (SellConsumable::allowSellConsumablesDuringRun()) {
            // This tap gains no gear even if the player buys; the outcome arrives later in
            // OnConsumableOfferCompleted.
            SellConsumable::Sell(headstart ? SellableConsumable::headstart() : SellableConsumable::scorebooster());
        } else {
            HidePowerup(button, false);
        }
        return false;
    }
    int& gear = headstart ? _currentHeadstartGear : _currentScoreboosterGear;
    const int most = headstart ? MAX_AMOUNT_OF_HEADSTART_GEARS : MAX_AMOUNT_OF_SCOREBOOSTER_GEARS;
    ++gear;
    // From gear 2 a tap goes to 3, boosts, and hides the button at the end. A tap that makes 4 is
    // refused before anything is raised or spent. The counter keeps the 4, which the range tests
    // elsewhere treat like 3.
    if (gear > most) {
        HidePowerup(button, false);
        return false;
    }
    if (headstart) {
        OnHeadstartActivated.Raise(gear);
        if (const Ref<Game> game = Game::Instance()) {
            game->Megaheadstart();
        }
    } else {
        OnScoreBoostActivated.Raise(gear);
        GameStats& stats = GameStats::Instance();
        stats.SetScoreBoosterActivated(true);
        stats.ScoreBoosterTierIncrement();
    }
    // Spent after the activation event, so its listeners run while the stock still includes this
    // one.
    InventorySave::Use(consumable);
    MissionsManager::Instance().PlayerDidThis(headstart ? MissionTarget::Headstart : MissionTarget::ScoreBooster, 1);
    if (gear == most) {
        HidePowerup(button, false);
    }
    return true;
}

// The glow that calls for a tap.

void SlideinPowerupHelper::OnButtonArrived() {
    // Called as a button finishes sliding in. The flag lets only the first arrival since
    // ShowPowerups or WhenEnabled start the pulse; without it the second button would restart the
    // pulse from the beginning.
    if (_currentScoreboosterGear > 0 || _currentHeadstartGear > 0) {
        StopGlowSequence();
    }
    if (!_initialButtonGlowHasStarted) {
        _initialButtonGlowHasStarted = true;
        StartGlowSequence();
    }
}

void SlideinPowerupHelper::StartGlowSequence() {
    StopRoutines(GLOW_ROUTINE);
    StartRoutine(GLOW_ROUTINE, AnimateButtonBackground());
}

void SlideinPowerupHelper::StopGlowSequence() {
    StopRoutines(GLOW_ROUTINE);
}

// Ends only through StopRoutines. With both buttons showing, each glows twice, about 0.2 + 0.1 +
// 0.2 s, with 0.5 s between them and 1.4 s after, so a round takes about 2.9 s. What is showing is
// asked afresh at each step, so a button that leaves drops out of the round.
Routine SlideinPowerupHelper::AnimateButtonBackground() {
    while (true) {
        if (IsShowing(SlideinPowerup::powerup1)) {
            co_await AnimateButtonBackgrounGlow(_powerup1Glow);
            co_await Seconds(SHORT_TIME_BETWEEN_ANIMATION);
            co_await AnimateButtonBackgrounGlow(_powerup1Glow);
        }
        if (IsShowing(SlideinPowerup::powerup1) && IsShowing(SlideinPowerup::powerup2)) {
            co_await Seconds(LONG_TIME_BETWEEN_ANIMATION);
        }
        if (IsShowing(SlideinPowerup::powerup2)) {
            co_await AnimateButtonBackgrounGlow(_powerup2Glow);
            co_await Seconds(SHORT_TIME_BETWEEN_ANIMATION);
            co_await AnimateButtonBackgrounGlow(_powerup2Glow);
        }
        // Also the only wait when neither button shows; without it the loop would spin and never
        // yield.
        co_await Seconds(PAUSE_BETWEEN_ANIMATIONs);
    }
}

/// Up to full glow, waiting for it; the way back runs on its own.
Routine SlideinPowerupHelper::AnimateButtonBackgrounGlow(Ref<Sprite> glow) {
    if (!glow) {
        co_return;
    }
    const Color initial = InitialGlow();
    const Color full = GlobalColors::FINAL_HEADSTART_BUTTON_GLOW_COLOR.ToColor();
    // The sprite is tested again after each wait because it may be gone by then. With a frame of
    // 0.02 s the phase grows by 0.1, so the rise takes about ten frames.
    for (float phase = 0; phase < 1 && glow; phase += Time::Delta() * ANIMATE_GLOW_SPEED) {
        glow->SetColor(Lerp(initial, full, phase));
        co_await NextFrame();
    }
    if (!glow) {
        co_return;
    }
    // The loop ends before it writes phase 1, so the exact end colour is set here.
    glow->SetColor(full);
    StartRoutine(GLOW_ROUTINE, FadeGlowBack(glow));
}

Routine SlideinPowerupHelper::FadeGlowBack(Ref<Sprite> glow) {
    const Color initial = InitialGlow();
    const Color full = GlobalColors::FINAL_HEADSTART_BUTTON_GLOW_COLOR.ToColor();
    for (float phase = 0; phase < 1 && glow; phase += Time::Delta() * ANIMATE_GLOW_SPEED) {
        glow->SetColor(Lerp(full, initial, phase));
        co_await NextFrame();
    }
    if (glow) {
        glow->SetColor(initial);
    }
}

void SlideinPowerupHelper::ResetHeadstartButtonGlowColor() {
    // Stops the routine before setting the colour, otherwise its next step would overwrite it. The
    // other button's glow halts too, until the pulse is started again.
    StopGlowSequence();
    if (_powerup2Glow) {
        _powerup2Glow->SetColor(InitialGlow());
    }
}

void SlideinPowerupHelper::ResetScoreboosterButtonGlowColor() {
    StopGlowSequence();
    if (_powerup1Glow) {
        _powerup1Glow->SetColor(InitialGlow());
    }
}

// Replaces a pending resume, so quick taps push it back: taps at 0 s and 1 s resume the pulse at
// 2.5 s. ClickPowerup calls this before it raises the gear, so the tap that completes both boosts
// still schedules a resume, which then finds no button showing.
void SlideinPowerupHelper::ResetButtonGlowInvokes() {
    StopRoutines(RESUME_GLOW_ROUTINE);
    if (_currentScoreboosterGear >= MAX_AMOUNT_OF_SCOREBOOSTER_GEARS &&
        _currentHeadstartGear >= MAX_AMOUNT_OF_HEADSTART_GEARS) {
        return;
    }
    StartRoutine(RESUME_GLOW_ROUTINE, ResumeGlowAfter(DELAY_ANIMATION_AMOUNT_ON_PRESS_POWERUP_BUTTON));
}

Routine SlideinPowerupHelper::ResumeGlowAfter(float seconds) {
    co_await Seconds(seconds);
    ResumeButtonsGlowColor();
}

void SlideinPowerupHelper::ResumeButtonsGlowColor() {
    if (!(IsShowing(SlideinPowerup::powerup1) || IsShowing(SlideinPowerup::powerup2)) || !Owner().IsActive()) {
        return;
    }
    // Restarting the pulse can cut a fade midway, so both sprites go back to the resting colour
    // first.
    for (const Ref<Sprite>& glow : {_powerup1Glow, _powerup2Glow}) {
        if (glow) {
            glow->SetColor(InitialGlow());
        }
    }
    StartGlowSequence();
}

// What the buttons follow.

void SlideinPowerupHelper::UpdateAmountLabel(SlideinPowerup button) {
    const Ref<Label> label = AmountLabel(button);
    if (!label) {
        return;
    }
    const int owned = InventorySave::GetAmount(Consumable(button));
    // With selling allowed, 0 owned shows a centred text in place of a number; otherwise the
    // number stands at the right, 0 included.
    if (owned < 1 && SellConsumable::allowSellConsumablesDuringRun()) {
        label->SetAlignment(TextAlignment::Centre);
        label->SetText(Strings::Get("CONSUMABLES_OWNED_AMOUNT_NONE"));
    } else {
        label->SetAlignment(TextAlignment::Right);
        label->SetText(std::to_string(owned));
    }
}

void SlideinPowerupHelper::OnPowerupsChanged(UpgradeType type, int amount) {
    if (type != UpgradeType::headstart2000 && type != UpgradeType::scorebooster) {
        return;
    }
    const SlideinPowerup button =
        type == UpgradeType::scorebooster ? SlideinPowerup::powerup1 : SlideinPowerup::powerup2;
    UpdateAmountLabel(button);
    // With selling allowed the button stays, because a tap with none owned still opens the offer.
    if (amount == 0 && !SellConsumable::allowSellConsumablesDuringRun()) {
        HidePowerup(button, false);
    }
}

void SlideinPowerupHelper::OnPauseChange(bool paused) {
    if (!paused) {
        ResumeButtonsGlowColor();
    }
}

void SlideinPowerupHelper::OnChangedScreen(const std::string& screenName) {
    if (screenName == UIScreens::SAVE_ME_POPUP) {
        HidePowerups();
    }
}

void SlideinPowerupHelper::OnGameReviveOffer() {
    HidePowerups();
}

void SlideinPowerupHelper::OnGameRevived() {
    // Only the head start begins again at 0. The score booster keeps its gear, so one already at 3
    // is not brought in again by ShowPowerups after a revive.
    _currentHeadstartGear = 0;
    if (const Shared<HeadstartState> headstart = TurboHeadstartState()) {
        headstart->ResetTurboHeadstart();
    }
}

void SlideinPowerupHelper::OnMenuScreenShown() {
    // Unlike a revive, this clears both gears, so each boost starts again from 0.
    HidePowerups();
    _currentHeadstartGear = 0;
    _currentScoreboosterGear = 0;
}

void SlideinPowerupHelper::OnFlightOrPogoStarted() {
    HidePowerup2(false);
}

void SlideinPowerupHelper::OnConsumableOfferCompleted(UpgradeType type, int amountPurchased) {
    if (HIDE_ON_ZERO_PURCHASE && amountPurchased == 0) {
        if (type == UpgradeType::headstart2000) {
            HidePowerup2(true);
        } else if (type == UpgradeType::scorebooster) {
            HidePowerup1(true);
        }
    }
    // Runs for each finished offer, bought or not, and passes on the same 5 s that the buttons
    // use.
    if (const Ref<IngameScreen> ingame = IngameScreen::instance()) {
        ingame->RestartHidingScoreboosterSpeedometer(DELAY_AMOUNT_FOR_HIDING_THE_POWERUP_BUTTONS);
    }
}

}  // namespace zemlin
