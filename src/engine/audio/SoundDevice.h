#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/SoundStream.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Bytes.h"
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
/// take their samples on SDL's audio thread.
///
/// A voice plays from its clip's own samples, which it shares: OpenAL never holds a whole clip, only the next few
/// thousand samples of each voice, queued just before each mix. A compressed clip is decoded then, by a stream of the
/// voice's own, so the theme's music is held only compressed, and once. A second device plays the same clips without
/// copies of its own. The lock keeps the orders from the main thread apart from that queueing (and decoding) on the
/// speakers' thread.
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

    /// Raises or lowers the whole mix, before the limiter keeps it under its ceiling: 1 leaves it as the voices sum.
    void SetLevel(float level);
    float Level() const { return _level; }

    /// The lowest gain that the limiter has applied to a memory output, 1 while the mix has kept under its ceiling.
    float DeepestLimit() const { return _limiter.DeepestGain(); }

    // For `SoundSource`. An owner has at most one voice; orders for one that has none do nothing.
    void Start(InstanceId owner, const SoundClip& clip, int take, int sample, const VoiceSettings& settings);
    void Change(InstanceId owner, const VoiceSettings& settings);
    void Seek(InstanceId owner, int sample);
    void Pause(InstanceId owner);
    void Resume(InstanceId owner);
    void Stop(InstanceId owner);

    /// Silences a clip that is going away, and lets go of its samples.
    void Forget(const SoundClip& clip);

private:
    struct Chunk {
        unsigned buffer = 0;
        int samples = 0;
    };

    struct Voice {
        unsigned source = 0;
        InstanceId owner = 0;
        InstanceId clip = 0;
        std::shared_ptr<const Bytes> pcm;  ///< Held while the voice may still read `take` (or `stream`) from it.
        std::span<const std::uint8_t> take;
        std::unique_ptr<SoundStream> stream;  ///< In place of `take`, for a compressed clip.
        int length = 0;                       ///< Samples of the take.
        int format = 0;
        int rate = 0;
        int sampleBytes = 0;  ///< Of one sample, every channel.
        int first = 0;        ///< The sample of the take that the queue starts at.
        int next = 0;         ///< The sample of the take that is queued next; the take's length once it is all queued.
        std::vector<Chunk>
            chunks;  ///< The source's queue, oldest first, played ones included until they are taken back.
        bool loops = false;
        float pitch = 1;

        int Length() const { return length; }
    };

    bool Open(SoundOutput output);
    bool OpenSpeakers();
    /// The next samples, mixed and limited.
    void Mix(float* stereo, int samples);
    Voice* VoiceOf(InstanceId owner);
    /// Null if the device has no more.
    Voice* FreeVoice();

    void Apply(Voice& voice, const VoiceSettings& settings);

    /// Queues each sounding voice far enough ahead for the next mix of that many samples.
    void QueueAhead(int samples);
    /// Plays a sounding voice on from that sample of its take, paused if it was.
    void Restart(Voice& voice, int sample);
    /// The sample of the take that the voice has reached.
    int PlayedTo(const Voice& voice) const;
    /// Stops the voice and queues its take again from that sample.
    void QueueFrom(Voice& voice, int sample);
    /// Until that many samples wait to be played.
    void QueueUntil(Voice& voice, int ahead);
    /// The number of samples queued: none once a take that doesn't loop has all been queued.
    int QueueChunk(Voice& voice);
    /// That many samples of the take from that one on: the clip's own, or freshly decoded into `_decoded`.
    std::span<const std::uint8_t> SamplesOf(Voice& voice, int from, int count);
    /// Takes back what the voice has played, for other voices to use.
    void TakeBackPlayed(Voice& voice);
    /// Stops the voice and takes back its whole queue.
    void EmptyQueue(Voice& voice);
    /// Stops the voice and lets go of its clip; it stays its owner's.
    void Release(Voice& voice);
    /// Zero if OpenAL has no more.
    unsigned SpareBuffer();

    void* _device = nullptr;
    void* _context = nullptr;
    std::uint32_t _speakers = 0;  ///< SDL's audio device, for `SoundOutput::Speakers`.
    Limiter _limiter{MEMORY_RATE};
    float _level = 1;      ///< Read under the lock, on the speakers' thread.
    unsigned _filter = 0;  ///< One serves all, since a voice takes a copy.
    std::mutex _lock;      ///< Held by every order and each mix. The speakers' mix takes it inside SDL's own lock, so
                           ///< no call to SDL is made while it is held.
    std::vector<Voice> _voices;
    std::vector<unsigned> _spareBuffers;  ///< OpenAL's, for chunks; a voice takes them back once they are played.
    std::vector<std::uint8_t> _chunk;     ///< Where a chunk that runs round a loop's end is put together.
    std::vector<std::int16_t> _decoded;   ///< What a compressed voice has just decoded.
};

}  // namespace engine
