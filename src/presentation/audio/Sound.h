#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Object.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"

namespace zemlin {

class So;

/// One pooled voice of `So`: a child object of the player's with one sound source. A voice keeps the clip that it
/// played last, so that playing that clip again needs no new assignment.
class Sound : public Object {
public:
    static constexpr const char* NEVER_PLAYED = "empty";

    /// Makes the voice's object below the player's, with its source.
    explicit Sound(So& manager);

    bool IsAvailable() const { return _isAvailable; }
    /// Whether its sound began in this frame, and so has not been heard yet.
    bool BeganThisFrame() const;
    const std::string& name() const { return _name; }
    void SetLoop(bool loops);
    Ref<SoundSource> audioSource() const { return _audioSource; }
    Ref<SceneObject> sceneObject() const { return _sceneObject; }

    bool destroyAfterPlay = false;  ///< After a one-shot, leaves the pool and takes its object with it.

    /// Takes the clip on, then plays it as `play` does.
    Routine playAudioClip(Ref<SoundClip> clip, Rolloff rolloff, float minVolume, float maxVolume, float minPitch,
                          float maxPitch, Vec3 position, bool willLoop);
    /// Plays the clip that the voice has. A one-shot keeps the voice busy until a tenth of a second after the clip's
    /// length of scaled time; a loop keeps it busy until it is stopped.
    Routine play(Rolloff rolloff, float minVolume, float maxVolume, float minPitch, float maxPitch, Vec3 position,
                 bool willLoop);

    /// Silences the voice; it stays busy until its routine ends.
    void Pause();
    void Rewind();
    /// Silences the voice and takes it out of the pool for good.
    void Stop();
    void destroySelf();
    Routine fadeOutAndStop(float duration);

    /// The routine that plays the voice's current sound. A voice that is taken over mid-sound drops the old one, so
    /// that its timer can't cut the new sound short.
    void SetPlayback(RoutineHandle playback);
    void CancelPlayback();

private:
    Ref<So> _manager;
    Ref<SceneObject> _sceneObject;
    Ref<SoundSource> _audioSource;
    RoutineHandle _playback;
    bool _isAvailable = true;
    std::int64_t _beganInFrame = -1;
    std::string _name = NEVER_PLAYED;
};

}  // namespace zemlin
