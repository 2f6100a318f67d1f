#pragma once

#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SceneObject;
class SoundClip;
class SoundSource;
class Transform;
}  // namespace engine

namespace zemlin {

class MovingTrain;

/// One of the updater's sound slots: a looping spatial sound that follows the train that it sounds for.
class TrainAudioWrapper {
public:
    /// Makes the slot's object "PassingTrainAudio" below `parent`.
    explicit TrainAudioWrapper(engine::Transform& parent);

    void SetAudioClip(Ref<engine::SoundClip> clip);
    /// Starts sounding for that train, at a random pitch, volume and place in the clip.
    void SetPassingTrain(MovingTrain& train);
    /// Falls silent and becomes free.
    void ResetPassingTrain();
    void Mute();
    void Unmute();
    void Pause(bool pause);
    /// Moves the sound to the model of its train.
    void UpdatePosition();

    Ref<MovingTrain> CurrentPassingTrain() const { return _currentPassingTrain; }
    Ref<engine::SoundSource> Source() const { return _passingTrainAudioSource; }

private:
    Ref<engine::SceneObject> _passingTrainSceneObject;
    Ref<engine::Transform> _passingTrainTransform;
    Ref<engine::SoundSource> _passingTrainAudioSource;
    Ref<MovingTrain> _currentPassingTrain;
    float previousVolume = 1;
};

}  // namespace zemlin
