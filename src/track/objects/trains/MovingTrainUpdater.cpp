/*
 * Runs all active trains from one component and shares a fixed set of audio slots among the
 * nearest. Each frame it moves the trains, which refreshes their distances, then sorts by those
 * distances, then hands out slots by position in the sorted list, and last moves each sound to its
 * train. That order matters, since each step reads what the one before it wrote. The sound option
 * and the game's pause reach all slots at once.
 */
#include "track/objects/trains/MovingTrainUpdater.h"

#include <algorithm>

#include "data/options/Settings.h"
#include "engine/audio/SoundClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "track/objects/trains/MovingTrain.h"

namespace zemlin {

ENGINE_REGISTER(MovingTrainUpdater);

namespace {

constexpr int EXPECTED_TRAINS = 20;

}  // namespace

void MovingTrainUpdater::Describe(TypeBuilder<MovingTrainUpdater>& type) {
    type.Base<Component>();
}

void MovingTrainUpdater::WhenCreated() {
    _trains.reserve(EXPECTED_TRAINS);
    // Comes before the option is applied, because ApplySfxOption uses each slot without a null
    // check.
    for (auto& wrapper : _audioWrappers) {
        wrapper = std::make_unique<TrainAudioWrapper>(Node());
        wrapper->ResetPassingTrain();
    }
    ApplySfxOption();
    if (const Ref<Game> game = Game::Instance()) {
        game->OnPauseChange.Add(this, &MovingTrainUpdater::OnPauseChange);
        // Remembered so that WhenDestroyed unsubscribes from this same game, whatever
        // Game::Instance gives by then.
        _pauseSource = game;
    }
    Settings::onSfxSettingChanged().Add(this, &MovingTrainUpdater::ApplySfxOption);
}

void MovingTrainUpdater::WhenDestroyed() {
    if (const Ref<Game> game = _pauseSource.As<Game>()) {
        game->OnPauseChange.Remove(this, &MovingTrainUpdater::OnPauseChange);
    }
    Settings::onSfxSettingChanged().Remove(this, &MovingTrainUpdater::ApplySfxOption);
}

void MovingTrainUpdater::AddMovingTrain(MovingTrain& train) {
    _trains.emplace_back(train);
}

void MovingTrainUpdater::RemoveMovingTrain(MovingTrain& train) {
    const Ref<MovingTrain> removed(train);
    std::erase(_trains, removed);
    // Frees the slot as well; AssignAudio looks only at listed trains, so it would never release
    // one that has left the list.
    ReleaseAudio(removed);
}

void MovingTrainUpdater::SetAudioClip(Ref<engine::SoundClip> clip) {
    for (auto& wrapper : _audioWrappers) {
        wrapper->SetAudioClip(clip);
    }
}

void MovingTrainUpdater::ReleaseAudio(const Ref<MovingTrain>& train) {
    const auto paired = _trainToAudioWrapperMap.find(train);
    if (paired == _trainToAudioWrapperMap.end()) {
        return;
    }
    // Reset before the erase, which makes the iterator invalid. The reset is what marks the slot
    // free for AssignAudio.
    paired->second->ResetPassingTrain();
    _trainToAudioWrapperMap.erase(paired);
}

void MovingTrainUpdater::EachFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Ref<Game> game = Game::Instance();
    // Without a game the speed is 0, so trains on autopilot stand still; the others follow the
    // runner's position alone.
    const float gameSpeed = game ? game->CurrentSpeed() : 0;
    const Ref<Character> character = Character::Instance();
    const float characterZ = character ? character->Position().z : 0;
    const float cameraZ = camera->Position().z;

    // Has to come first, as the loops below use each entry without a check.
    std::erase_if(_trains, [](const Ref<MovingTrain>& train) { return !train; });
    for (auto train = _trains.rbegin(); train != _trains.rend(); ++train) {
        (*train)->UpdateMovingTrain(gameSpeed, characterZ, cameraZ);
    }
    // Nearest first, trains at one distance kept in their order; by insertion, which needs no scratch memory, unlike a
    // stable sort, and costs little on a list that was in order a frame ago.
    const auto distance = [](const Ref<MovingTrain>& train) { return train->DistanceToCameraZ(); };
    for (auto next = _trains.begin(); next != _trains.end(); ++next) {
        // Everything before next is already sorted. With distances 10, 40, 20 and next at 20, the
        // search finds 40 and the rotation gives 10, 20, 40. An upper bound lands behind equal
        // distances, which keeps their order.
        std::rotate(std::ranges::upper_bound(_trains.begin(), next, distance(*next), {}, distance), next, next + 1);
    }
    AssignAudio();
    for (auto& wrapper : _audioWrappers) {
        wrapper->UpdatePosition();
    }
}

void MovingTrainUpdater::AssignAudio() {
    // From the far end, so that slots are freed before the nearest trains ask for one.
    for (int index = static_cast<int>(_trains.size()) - 1; index >= 0; --index) {
        const Ref<MovingTrain>& train = _trains[index];
        // Both limits apply: with trains at 50, 120, 250 and 290 the fourth is silent because
        // three are nearer, and with 50, 120 and 310 the third is silent because it is too far.
        const bool maySound = index < MaxNumberOfTrainAudios && train->DistanceToCameraZ() < MaxPlayingDistance;
        const bool holdsSlot = _trainToAudioWrapperMap.contains(train);
        if (!maySound && holdsSlot) {
            ReleaseAudio(train);
        } else if (maySound && !holdsSlot) {
            for (auto& wrapper : _audioWrappers) {
                // A slot is free exactly when it has no passing train. A train that already holds
                // one keeps it, so its sound isn't restarted each frame.
                if (!wrapper->CurrentPassingTrain()) {
                    wrapper->SetPassingTrain(*train);
                    _trainToAudioWrapperMap[train] = wrapper.get();
                    break;
                }
            }
        }
    }
}

void MovingTrainUpdater::ApplySfxOption() {
    const bool sfx = Settings::optionSfx();
    for (auto& wrapper : _audioWrappers) {
        if (sfx) {
            wrapper->Unmute();
        } else {
            wrapper->Mute();
        }
    }
}

void MovingTrainUpdater::OnPauseChange(bool paused) {
    for (auto& wrapper : _audioWrappers) {
        wrapper->Pause(paused);
    }
}

}  // namespace zemlin
