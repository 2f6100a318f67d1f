/*
 * Runs a timed effect whose state is two static values, a flag and a blink count, which can be
 * read without an instance. Begin hands three handlers to RunTimedEffect, and Reset ends the
 * effect through the same switch-off handler.
 */
#include "powerups/modifiers/DoubleCoins.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace zemlin {

ENGINE_REGISTER(DoubleCoins);

namespace {

constinit Ref<DoubleCoins> instance;

}  // namespace

void DoubleCoins::Describe(TypeBuilder<DoubleCoins>& type) {
    type.Base<CharacterModifier>();
}

Ref<DoubleCoins> DoubleCoins::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<DoubleCoins>();
    }
    return instance;
}

void DoubleCoins::WhenCreated() {
    instance = Ref<DoubleCoins>(this);
}

void DoubleCoins::WhenDestroyed() {
    CharacterModifier::WhenDestroyed();
    // A newer instance may have taken the slot in WhenCreated, and its entry must survive this
    // one's end.
    if (instance == this) {
        instance = nullptr;
    }
}

Routine DoubleCoins::Begin() {
    return RunTimedEffect({.type = UpgradeType::doubleCoinsMysteryPowerup,
                           .mysteryTriggered = true,
                           .endsAtZero = false,
                           .beforeTimer = {this, &DoubleCoins::ResetBlinks},
                           .switchOn = {this, &DoubleCoins::StartDoubleCoins},
                           .switchOff = {this, &DoubleCoins::StopDoubleCoins}});
}

void DoubleCoins::Reset() {
    CharacterModifier::Reset();
    StopDoubleCoins();
}

void DoubleCoins::StartDoubleCoins() {
    ShowPowerupMessage(UpgradeType::doubleCoinsMysteryPowerup);
    _hasDoubleCoinsModifier = true;
}

void DoubleCoins::StopDoubleCoins() {
    _hasDoubleCoinsModifier = false;
    // Cleared at the end as well as before the timer, so no count is left over after a Reset.
    _numberOfAnimationBlinks = 0;
}

}  // namespace zemlin
