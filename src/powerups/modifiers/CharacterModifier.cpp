/*
 * Holds the shared behaviour of timed power-ups: pausing, resetting and a ready-made routine for
 * the simpler kinds. The routine takes a timer from `GameStats` and then only reads it each frame,
 * while pausing and shortening write to that same timer object. All of these accept that no timer
 * has been taken yet.
 */
#include "powerups/modifiers/CharacterModifier.h"

#include "data/catalogues/Upgrades.h"
#include "data/texts/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "powerups/modifiers/CharacterModifierCollection.h"
#include "presentation/audio/So.h"
#include "run/stats/GameStats.h"
#include "ui/Navigation.h"

namespace zemlin {

ENGINE_REGISTER(CharacterModifier);

void CharacterModifier::Describe(TypeBuilder<CharacterModifier>& type) {
    type.Base<Component>().Field("powerDownSound", &CharacterModifier::powerDownSound);
}

Routine CharacterModifier::Begin() {
    co_return;
}

void CharacterModifier::Pause() {
    _paused = true;
    if (_powerup) {
        _powerup->Paused = true;
    }
}

void CharacterModifier::Resume() {
    _paused = false;
    if (_powerup) {
        _powerup->Paused = false;
    }
}

void CharacterModifier::Reset() {
    TriggeredByMysteryPowerup = false;
    Resume();
}

void CharacterModifier::WhenDestroyed() {
    // The routine holds this component's memory; letting it go here lets both go.
    current = Routine();
}

bool CharacterModifier::HasTimeLeft(bool endsAtZero) const {
    if (!_powerup) {
        return false;
    }
    // The two rules differ only at exactly 0: with `endsAtZero` the effect is over, without it one
    // more frame is waited until the timer is below 0.
    return endsAtZero ? _powerup->timeLeft > 0 : _powerup->timeLeft >= 0;
}

void CharacterModifier::ShowPowerupMessage(UpgradeType type) {
    const auto& upgrades = Upgrades::upgrades();
    const auto upgrade = upgrades.find(type);
    if (upgrade == upgrades.end()) {
        return;
    }
    Navigation::ShowMessage(Strings::Get(upgrade->second.name), true);
}

void CharacterModifier::ShortenTimer() {
    if (_powerup) {
        _powerup->timeLeft = CharacterModifierCollection::TIME_LEFT_FOR_EXPIRE_SOON;
    }
}

// `effect` is taken by value so that its callbacks live in the routine's own frame; a reference
// could dangle after the first wait.
Routine CharacterModifier::RunTimedEffect(TimedEffect effect) {
    GameStats& stats = GameStats::Instance();
    stats.PickedUpPowerupsIncrement();
    _paused = false;
    // A signal from an earlier activation would otherwise end the loop below before its first
    // wait.
    stop = StopSignal::DONT_STOP;
    if (effect.beforeTimer) {
        effect.beforeTimer();
    }
    _powerup = stats.TriggerPowerup(effect.type, effect.mysteryTriggered && TriggeredByMysteryPowerup);
    if (effect.switchOn) {
        effect.switchOn();
    }
    while (HasTimeLeft(effect.endsAtZero) && stop == StopSignal::DONT_STOP) {
        co_await NextFrame();
    }
    if (effect.switchOff) {
        effect.switchOff();
    }
    PlayPowerDownSoundIfTimeRanOut();
}

void CharacterModifier::PlayPowerDownSoundIfTimeRanOut() const {
    // An effect stopped with, say, 3 seconds left ends silently; at 0 or below the sound plays.
    if (!_powerup || _powerup->timeLeft > 0) {
        return;
    }
    if (const Ref<So> sounds = So::Instance) {
        sounds->playSound(powerDownSound);
    }
}

}  // namespace zemlin
