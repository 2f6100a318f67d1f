/*
 * Plays one looping train sound from a child object that follows whichever train it is given.
 * SetPassingTrain takes a train and starts the sound, UpdatePosition keeps it at the model, and
 * ResetPassingTrain stops it and frees the slot. Muting only changes the volume, so the loop goes
 * on playing silently.
 */
#include "track/objects/trains/TrainAudioWrapper.h"

#include "data/options/Settings.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "track/objects/trains/MovingTrain.h"

namespace zemlin {

namespace {

constexpr float NEAR_DISTANCE = 20;  ///< Units. Full volume within.
constexpr float FAR_DISTANCE = 50;   ///< Units.
constexpr float LOWEST_PITCH = 0.8f;
constexpr float HIGHEST_PITCH = 1.1f;
constexpr float LOWEST_VOLUME = 0.1f;
constexpr float HIGHEST_VOLUME = 0.6f;

}  // namespace

TrainAudioWrapper::TrainAudioWrapper(engine::Transform& parent) {
    SceneObject& object = parent.Owner().AddChild("PassingTrainAudio");
    _passingTrainSceneObject = object;
    _passingTrainTransform = object.Node();
    _passingTrainAudioSource = object.Add<engine::SoundSource>();
    _passingTrainAudioSource->SetDistances(NEAR_DISTANCE, FAR_DISTANCE);
    _passingTrainAudioSource->SetSpatial(true);
    _passingTrainAudioSource->SetLoops(true);
    // Silent until SetPassingTrain gives it a train.
    _passingTrainAudioSource->Stop();
}

void TrainAudioWrapper::SetAudioClip(Ref<engine::SoundClip> clip) {
    if (_passingTrainAudioSource) {
        _passingTrainAudioSource->SetClip(clip);
    }
}

void TrainAudioWrapper::SetPassingTrain(MovingTrain& train) {
    // The same train again keeps its pitch, volume and place in the loop.
    if (_currentPassingTrain.Get() == &train) {
        return;
    }
    // Set even without a source, so the slot counts as taken.
    _currentPassingTrain = train;
    if (!_passingTrainAudioSource) {
        return;
    }
    _passingTrainAudioSource->SetPitch(SharedRandom().Between(LOWEST_PITCH, HIGHEST_PITCH));
    _passingTrainAudioSource->SetVolume(SharedRandom().Between(LOWEST_VOLUME, HIGHEST_VOLUME));
    if (!Settings::optionSfx()) {
        // Comes after the volume is drawn, so that Mute stores the drawn value and Unmute can
        // bring it back when the option is switched on.
        Mute();
    }
    // Each train starts at its own place in the loop, so that two never sound alike.
    _passingTrainAudioSource->SetSample(SharedRandom().Between(0, _passingTrainAudioSource->Sample()));
    _passingTrainAudioSource->Play();
}

void TrainAudioWrapper::ResetPassingTrain() {
    _currentPassingTrain = nullptr;
    if (_passingTrainAudioSource) {
        _passingTrainAudioSource->Stop();
    }
}

void TrainAudioWrapper::Mute() {
    if (!_passingTrainAudioSource) {
        return;
    }
    // Has to be read before the volume goes to 0, or Unmute would have nothing to restore.
    previousVolume = _passingTrainAudioSource->Volume();
    _passingTrainAudioSource->SetVolume(0);
}

void TrainAudioWrapper::Unmute() {
    if (_passingTrainAudioSource) {
        _passingTrainAudioSource->SetVolume(previousVolume);
    }
}

void TrainAudioWrapper::Pause(bool pause) {
    if (!_passingTrainAudioSource) {
        return;
    }
    if (pause) {
        if (_passingTrainAudioSource->IsPlaying()) {
            _passingTrainAudioSource->Pause();
        }
    } else if (_currentPassingTrain) {
        // Reached on resuming, and only with a train, so an unused slot doesn't start to sound.
        _passingTrainAudioSource->Play();
    }
}

void TrainAudioWrapper::UpdatePosition() {
    if (_currentPassingTrain && _passingTrainTransform) {
        // Follows the model, which moves towards the runner, while the anchor stays put.
        _passingTrainTransform->SetPosition(_currentPassingTrain->GetTrainModelPosition());
    }
}

}  // namespace zemlin
