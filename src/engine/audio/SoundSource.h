#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

struct VoiceSettings;

/// How a spatial source fades beyond its near distance: by half as the distance doubles, as far as the far distance
/// and no further; or evenly to silence at the far distance.
ENGINE_ENUM(Rolloff, Logarithmic, Linear);

/// Plays one clip at a time, when told to, and stops when it is disabled.
///
/// It keeps its own time, frame by frame and whatever the time scale, and only tells the `SoundDevice` what to do. So
/// it answers the same on stepped clocks, and with no device at all.
class SoundSource : public Component {
public:
    static constexpr float HIGHEST_PITCH = 3;

    static void Describe(TypeBuilder<SoundSource>& type);

    Ref<SoundClip> Clip() const { return _clip; }
    /// Another clip than it has stops it.
    void SetClip(Ref<SoundClip> clip);

    /// From the start if it is playing already, else from its position. Does nothing while disabled or without a clip.
    void Play();
    /// Also rewinds.
    void Stop();
    void Pause();
    /// Only if it is paused.
    void Resume();
    bool IsPlaying() const { return _phase == Phase::Playing; }

    /// The position in the clip. Setting it clamps.
    float Seconds() const;
    void SetSeconds(float seconds);
    int Sample() const { return static_cast<int>(_sample); }
    void SetSample(int sample);

    /// Clamped to 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// The speed of playback. At 0 it stands still, and counts as playing.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _loops; }
    void SetLoops(bool loops);

    /// Muffles what lies above that many hertz, from 200 up to 5000. 0 is no filter.
    void SetLowPass(float cutoff);
    bool BypassesLowPass() const { return _bypassesLowPass; }
    void SetBypassesLowPass(bool bypasses);

    /// Whether it is heard from where it stands (see `SoundListener`). Only mono clips have a direction.
    void SetSpatial(bool spatial);
    /// Full volume within `nearDistance`; from `farDistance` on, silent when the rolloff is linear, else as at that
    /// distance.
    void SetDistances(float nearDistance, float farDistance) {
        _nearDistance = nearDistance;
        _farDistance = farDistance;
    }
    Rolloff GetRolloff() const { return _rolloff; }
    void SetRolloff(Rolloff rolloff);

    /// For the frame: moves every playing source on by that much real time.
    static void AdvanceAll(double seconds);

private:
    enum class Phase { Stopped, Playing, Paused };

    void WhenDisabled() override { Stop(); }

    /// False once it has reached its end.
    bool Advance(double seconds);
    void StartVoice() const;
    void UpdateVoice() const;
    VoiceSettings Voice() const;
    float ShareHeardAt(float distance) const;

    Ref<SoundClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loops = false;
    float _lowPass = 0;
    bool _bypassesLowPass = false;
    bool _spatial = false;
    Rolloff _rolloff = Rolloff::Logarithmic;
    float _nearDistance = 20;  ///< Within it the volume is full.
    float _farDistance = 500;

    Phase _phase = Phase::Stopped;
    double _sample = 0;
    int _take = 0;  ///< Of the clip, chosen as it starts.
};

}  // namespace engine
