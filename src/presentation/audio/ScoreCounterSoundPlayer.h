#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// Ticks while the game-over screen counts a run's coins and score up, an octave higher at the end than at the start,
/// and once more at the top when the count stops.
class ScoreCounterSoundPlayer : public Component {
public:
    static void Describe(TypeBuilder<ScoreCounterSoundPlayer>& type);

    /// Each frame of a count-up, with its progress from 0 to 1.
    void PlayCoinSound(float progress);
    void StopScoreSound() { playScore = false; }

    Ref<SoundClip> scoreSound;
    float volume = 0.3f;
    float stepDelay = 0.0625f;  ///< Seconds between ticks. Below the tick's own length they smear into a buzz.

private:
    void WhenCreated() override;
    Routine Ticks();

    float count = 0;
    Ref<SoundSource> scoreSource;
    bool playScore = false;
};

}  // namespace zemlin
