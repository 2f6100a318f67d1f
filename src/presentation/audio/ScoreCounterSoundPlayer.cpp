/*
 * Repeats one short sound through a source of its own, with a pitch that follows the latest
 * progress. PlayCoinSound stores the progress and starts a routine if none is marked as playing;
 * further calls only move the pitch, until StopScoreSound clears the flag that the routine checks
 * after each wait.
 */
#include "presentation/audio/ScoreCounterSoundPlayer.h"

#include <cmath>

#include "data/options/Settings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace zemlin {

ENGINE_REGISTER(ScoreCounterSoundPlayer);

namespace {

constexpr float OCTAVE = 2;  ///< The pitch at the end of a count.

}  // namespace

void ScoreCounterSoundPlayer::Describe(TypeBuilder<ScoreCounterSoundPlayer>& type) {
    type.Base<Component>()
        .Field("scoreSound", &ScoreCounterSoundPlayer::scoreSound)
        .Field("volume", &ScoreCounterSoundPlayer::volume)
        .Field("stepDelay", &ScoreCounterSoundPlayer::stepDelay);
}

void ScoreCounterSoundPlayer::WhenCreated() {
    scoreSource = Owner().Add<SoundSource>();
    scoreSource->SetVolume(volume);
    scoreSource->SetClip(scoreSound);
    scoreSource->SetSpatial(false);
}

void ScoreCounterSoundPlayer::PlayCoinSound(float progress) {
    // With effects switched off no progress is stored and no routine starts, but one already
    // running goes on until StopScoreSound.
    if (!Settings::optionSfx()) {
        return;
    }
    count = progress;
    if (!playScore) {
        playScore = true;
        StartRoutine(Ticks());
    }
}

Routine ScoreCounterSoundPlayer::Ticks() {
    while (playScore) {
        // Progress 0 gives pitch 1, 0.5 gives about 1.41 and 1 gives 2, so equal steps of progress
        // are heard as equal intervals.
        scoreSource->SetPitch(std::pow(OCTAVE, count));
        scoreSource->Stop();
        scoreSource->Play();
        co_await Seconds(stepDelay);
    }
    scoreSource->SetPitch(OCTAVE);
    scoreSource->Stop();
    scoreSource->Play();
}

}  // namespace zemlin
