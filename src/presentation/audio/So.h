#pragma once

#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "presentation/audio/AudioClipInfo.h"
#include "presentation/audio/Sound.h"

namespace zemlin {

/// Plays the game's short sound effects on a small pool of voices, at a volume and pitch drawn from each request's
/// ranges. Music and long loops are `AudioStateLoop`'s.
///
/// A request takes an idle voice that played the same clip last, else the first idle voice that never played, else the
/// last idle one; with every voice busy it cuts off the first one that did not begin in this frame. Nothing plays
/// while sound effects are switched off.
/// One instance, placed in the game scene; a second one removes itself. Main thread only.
class So : public Component {
public:
    static void Describe(TypeBuilder<So>& type);

    static inline Ref<So> Instance;

    /// The one every caller uses. None when the clip is missing or nothing can play.
    Shared<Sound> playSound(const AudioClipInfo& info, bool willLoop = false);
    Shared<Sound> playSound(const AudioClipInfo& info, float hardVolume, float hardPitch, bool willLoop = false);
    /// At that volume and pitch 1, where the sound is to come from.
    Shared<Sound> playSound(Ref<SoundClip> clip, Rolloff rolloff, float volume, Vec3 position);
    Shared<Sound> playSound(Ref<SoundClip> clip, Rolloff rolloff, float minVolume, float maxVolume, float minPitch,
                            float maxPitch, Vec3 position, bool willLoop);
    /// Plays it a frame from now.
    void beginPlaySound(AudioClipInfo info);

    void removeSound(const Sound& sound);
    void MuteAllSfx();
    /// Makes the background voice, which is kept outside the pool.
    void playBGMusic(Ref<SoundClip> clip, float volume, bool loop);

    const std::vector<Shared<Sound>>& Sounds() const { return _soundList; }

    int initialCapacity = 5;  ///< Voices. Few of them let a busy moment cut footsteps off mid-sound.
    int maxCapacity = 50;     ///< Kept for the scene files; the pool never grows.

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenPaused(bool paused) override;

    Shared<Sound> ChooseVoice(const std::string& clipName) const;
    Routine playSoundAsync(AudioClipInfo info);
    void OnSfxSettingChanged();

    std::vector<Shared<Sound>> _soundList;
    Shared<Sound> _bgSound;
    bool _audioWasPlaying = false;
    float _audioTime = 0;
};

}  // namespace zemlin
