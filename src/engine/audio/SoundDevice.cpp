#include "engine/audio/SoundDevice.h"

#include <algorithm>
#include <cmath>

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
/// Samples that a voice queues at once, about 93 ms at the usual rate. Smaller chunks cost more calls into OpenAL
/// each mix; larger ones hold more memory for each voice that sounds.
constexpr int CHUNK = 4096;
/// Samples queued beyond what a mix will play: OpenAL's resampler reads a little past its position, and would read
/// silence where the next chunk was still missing.
constexpr int HEADROOM = 256;

// Headphones would otherwise colour the sounds that have no direction. Nothing is sent to an effect, and the mixer
// sets aside room for every send on each of its voices, ready or not: 0.7 MB for the two that it would give.
// clang-format off
constexpr ALCint MEMORY_FORMAT[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, SoundDevice::MEMORY_RATE,
    ALC_HRTF_SOFT, ALC_FALSE,
    ALC_MAX_AUXILIARY_SENDS, 0,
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
        for (Voice& voice : _voices) {
            Release(voice);
            alDeleteSources(1, &voice.source);
        }
        alDeleteBuffers(static_cast<ALsizei>(_spareBuffers.size()), _spareBuffers.data());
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
    const std::scoped_lock hold(_lock);
    // The queues are this device's, whichever device the main thread has made current.
    ALCcontext* const before = alcGetThreadContext();
    alcSetThreadContext(static_cast<ALCcontext*>(_context));
    QueueAhead(samples);
    alcSetThreadContext(before);
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), stereo, samples);
    if (_level != 1) {
        std::transform(stereo, stereo + static_cast<std::ptrdiff_t>(samples) * STEREO, stereo,
                       [level = _level](float value) { return value * level; });
    }
    _limiter.Process({stereo, static_cast<std::size_t>(samples) * STEREO});
}

void SoundDevice::SetLevel(float level) {
    const std::scoped_lock hold(_lock);
    _level = level;
}

void SoundDevice::SetSuspended(bool suspended) {
    if (_speakers != 0) {
        SDL_PauseAudioDevice(_speakers, suspended ? 1 : 0);
    }
}

void SoundDevice::Start(InstanceId owner, const SoundClip& clip, int take, int sample, const VoiceSettings& settings) {
    // Opening a decoder reads the stream's headers: done before the speakers' thread is kept waiting.
    auto stream = clip.IsCompressed() ? std::make_unique<SoundStream>(clip.SharedCompressed()) : nullptr;
    const std::scoped_lock hold(_lock);
    if (Voice* previous = VoiceOf(owner)) {
        Release(*previous);
        previous->owner = 0;
    }
    Voice* voice = FreeVoice();
    if (!voice) {
        return;
    }
    voice->owner = owner;
    voice->clip = clip.Id();
    voice->pcm = stream ? clip.SharedCompressed() : clip.SharedPcm();
    voice->take = stream ? std::span<const std::uint8_t>() : clip.TakePcm(take);
    voice->stream = std::move(stream);
    voice->length = clip.SampleCount();
    voice->format = clip.Channels() == STEREO ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    voice->rate = clip.Rate();
    voice->sampleBytes = static_cast<int>(sizeof(std::int16_t)) * clip.Channels();
    alSourcei(voice->source, AL_DIRECT_CHANNELS_SOFT, clip.Channels() == STEREO);
    Apply(*voice, settings);
    QueueFrom(*voice, sample);
    alSourcePlay(voice->source);
}

void SoundDevice::Change(InstanceId owner, const VoiceSettings& settings) {
    const std::scoped_lock hold(_lock);
    if (Voice* voice = VoiceOf(owner)) {
        Apply(*voice, settings);
    }
}

void SoundDevice::Seek(InstanceId owner, int sample) {
    const std::scoped_lock hold(_lock);
    if (Voice* voice = VoiceOf(owner)) {
        Restart(*voice, sample);
    }
}

void SoundDevice::Pause(InstanceId owner) {
    const std::scoped_lock hold(_lock);
    if (const Voice* voice = VoiceOf(owner)) {
        alSourcePause(voice->source);
    }
}

void SoundDevice::Resume(InstanceId owner) {
    const std::scoped_lock hold(_lock);
    // A voice that ended just before its pause would start over.
    if (const Voice* voice = VoiceOf(owner); voice && StateOf(voice->source) == AL_PAUSED) {
        alSourcePlay(voice->source);
    }
}

void SoundDevice::Stop(InstanceId owner) {
    const std::scoped_lock hold(_lock);
    if (Voice* voice = VoiceOf(owner)) {
        Release(*voice);
        voice->owner = 0;
    }
}

