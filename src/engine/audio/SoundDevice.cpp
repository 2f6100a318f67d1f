#include "engine/audio/SoundDevice.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include "engine/audio/SoundClip.h"
#include "engine/platform/Console.h"

namespace engine {

namespace {

constexpr int STEREO = 2;
constexpr int SPEAKER_BLOCK =
    1024;  ///< Samples that SDL asks for at once: about 23 ms, the delay before a sound is heard.
constexpr float FILTER_REFERENCE = 5000;  ///< Hertz.

// Headphones would otherwise colour the sounds that have no direction.
// clang-format off
constexpr ALCint MEMORY_FORMAT[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, SoundDevice::MEMORY_RATE,
    ALC_HRTF_SOFT, ALC_FALSE,
    0,
};
// clang-format on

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
    if (_speakers != 0) {
        SDL_CloseAudioDevice(_speakers);  // No more calls from its thread after this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (current == this) {
        current = nullptr;
        for (const Voice& voice : _voices) {
            alDeleteSources(1, &voice.source);
        }
        for (const auto& [clip, buffers] : _buffers) {
            alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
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
    Mix(values.data(), samples);
    return values;
}

void SoundDevice::Mix(float* stereo, int samples) {
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), stereo, samples);
    _limiter.Process({stereo, static_cast<std::size_t>(samples) * STEREO});
}

void SoundDevice::SetSuspended(bool suspended) {
    if (_speakers != 0) {
        SDL_PauseAudioDevice(_speakers, suspended ? 1 : 0);
    }
}

void SoundDevice::Start(InstanceId owner, const SoundClip& clip, int take, int sample, const VoiceSettings& settings) {
    Stop(owner);
    Voice* voice = FreeVoice();
    if (!voice) {
        return;
    }
    voice->owner = owner;
    voice->clip = clip.Id();
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip, take)));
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
        alDeleteBuffers(static_cast<ALsizei>(entry.mapped().size()), entry.mapped().data());
    }
}

bool SoundDevice::Open(SoundOutput output) {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, MEMORY_FORMAT) : nullptr;
    _device = device;
    _context = context;
    if (!context || !alcMakeContextCurrent(context)) {
        return false;
    }
    return output == SoundOutput::Memory || OpenSpeakers();
}

bool SoundDevice::OpenSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec wanted = {};
    wanted.freq = MEMORY_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = STEREO;
    wanted.samples = SPEAKER_BLOCK;
    wanted.userdata = this;
    wanted.callback = [](void* self, Uint8* bytes, int length) {
        static_cast<SoundDevice*>(self)->Mix(reinterpret_cast<float*>(bytes),
                                             length / static_cast<int>(sizeof(float) * STEREO));
    };
    SDL_AudioSpec given = {};
    _speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, 0);  // SDL converts for the hardware.
    if (_speakers == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(_speakers, 0);
    return true;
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

unsigned SoundDevice::BufferOf(const SoundClip& clip, int take) {
    std::vector<ALuint>& buffers = _buffers[clip.Id()];
    if (buffers.empty()) {
        buffers.resize(clip.Takes());
        alGenBuffers(clip.Takes(), buffers.data());
        for (int index = 0; index < clip.Takes(); ++index) {
            const std::span<const std::uint8_t> values = clip.TakePcm(index);
            alBufferData(buffers[index], clip.Channels() == STEREO ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                         values.data(), static_cast<ALsizei>(values.size()), clip.Rate());
        }
    }
    return buffers[std::clamp<std::size_t>(take, 0, buffers.size() - 1)];
}

}  // namespace engine
