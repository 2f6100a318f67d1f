/*
 * Drives two sources on one object: a loop whose volume and pitch glide up on StartLoop and down
 * on StopLoop, and a one-shot reward that StartLoop plays. Winding up and winding down both draw a
 * duration and targets from the ranges in audioLoopInfo and leave the movement to Glide, which
 * updates the loop's source once a frame. The handle startRoutine refers to the wind-up while it
 * runs, so that a wind-down can end it before taking over the same source.
 */
#include "presentation/audio/TurnTableLoopPlayer.h"

#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zemlin {

ENGINE_REGISTER(TurnTableLoopPlayer);

void AudioLoopInfo::Describe(TypeBuilder<AudioLoopInfo>& type) {
    type.Field("clips", &AudioLoopInfo::clips)
        .Field("minStartTime", &AudioLoopInfo::minStartTime)
        .Field("maxStartTime", &AudioLoopInfo::maxStartTime)
        .Field("minStartPitch", &AudioLoopInfo::minStartPitch)
        .Field("maxStartPitch", &AudioLoopInfo::maxStartPitch)
        .Field("minStartVolume", &AudioLoopInfo::minStartVolume)
        .Field("maxStartVolume", &AudioLoopInfo::maxStartVolume)
        .Field("minTargetPitch", &AudioLoopInfo::minTargetPitch)
        .Field("maxTargetPitch", &AudioLoopInfo::maxTargetPitch)
        .Field("minTargetVolume", &AudioLoopInfo::minTargetVolume)
        .Field("maxTargatVolume", &AudioLoopInfo::maxTargatVolume)
        .Field("minStopTime", &AudioLoopInfo::minStopTime)
        .Field("maxStopTime", &AudioLoopInfo::maxStopTime)
        .Field("minStopPitch", &AudioLoopInfo::minStopPitch)
        .Field("maxStopPitch", &AudioLoopInfo::maxStopPitch)
        .Field("Rollof", &AudioLoopInfo::Rollof);
}

void TurnTableLoopPlayer::Describe(TypeBuilder<TurnTableLoopPlayer>& type) {
    type.Base<Component>()
        .Field("audioLoopInfo", &TurnTableLoopPlayer::audioLoopInfo)
        .Field("audioRewardInfo", &TurnTableLoopPlayer::audioRewardInfo)
        .Handler("StartLoop", &TurnTableLoopPlayer::StartLoop)
        .Handler("StopLoop", &TurnTableLoopPlayer::StopLoop);
}

void TurnTableLoopPlayer::WhenCreated() {
    // The loop and the reward sound together with different clips, pitches and volumes, so they
    // can't share a source.
    audioSource = Owner().Add<SoundSource>();
    rewardSource = Owner().Add<SoundSource>();
}

void TurnTableLoopPlayer::StartLoop() {
    startRoutine = StartRoutine(WindUp());
    rewardSource->SetClip(audioRewardInfo.Clip);
    rewardSource->SetPitch(SharedRandom().Between(audioRewardInfo.minPitch, audioRewardInfo.maxPitch));
    rewardSource->SetVolume(SharedRandom().Between(audioRewardInfo.minVolume, audioRewardInfo.maxVolume));
    rewardSource->Play();
}

void TurnTableLoopPlayer::StopLoop() {
    StartRoutine(WindDown());
}

Routine TurnTableLoopPlayer::Glide(float toVolume, float toPitch, float duration) {
    // Starting from the source's present values lets a wind-down that interrupts a wind-up carry
    // on from the level reached, without a jump.
    const float fromVolume = audioSource->Volume();
    const float fromPitch = audioSource->Pitch();
    const float speed = 1 / duration;
    // A duration of 0.5 seconds gives a speed of 2, so a frame of 0.02 seconds adds 0.04 to the
    // counter and the glide takes about 25 frames.
    for (float counter = 0; counter < 1; counter += Time::Delta() * speed) {
        audioSource->SetVolume(Lerp(fromVolume, toVolume, counter));
        audioSource->SetPitch(Lerp(fromPitch, toPitch, counter));
        co_await NextFrame();
    }
    // The loop's last pass still has a counter below 1, so the exact targets are set here.
    audioSource->SetVolume(toVolume);
    audioSource->SetPitch(toPitch);
}

Routine TurnTableLoopPlayer::WindUp() {
    const AudioLoopInfo& info = audioLoopInfo;
    // With no clips listed, the source keeps the clip it has.
    if (!info.clips.empty()) {
        audioSource->SetClip(info.clips[SharedRandom().Between(0, static_cast<int>(info.clips.size()))]);
    }
    audioSource->SetLoops(true);
    audioSource->Play();
    // Glide reads its starting point from the source, so the start volume and pitch must be set
    // before it is awaited. The default volume range of 0 to 0 makes the loop begin in silence.
    audioSource->SetVolume(SharedRandom().Between(info.minStartVolume, info.maxStartVolume));
    audioSource->SetPitch(SharedRandom().Between(info.minStartPitch, info.maxStartPitch));
    const float duration = SharedRandom().Between(info.minStartTime, info.maxStartTime);
    const float targetVolume = SharedRandom().Between(info.minTargetVolume, info.maxTargatVolume);
    const float targetPitch = SharedRandom().Between(info.minTargetPitch, info.maxTargetPitch);
    co_await Glide(targetVolume, targetPitch, duration);
    startRoutine = {};
}

Routine TurnTableLoopPlayer::WindDown() {
    // Both glides write to the same source each frame; a wind-up left running would pull volume
    // and pitch back towards its own targets.
    if (startRoutine.IsRunning()) {
        startRoutine.Stop();
    }
    startRoutine = {};
    if (!audioSource->IsPlaying()) {
        audioSource->Play();  // Playing already, it winds down from where it is, with no jump to the clip's start.
    }
    const float duration = SharedRandom().Between(audioLoopInfo.minStopTime, audioLoopInfo.maxStopTime);
    const float targetPitch = SharedRandom().Between(audioLoopInfo.minStopPitch, audioLoopInfo.maxStopPitch);
    // From a volume of 0.6 the loop is at 0.3 halfway through the duration. The source is stopped
    // only after this, or the fade would be cut off.
    co_await Glide(0, targetPitch, duration);
    audioSource->Stop();
}

}  // namespace zemlin