void SoundDevice::Forget(const SoundClip& clip) {
    const std::scoped_lock hold(_lock);
    for (Voice& voice : _voices) {
        if (voice.clip == clip.Id()) {
            Release(voice);
            voice.owner = 0;
        }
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

void SoundDevice::Apply(Voice& voice, const VoiceSettings& settings) {
    alSourcef(voice.source, AL_GAIN, settings.volume);
    alSourcef(voice.source, AL_PITCH, settings.pitch);
    alSource3f(voice.source, AL_POSITION, settings.place.x, settings.place.y, -settings.place.z);  // It faces -z.
    alFilterf(_filter, AL_LOWPASS_GAINHF, GainAtReference(settings.lowPass));
    alSourcei(voice.source, AL_DIRECT_FILTER, settings.lowPass > 0 ? static_cast<ALint>(_filter) : AL_FILTER_NULL);
    // The queue loops by coming round to the take's start again, so OpenAL's own looping stays off.
    const bool endsLoop = voice.loops && !settings.loops;
    voice.loops = settings.loops;
    voice.pitch = settings.pitch;
    if (endsLoop) {
        Restart(voice, PlayedTo(voice));  // What is queued may run on into the take's start.
    }
}

void SoundDevice::Restart(Voice& voice, int sample) {
    // A voice that has stopped is queued afresh when it starts again.
    const ALint state = StateOf(voice.source);
    if (!voice.pcm || (state != AL_PLAYING && state != AL_PAUSED)) {
        return;
    }
    QueueFrom(voice, sample);
    alSourcePlay(voice.source);
    if (state == AL_PAUSED) {
        alSourcePause(voice.source);
    }
}

int SoundDevice::PlayedTo(const Voice& voice) const {
    ALint played = 0;
    alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &played);
    return voice.Length() > 0 ? (voice.first + played) % voice.Length() : 0;
}

void SoundDevice::QueueAhead(int samples) {
    for (Voice& voice : _voices) {
        if (!voice.pcm) {
            continue;
        }
        if (IsIdle(voice.source)) {
            Release(voice);  // It has played to its end.
            continue;
        }
        TakeBackPlayed(voice);
        const double played = std::ceil(samples * static_cast<double>(voice.pitch) * voice.rate / MEMORY_RATE);
        QueueUntil(voice, static_cast<int>(played) + HEADROOM);
    }
}

void SoundDevice::QueueFrom(Voice& voice, int sample) {
    EmptyQueue(voice);
    voice.next = std::clamp(sample, 0, voice.Length());
    voice.first = voice.next;
    QueueChunk(voice);
}

void SoundDevice::QueueUntil(Voice& voice, int ahead) {
    ALint played = 0;
    alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &played);
    int waiting = -played;
    for (const Chunk& chunk : voice.chunks) {
        waiting += chunk.samples;
    }
    while (waiting < ahead) {
        const int queued = QueueChunk(voice);
        if (queued == 0) {
            return;
        }
        waiting += queued;
    }
}

int SoundDevice::QueueChunk(Voice& voice) {
    const int length = voice.Length();
    if (voice.next == length && voice.loops) {
        voice.next = 0;
    }
    const int left = length - voice.next;
    if (left == 0) {
        return 0;
    }
    const unsigned buffer = SpareBuffer();
    if (buffer == 0) {
        return 0;
    }
    const auto bytes = [&](int from, int count) { return SamplesOf(voice, from, count); };
    std::span<const std::uint8_t> values = bytes(voice.next, std::min(left, CHUNK));
    voice.next += static_cast<int>(values.size()) / voice.sampleBytes;
    if (voice.loops && left < CHUNK) {
        // A short loop comes round several times in one chunk, rather than in many small ones.
        _chunk.assign(values.begin(), values.end());
        while (static_cast<int>(_chunk.size()) < CHUNK * voice.sampleBytes) {
            voice.next %= length;
            const int count =
                std::min(length - voice.next, CHUNK - static_cast<int>(_chunk.size()) / voice.sampleBytes);
            const std::span<const std::uint8_t> more = bytes(voice.next, count);
            _chunk.insert(_chunk.end(), more.begin(), more.end());
            voice.next += count;
        }
        values = _chunk;
    }
    alBufferData(buffer, voice.format, values.data(), static_cast<ALsizei>(values.size()), voice.rate);
    alSourceQueueBuffers(voice.source, 1, &buffer);
    const int samples = static_cast<int>(values.size()) / voice.sampleBytes;
    voice.chunks.push_back({buffer, samples});
    return samples;
}

std::span<const std::uint8_t> SoundDevice::SamplesOf(Voice& voice, int from, int count) {
    if (!voice.stream) {
        return voice.take.subspan(static_cast<std::size_t>(from) * voice.sampleBytes,
                                  static_cast<std::size_t>(count) * voice.sampleBytes);
    }
    SoundStream& stream = *voice.stream;
    stream.Seek(from);  // Only a loop's end and a new position move it: else it reads on from where it stopped.
    _decoded.resize(static_cast<std::size_t>(count) * stream.Channels());
    const int decoded = stream.Read(_decoded);
    // What a damaged stream doesn't give is silence, so that the voice keeps its time.
    std::fill(_decoded.begin() + static_cast<std::ptrdiff_t>(decoded) * stream.Channels(), _decoded.end(), 0);
    return {reinterpret_cast<const std::uint8_t*>(_decoded.data()), _decoded.size() * sizeof(std::int16_t)};
}

void SoundDevice::TakeBackPlayed(Voice& voice) {
    ALint played = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
    played = std::min(played, static_cast<ALint>(voice.chunks.size()));
    for (ALint index = 0; index < played; ++index) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice.source, 1, &buffer);
        _spareBuffers.push_back(buffer);
        voice.first = (voice.first + voice.chunks[index].samples) % voice.Length();
    }
    voice.chunks.erase(voice.chunks.begin(), voice.chunks.begin() + played);
}

void SoundDevice::EmptyQueue(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, AL_NONE);
    for (const Chunk& chunk : voice.chunks) {
        _spareBuffers.push_back(chunk.buffer);
    }
    voice.chunks.clear();
}

void SoundDevice::Release(Voice& voice) {
    EmptyQueue(voice);
    voice.clip = 0;
    voice.pcm = nullptr;
    voice.take = {};
    voice.stream = nullptr;
    voice.length = 0;
}

unsigned SoundDevice::SpareBuffer() {
    if (!_spareBuffers.empty()) {
        const ALuint buffer = _spareBuffers.back();
        _spareBuffers.pop_back();
        return buffer;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    return buffer;
}

}  // namespace engine
