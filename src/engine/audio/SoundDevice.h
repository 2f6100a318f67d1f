#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Object.h"

namespace engine {

class SoundClip;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loops = false;
    float lowPass = 0;  ///< Hertz; 0 for none.
    Vec3 place;         ///< Relative to the listener. Only its direction counts, and zero has none.
};

enum class SoundOutput { Speakers, Memory };

/// While it exists, the sources that start are heard, through OpenAL. One at a time, on the main thread.
///
/// Both outputs mix into memory and through one `Limiter`, so that a test hears what the speakers play. The speakers
/// take their samples on SDL's audio thread; OpenAL keeps that safe against the orders from the main thread.
class SoundDevice {
public:
    static constexpr int MEMORY_RATE = 44100;

    /// An output that can't be opened is a warning, and silence.
    explicit SoundDevice(SoundOutput output);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Null while nothing can be heard.
    static SoundDevice* Current();

    /// For `SoundOutput::Memory`, which only moves on when it is asked: the next samples, left and right alternating.
    std::vector<float> Render(int samples);

    /// Holds everything where it is, while the program is paused.
    void SetSuspended(bool suspended);

    /// The lowest gain that the limiter has applied to a memory output, 1 while the mix has kept under its ceiling.
    float DeepestLimit() const { return _limiter.DeepestGain(); }

    // For `SoundSource`. An owner has at most one voice; orders for one that has none do nothing.
    void Start(InstanceId owner, const SoundClip& clip, int take, int sample, const VoiceSettings& settings);
    void Change(InstanceId owner, const VoiceSettings& settings);
    void Seek(InstanceId owner, int sample);
    void Pause(InstanceId owner);
    void Resume(InstanceId owner);
    void Stop(InstanceId owner);

    /// Silences a clip that is going away, and frees the device's copy.
    void Forget(const SoundClip& clip);

private:
    struct Voice {
        unsigned source = 0;
        InstanceId owner = 0;
        InstanceId clip = 0;
    };

    bool Open(SoundOutput output);
    bool OpenSpeakers();
    /// The next samples, mixed and limited.
    void Mix(float* stereo, int samples);
    Voice* VoiceOf(InstanceId owner);
    /// Null if the device has no more.
    Voice* FreeVoice();
    unsigned BufferOf(const SoundClip& clip, int take);

    void* _device = nullptr;
    void* _context = nullptr;
    std::uint32_t _speakers = 0;  ///< SDL's audio device, for `SoundOutput::Speakers`.
    Limiter _limiter{MEMORY_RATE};
    unsigned _filter = 0;  ///< One serves all, since a voice takes a copy.
    std::vector<Voice> _voices;
    std::unordered_map<InstanceId, std::vector<unsigned>> _buffers;  ///< A clip's takes.
};

}  // namespace engine
