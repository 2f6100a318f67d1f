/*
 * Keeps the list of running trains and the few audio slots they compete for. Trains enter and
 * leave through AddMovingTrain and RemoveMovingTrain, and the private frame step does the rest.
 */
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "track/objects/trains/TrainAudioWrapper.h"

namespace zemlin {

class MovingTrain;

/// Moves every active train each frame, and lets the nearest few sound.
class MovingTrainUpdater : public Component {
public:
    static constexpr int MaxNumberOfTrainAudios = 3;
    /// Along z from the camera. Farther trains are silent.
    static constexpr float MaxPlayingDistance = 300.0f;

    static void Describe(TypeBuilder<MovingTrainUpdater>& type);

    void AddMovingTrain(MovingTrain& train);
    void RemoveMovingTrain(MovingTrain& train);
    void SetAudioClip(Ref<engine::SoundClip> clip);

    const std::vector<Ref<MovingTrain>>& Trains() const { return _trains; }
    // The index must lie from 0 to MaxNumberOfTrainAudios - 1; it isn't checked.
    const TrainAudioWrapper& AudioWrapper(int index) const { return *_audioWrappers[index]; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    void AssignAudio();
    void ReleaseAudio(const Ref<MovingTrain>& train);
    void ApplySfxOption();
    void OnPauseChange(bool paused);

    std::vector<Ref<MovingTrain>> _trains;
    std::array<std::unique_ptr<TrainAudioWrapper>, MaxNumberOfTrainAudios> _audioWrappers;
    // Points into _audioWrappers, which owns the slots. A train is listed here only while it holds
    // one, so an entry and the slot's passing train are set and cleared together.
    std::unordered_map<Ref<MovingTrain>, TrainAudioWrapper*> _trainToAudioWrapperMap;
    Ref<Component> _pauseSource;
};

}  // namespace zemlin
