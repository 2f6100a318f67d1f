#include "powerups/modifiers/SuperSneakers.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "powerups/modifiers/LongMagnet.h"
#include "presentation/character/CharacterModel.h"
#include "presentation/character/CharacterRendering.h"
#include "run/character/Character.h"
#include "run/stats/GameStats.h"

namespace zemlin {

ENGINE_REGISTER(SuperSneakers);

namespace {

constinit Ref<SuperSneakers> instance;

}  // namespace

void SuperSneakers::Describe(TypeBuilder<SuperSneakers>& type) {
    type.Base<CharacterModifier>();
}

Ref<SuperSneakers> SuperSneakers::Instance() {
    if (!instance) {
        instance = Scene::FindFirst<SuperSneakers>();
    }
    return instance;
}

void SuperSneakers::WhenCreated() {
    instance = Ref<SuperSneakers>(this);
    character = Character::Instance();
    characterRendering = CharacterRendering::Instance();
    longMagnet = Owner().Get<LongMagnet>();
}

void SuperSneakers::WhenDestroyed() {
    CharacterModifier::WhenDestroyed();
    if (instance == this) {
        instance = nullptr;
    }
}

void SuperSneakers::Prepare() {
    GameStats& stats = GameStats::Instance();
    stats.PickedUpPowerupsIncrement();
    _powerup = stats.TriggerPowerup(UpgradeType::supersneakers, false);
}

Routine SuperSneakers::Begin() {
    if (!longMagnet) {
        // Beside it on the runner, but perhaps added after it.
        longMagnet = Owner().Get<LongMagnet>();
    }
    SetRunnerJumpsHigher(true);
    _paused = false;
    if (character && character->IsStumbling()) {
        character->StopStumble();
    }
    ShowSneakers(true);
    isActive = true;
    if (longMagnet) {
        longMagnet->Activate();
    }
    OnSwitchToSuperSneakers.Raise();
    stop = StopSignal::DONT_STOP;

    while (HasTimeLeft(true) && stop == StopSignal::DONT_STOP) {
        if (!_paused) {
            timeActiveInARow += Time::Delta();
            OnSupersneakersTimeActiveChange.Raise();
        }
        co_await NextFrame();
    }

    timeActiveInARow = 0;
    ShowSneakers(false);
    isActive = false;
    if (longMagnet && !longMagnet->ShouldBeActive()) {
        longMagnet->Deactivate();
    }
    PlayPowerDownSoundIfTimeRanOut();
    SetRunnerJumpsHigher(false);
    SuperSneakerOnStop.Raise();
}

void SuperSneakers::Pause() {
    CharacterModifier::Pause();
    SetRunnerJumpsHigher(false);
    isActive = false;
}

void SuperSneakers::Resume() {
    CharacterModifier::Resume();
    SetRunnerJumpsHigher(true);
    isActive = true;
}

void SuperSneakers::StopHack() {
    isActive = false;
    ShowSneakers(false);
}

void SuperSneakers::ShowSneakers(bool shown) {
    const Ref<CharacterModel> model = character ? character->CharacterModel() : nullptr;
    if (const Ref<SkinRenderer> sneakers = model ? model->MeshSuperSneaker() : nullptr) {
        sneakers->SetEnabled(shown);
    }
}

void SuperSneakers::SetRunnerJumpsHigher(bool higher) {
    if (character) {
        character->SetIsJumpingHigher(higher);
    }
}

}  // namespace zemlin
