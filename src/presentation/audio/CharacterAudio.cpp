/*
 * Listens to the runner, the game, the flight states and the score booster, and answers each event
 * with a sound. Creation finds these sources and subscribes to those that exist; from then on
 * control arrives only through the handlers. One-off sounds all leave through `Play`, while the
 * flight loop is handed to `AudioStateLoop`. The board and the loop player may be missing at
 * creation, so each is looked up again when first needed.
 */
#include "presentation/audio/CharacterAudio.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/states/StateMachine.h"
#include "powerups/hoverboard/Hoverboard.h"
#include "presentation/audio/AudioStateLoop.h"
#include "presentation/audio/So.h"
#include "run/game/Game.h"
#include "run/states/FlyingState.h"
#include "run/states/GameStateMachine.h"
#include "run/states/PogostickState.h"
#include "ui/buttons/SlideinPowerupHelper.h"

namespace zemlin {

ENGINE_REGISTER(CharacterAudio);

void CharacterAudio::Describe(TypeBuilder<CharacterAudio>& type) {
    type.Base<Component>()
        .Field("DodgeLeft", &CharacterAudio::DodgeLeft)
        .Field("DodgeRight", &CharacterAudio::DodgeRight)
        .Field("H_Left", &CharacterAudio::H_Left)
        .Field("H_Right", &CharacterAudio::H_Right)
        .Field("TeleboardDodgeLeft", &CharacterAudio::TeleboardDodgeLeft)
        .Field("TeleboardDodgeRight", &CharacterAudio::TeleboardDodgeRight)
        .Field("StumbleSound", &CharacterAudio::StumbleSound)
        .Field("StumbleBushSound", &CharacterAudio::StumbleBushSound)
        .Field("StumbleSideSound", &CharacterAudio::StumbleSideSound)
        .Field("PowerupSound", &CharacterAudio::PowerupSound)
        .Field("PowerdownSound", &CharacterAudio::PowerdownSound)
        .Field("TurboHeadstartSound", &CharacterAudio::TurboHeadstartSound)
        .Field("ScooreBoosterSound", &CharacterAudio::ScooreBoosterSound);
}

void CharacterAudio::WhenCreated() {
    hoverboard = Hoverboard::Instance();
    character = Owner().Get<Character>();
    if (character) {
        character->OnChangeTrack.Add(this, &CharacterAudio::HandleOnChangeTrack);
        character->OnStumble.Add(this, &CharacterAudio::HandleOnStumble);
    }
    // The map holds copies taken now; a stumble sound changed on the component afterwards is not
    // heard.
    stumbleClips = {
        {Character::StumbleType::Normal, StumbleSound},
        {Character::StumbleType::Bush, StumbleBushSound},
        {Character::StumbleType::Side, StumbleSideSound},
    };
    game = Game::Instance();
    if (game) {
        game->OnTurboHeadstartInput.Add(this, &CharacterAudio::HandleOnTurboHeadstartInput);
    }
    StateMachine& states = GameStateMachine::Instance();
    // Jetpack and head start share one pair of handlers, so both get the power-up sound, the loop
    // and the power-down sound. A state that is not found is passed over.
    for (const int flight : {GameStateMachine::JetpackStateId, GameStateMachine::HeadstartStateId}) {
        if (const Shared<FlyingState> state = states.GetState<FlyingState>(flight)) {
            state->OnStart.Add(this, &CharacterAudio::JetpackOnStart);
            state->OnStop.Add(this, &CharacterAudio::JetpackOnStop);
        }
    }
    // The pogo stick starts as the other flights do and stops through its own handler, which
    // forwards to the same code.
    if (const Shared<PogostickState> pogo = states.GetState<PogostickState>(GameStateMachine::PogostickStateId)) {
        pogo->OnStart.Add(this, &CharacterAudio::JetpackOnStart);
        pogo->OnStop.Add(this, &CharacterAudio::PogostickStop);
    }
    audioStateLoop = Scene::FindFirst<AudioStateLoop>();
    SlideinPowerupHelper::OnScoreBoostActivated.Add(this, &CharacterAudio::HandleOnScoreBoostActivated);
}

// Stays silent when there is no sound player, so handlers need not test for one.
void CharacterAudio::Play(const AudioClipInfo& info) {
    if (So::Instance) {
        So::Instance->playSound(info, false);
    }
}

// Picks one of three left and right pairs. No board, or one that is not active, gives the sounds
// on foot.
void CharacterAudio::HandleOnChangeTrack(Character::OnChangeTrackDirection direction) {
    const bool left = direction == Character::OnChangeTrackDirection::Left;
    if (!hoverboard) {
        hoverboard = Hoverboard::Instance();  // The power-ups may come after the runner in the scene.
    }
    if (!hoverboard || !hoverboard->isActive) {
        Play(left ? DodgeLeft : DodgeRight);
        return;
    }
    const bool flying = game && (game->IsInPogostickMode() || game->IsInJetpackMode());
    // The teleport sounds are for the ground: with a teleport board active during a jetpack
    // flight, a move left plays `H_Left`, not `TeleboardDodgeLeft`.
    if (hoverboard->isTeleporter && !flying) {
        Play(left ? TeleboardDodgeLeft : TeleboardDodgeRight);
    } else {
        Play(left ? H_Left : H_Right);
    }
}

void CharacterAudio::HandleOnStumble(Character::StumbleType stumbleType, Character::StumbleHorizontalHit,
                                     Character::StumbleVerticalHit, const std::string&, bool) {
    // A stumble type without an entry in the map makes no sound; the other details of the hit play
    // no part in the choice.
    if (const auto entry = stumbleClips.find(stumbleType); entry != stumbleClips.end()) {
        Play(entry->second);
    }
}

void CharacterAudio::HandleOnTurboHeadstartInput(int version) {
    // Versions count from 0: with three sounds, 0 to 2 play and 3 is ignored.
    if (version >= 0 && version < static_cast<int>(TurboHeadstartSound.size())) {
        Play(TurboHeadstartSound[version]);
    }
}

void CharacterAudio::HandleOnScoreBoostActivated(int tier) {
    // Tiers come from the booster's button, which counts from 1.
    if (tier >= 1 && tier <= static_cast<int>(ScooreBoosterSound.size())) {
        // With two sounds, tier 1 plays element 0 and tier 2 element 1; tiers 0 and 3 fail the
        // test above.
        Play(ScooreBoosterSound[tier - 1]);
    }
}

void CharacterAudio::JetpackOnStart() {
    Play(PowerupSound);
    if (!audioStateLoop) {
        audioStateLoop = Scene::FindFirst<AudioStateLoop>();
    }
    if (audioStateLoop) {
        audioStateLoop->ChangeLoop(AudioState::Jetpack);
    }
}

// Stops the loop first, then plays the closing sound, which is heard even when no loop player was
// found.
void CharacterAudio::JetpackOnStop() {
    if (audioStateLoop) {
        audioStateLoop->ChangeLoop(AudioState::JetpackStop);
    }
    Play(PowerdownSound);
}

}  // namespace zemlin
