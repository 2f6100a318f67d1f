/*
 * Runs a timed effect that grants the extra jump and shows the shoes for it. Starting, stopping,
 * pausing and resuming all go through SetEffect, which keeps the static flag, the character's own
 * flag and the shoe renderer in step.
 */
#include "powerups/modifiers/DoubleJump.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Scene.h"
#include "presentation/character/CharacterModel.h"
#include "run/character/Character.h"

namespace zemlin {

ENGINE_REGISTER(DoubleJump);

namespace {

constinit Ref<DoubleJump> instance;

}  // namespace

void DoubleJump::Describe(TypeBuilder<DoubleJump>& type) {
    type.Base<CharacterModifier>();
}

Ref<DoubleJump> DoubleJump::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<DoubleJump>();
    }
    return instance;
}

void DoubleJump::WhenCreated() {
    instance = Ref<DoubleJump>(this);
    character = Character::Instance();
}

void DoubleJump::WhenDestroyed() {
    CharacterModifier::WhenDestroyed();
    if (instance == this) {
        instance = nullptr;
    }
}

Routine DoubleJump::Begin() {
    return RunTimedEffect({.type = UpgradeType::doubleJump,
                           .mysteryTriggered = true,
                           .endsAtZero = false,
                           .switchOn = {this, &DoubleJump::StartDoubleJump},
                           .switchOff = {this, &DoubleJump::StopDoubleJump}});
}

void DoubleJump::Pause() {
    CharacterModifier::Pause();
    SetEffect(false);
}

void DoubleJump::Resume() {
    CharacterModifier::Resume();
    SetEffect(true);
}

void DoubleJump::Reset() {
    CharacterModifier::Reset();
    StopDoubleJump();
}

void DoubleJump::StartDoubleJump() {
    ShowPowerupMessage(UpgradeType::doubleJump);
    SetEffect(true);
}

void DoubleJump::StopDoubleJump() {
    // An effect can end while it rests; clearing the mark keeps the pause from outliving it.
    _paused = false;
    SetEffect(false);
}

void DoubleJump::SetEffect(bool on) {
    // Set before the character check, so the static flag is right even when there is no character
    // to tell.
    _doubleJumpEnabled = on;
    if (!character) {
        return;
    }
    character->SetIsDoubleJumping(on);
    const Ref<CharacterModel> model = character->CharacterModel();
    // The model or its jumpers may be absent; the jump itself is already switched by then, and
    // only the visible part is skipped.
    if (const Ref<SkinRenderer> jumpers = model ? model->DoubleJumpers() : nullptr) {
        jumpers->SetEnabled(on);
    }
}

}  // namespace zemlin
