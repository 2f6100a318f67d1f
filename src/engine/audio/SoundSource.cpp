/*
 * Runs a clock for each source and passes its orders on to the sound device, which may be absent.
 * Play puts the source on a shared list, and AdvanceAll walks that list, moving the playing
 * sources on and dropping those that have ended. UpdateVoice sends the whole settings again unless
 * the source is stopped. The device's own position is never read back.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundListener.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/FirstUse.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

/// The sources that are playing or paused.
constinit FirstUse<std::vector<SoundSource*>> busy;

/// Also makes 0 of what is not a number, such as a fade over no time.
float Within(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

void TellDevice(void (SoundDevice::*order)(InstanceId), const SoundSource& source) {
    if (SoundDevice* device = SoundDevice::Current()) {
        (device->*order)(source.Id());
    }
}

}  // namespace

ENGINE_REGISTER(SoundSource);

void SoundSource::Describe(TypeBuilder<SoundSource>& type) {
    type.Base<Component>()
        .Field("clip", &SoundSource::_clip)
        .Property("volume", &SoundSource::Volume, &SoundSource::SetVolume)
        .Property("pitch", &SoundSource::Pitch, &SoundSource::SetPitch)
        .Field("loops", &SoundSource::_loops)
        .Field("lowPass", &SoundSource::_lowPass)
        .Field("bypassesLowPass", &SoundSource::_bypassesLowPass)
        .Field("spatial", &SoundSource::_spatial)
        .Field("rolloff", &SoundSource::_rolloff)
        .Field("nearDistance", &SoundSource::_nearDistance)
        .Field("farDistance", &SoundSource::_farDistance);
}

void SoundSource::SetClip(Ref<SoundClip> clip) {
    if (clip != _clip) {
        Stop();
        _clip = clip;
    }
}

void SoundSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    if (_phase == Phase::Paused) {
        return Resume();
    }
    if (_phase == Phase::Playing) {
        // Stop rewinds and takes the source off the busy list, so that the push below can't list
        // it twice and have it advance twice a frame. A stopped source skips this, and so starts
        // from the place that SetSample gave it.
        Stop();
    }
    _phase = Phase::Playing;
    _take = _clip->NextTake();
    busy->push_back(this);
    StartVoice();
}

void SoundSource::Stop() {
    _phase = Phase::Stopped;
    _sample = 0;
    std::erase(*busy, this);
    TellDevice(&SoundDevice::Stop, *this);
}

void SoundSource::Pause() {
    if (_phase == Phase::Playing) {
        _phase = Phase::Paused;
        TellDevice(&SoundDevice::Pause, *this);
    }
}

void SoundSource::Resume() {
    if (_phase == Phase::Paused) {
        _phase = Phase::Playing;
        TellDevice(&SoundDevice::Resume, *this);
    }
}

float SoundSource::Seconds() const {
    return _clip ? static_cast<float>(_sample / _clip->Rate()) : 0;
}

void SoundSource::SetSeconds(float seconds) {
    if (_clip) {
        SetSample(RoundToInt(Within(seconds, _clip->Length()) * _clip->Rate()));
    }
}

void SoundSource::SetSample(int sample) {
    if (!_clip) {
        return;
    }
    // The last sample is the furthest place: of 100 samples, 250 gives 99. The max is applied last
    // so that an empty clip, whose bound is -1, gives 0.
    _sample = std::max(0, std::min(sample, _clip->SampleCount() - 1));
    if (SoundDevice* device = SoundDevice::Current()) {
        device->Seek(Id(), Sample());
    }
}

void SoundSource::SetVolume(float volume) {
    _volume = Within(volume, 1);
    UpdateVoice();
}

void SoundSource::SetPitch(float pitch) {
    _pitch = Within(pitch, HIGHEST_PITCH);
    UpdateVoice();
}

void SoundSource::SetLoops(bool loops) {
    _loops = loops;
    UpdateVoice();
}

void SoundSource::SetLowPass(float cutoff) {
    _lowPass = cutoff;
    UpdateVoice();
}

void SoundSource::SetBypassesLowPass(bool bypasses) {
    _bypassesLowPass = bypasses;
    UpdateVoice();
}

void SoundSource::SetSpatial(bool spatial) {
    _spatial = spatial;
    UpdateVoice();
}

void SoundSource::SetRolloff(Rolloff rolloff) {
    _rolloff = rolloff;
    UpdateVoice();
}

void SoundSource::AdvanceAll(double seconds) {
    std::erase_if(*busy, [seconds](SoundSource* source) { return source->IsPlaying() && !source->Advance(seconds); });
}

bool SoundSource::Advance(double seconds) {
    if (const int length = _clip ? _clip->SampleCount() : 0; length > 0) {
        // At 44100 samples a second, half a second at pitch 2 adds 44100. The fraction is kept, so
        // that short frames lose no time to rounding.
        _sample += seconds * _pitch * _clip->Rate();
        if (_loops || _sample < length) {
            // A step past the end keeps its overshoot: in a loop of 1000 samples, 2300 becomes
            // 300.
            _sample = std::fmod(_sample, length);
            // The source or the listener may have moved since the last frame.
            if (_spatial) {
                UpdateVoice();
            }
            return true;
        }
    }
    // The device is not told: it runs a little behind, and would lose the end of the sound.
    _phase = Phase::Stopped;
    _sample = 0;
    // Stop isn't called here, since it would erase from the list that AdvanceAll is walking; the
    // false answer has the source erased instead.
    return false;
}

void SoundSource::StartVoice() const {
    if (SoundDevice* device = SoundDevice::Current()) {
        device->Start(Id(), *_clip, _take, Sample(), Voice());
    }
}

void SoundSource::UpdateVoice() const {
    if (SoundDevice* device = SoundDevice::Current(); device && _phase != Phase::Stopped) {
        device->Change(Id(), Voice());
    }
}

VoiceSettings SoundSource::Voice() const {
    const Vec3 place = _spatial ? SoundListener::Relative(Position()) : Vec3();
    return {.volume = _volume * ShareHeardAt(glm::length(place)),
            .pitch = _pitch,
            .loops = _loops,
            .lowPass = _bypassesLowPass ? 0 : _lowPass,
            .place = place};
}

// With the default distances of 20 and 500, the logarithmic share at 40 is 20 / 40 = 0.5, and from
// 500 on it stays 0.04. There a far distance below the near one counts as the near one, which
// keeps the share from rising above 1.
float SoundSource::ShareHeardAt(float distance) const {
    if (distance <= _nearDistance) {
        return 1;
    }
    if (_rolloff == Rolloff::Linear) {
        return InverseLerp(_farDistance, _nearDistance, distance);
    }
    // Beyond the far distance it fades no further, so that a distant source stays as loud as it is there.
    return _nearDistance / std::min(distance, std::max(_farDistance, _nearDistance));
}

}  // namespace engine
