#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"

namespace zemlin {

/// The clips of a spinning loop and how it winds up and down. Times are seconds.
struct AudioLoopInfo {
    static void Describe(TypeBuilder<AudioLoopInfo>& type);

    std::vector<Ref<SoundClip>> clips;  ///< One is picked for each start.
    float minStartTime = 0.4f;
    float maxStartTime = 3;
    float minStartPitch = 0;
    float maxStartPitch = 0.5f;
    float minStartVolume = 0;
    float maxStartVolume = 0;
    float minTargetPitch = 0.8f;
    float maxTargetPitch = 1.1f;
    float minTargetVolume = 0.5f;
    float maxTargatVolume = 0.7f;
    float minStopTime = 0.4f;
    float maxStopTime = 3;
    float minStopPitch = 0;
    float maxStopPitch = 0.5f;
    Rolloff Rollof = Rolloff::Linear;
};

/// A spinning sound that winds up in volume and pitch when it starts and winds down to silence when it stops, with a
/// one-shot reward sound at the start.
class TurnTableLoopPlayer : public Component {
public:
    static void Describe(TypeBuilder<TurnTableLoopPlayer>& type);

    void StartLoop();
    void StopLoop();

    AudioLoopInfo audioLoopInfo;
    AudioClipInfo audioRewardInfo;

private:
    void WhenCreated() override;
    Routine WindUp();
    Routine WindDown();
    /// Moves the loop's volume and pitch evenly to the targets over `duration` seconds of scaled time.
    Routine Glide(float toVolume, float toPitch, float duration);

    Ref<SoundSource> audioSource;
    Ref<SoundSource> rewardSource;
    RoutineHandle startRoutine;
};

}  // namespace zemlin
