#include "engine/audio/SoundDevice.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/SoundClip.h"
#include "engine/platform/Console.h"

namespace engine {

namespace {

constexpr int STEREO = 2;
constexpr float FILTER_REFERENCE = 5000;  ///< Hertz.

// clang-format off
constexpr ALCint MEMORY_FORMAT[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, SoundDevice::MEMORY_RATE,
    ALC_HRTF_SOFT, ALC_FALSE,
    0,
};
// clang-format on

/// Headphones would otherwise colour the sounds that have no direction.
constexpr ALCint SPEAKER_FORMAT[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};

constinit SoundDevice* current = nullptr;

ALint StateOf(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

bool IsIdle(ALuint source) {
    const ALint state = StateOf(source);
    return state != AL_PLAYING && state != AL_PAUSED;
}

/// OpenAL's low-pass is given by what it lets through at 5 kHz, and falls by 12 dB an octave on the way there.
float GainAtReference(float cutoff) {
    const float share = std::min(cutoff / FILTER_REFERENCE, 1.0f);
    return share * share;
}

}  // namespace

SoundDevice::SoundDevice(SoundOutput output) {
    if (!Open(output)) {
        Console::Warning("There is no sound device, so nothing will be heard.");
        return;
    }
    alDistanceModel(AL_NONE);
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    current = this;
}

SoundDevice::~SoundDevice() {
    if (current == this) {
        current = nullptr;
        for (const Voice& voice : _voices) {
            alDeleteSources(1, &voice.source);
        }
        for (const auto& [clip, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alDeleteFilters(1, &_filter);
        alcMakeContextCurrent(nullptr);
    }
    if (_context) {
        alcDestroyContext(static_cast<ALCcontext*>(_context));
    }
    if (_device) {
        alcCloseDevice(static_cast<ALCdevice*>(_device));
    }
}

SoundDevice* SoundDevice::Current() {
    return current;
}

std::vector<float> SoundDevice::Render(int samples) {
    std::vector<float> values(static_cast<std::size_t>(samples) * STEREO);
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), values.data(), samples);
    return values;
}

void SoundDevice::SetSuspended(bool suspended) {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(static_cast<ALCdevice*>(_device));
}

void SoundDevice::Start(InstanceId owner, const SoundClip& clip, int sample, const VoiceSettings& settings) {
    Stop(owner);
    Voice* voice = FreeVoice();
    if (!voice) {
        return;
    }
    voice->owner = owner;
    voice->clip = clip.Id();
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(voice->source, AL_DIRECT_CHANNELS_SOFT, clip.Channels() == STEREO);
    Change(owner, settings);
    Seek(owner, sample);
    alSourcePlay(voice->source);
}

void SoundDevice::Change(InstanceId owner, const VoiceSettings& settings) {
    const Voice* voice = VoiceOf(owner);
    if (!voice) {
        return;
    }
    alSourcef(voice->source, AL_GAIN, settings.volume);
    alSourcef(voice->source, AL_PITCH, settings.pitch);
    alSourcei(voice->source, AL_LOOPING, settings.loops);
    alSource3f(voice->source, AL_POSITION, settings.place.x, settings.place.y, -settings.place.z);  // It faces -z.
    alFilterf(_filter, AL_LOWPASS_GAINHF, GainAtReference(settings.lowPass));
    alSourcei(voice->source, AL_DIRECT_FILTER, settings.lowPass > 0 ? static_cast<ALint>(_filter) : AL_FILTER_NULL);
}

void SoundDevice::Seek(InstanceId owner, int sample) {
    if (const Voice* voice = VoiceOf(owner)) {
        alSourcei(voice->source, AL_SAMPLE_OFFSET, sample);
    }
}

void SoundDevice::Pause(InstanceId owner) {
    if (const Voice* voice = VoiceOf(owner)) {
        alSourcePause(voice->source);
    }
}

void SoundDevice::Resume(InstanceId owner) {
    // A voice that ended just before its pause would start over.
    if (const Voice* voice = VoiceOf(owner); voice && StateOf(voice->source) == AL_PAUSED) {
        alSourcePlay(voice->source);
    }
}

void SoundDevice::Stop(InstanceId owner) {
    if (Voice* voice = VoiceOf(owner)) {
        alSourceStop(voice->source);
        voice->owner = 0;
    }
}

void SoundDevice::Forget(const SoundClip& clip) {
    for (Voice& voice : _voices) {
        if (voice.clip == clip.Id()) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, AL_NONE);
            voice = {voice.source};
        }
    }
    if (const auto entry = _buffers.extract(clip.Id())) {
        alDeleteBuffers(1, &entry.mapped());
    }
}

bool SoundDevice::Open(SoundOutput output) {
    const bool toMemory = output == SoundOutput::Memory;
    ALCdevice* device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, toMemory ? MEMORY_FORMAT : SPEAKER_FORMAT) : nullptr;
    _device = device;
    _context = context;
    return context && alcMakeContextCurrent(context);
}

SoundDevice::Voice* SoundDevice::VoiceOf(InstanceId owner) {
    const auto found = std::ranges::find(_voices, owner, &Voice::owner);
    return found == _voices.end() ? nullptr : &*found;
}

SoundDevice::Voice* SoundDevice::FreeVoice() {
    if (const auto idle = std::ranges::find_if(_voices, &IsIdle, &Voice::source); idle != _voices.end()) {
        return &*idle;
    }
    ALuint source = 0;
    alGenSources(1, &source);
    return source != 0 ? &_voices.emplace_back(Voice{source}) : nullptr;
}

unsigned SoundDevice::BufferOf(const SoundClip& clip) {
    ALuint& buffer = _buffers[clip.Id()];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.Channels() == STEREO ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.Pcm().data(),
                     static_cast<ALsizei>(clip.Pcm().size()), clip.Rate());
    }
    return buffer;
}

}  // namespace engine
