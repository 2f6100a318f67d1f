#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/reflect/Enum.h"
#include "foundation/singletons/SingletonComponent.h"

namespace zemlin {

class Theme;

ENGINE_ENUM(AudioState, Menu, Ingame, Jetpack, JetpackStop, Magnet, MagnetStop);

/// The game's music, the jetpack's and the coin magnet's loops, and the celebration jingles, which duck the music and
/// bring it back.
///
/// The music keeps playing from the menu into the runs: the first menu hears it as a run does, and later menus hear it
/// quieter and muffled. Every run after the first starts it from its beginning. The loops pause with the game and go
/// on only inside a run. A duck is never cancelled; two at once both write the volume until each ends. Main thread
/// only.
class AudioStateLoop : public SingletonComponent<AudioStateLoop> {
public:
    static void Describe(TypeBuilder<AudioStateLoop>& type);

    void ChangeLoop(AudioState state);

    void PlayCelebrationOpenSound();
    void PlayRewardMysterySound();
    void PlayCelebrationTapSound();
    void PlayUnlockSound();
    void PlayReviveSound();
    void ForceStopMusic();

    static void PlayLoop(SoundSource& source, float minPitch = 0.8f, float maxPitch = 1.1f);
    static void StopLoop(SoundSource& source);
    void UpdateMusicPlayer();
    void SetGameSoundVolume();
    Routine MusicFader(float fadeUpTime, float pauseTime);
    Routine ResumeSoundAfterFrames(int frames);

    Ref<SoundSource> musicPlayer;
    float musicVolume = 0;
    bool isOtherAudioPlaying = false;
    float menuMusicVolume = 0.3f;  ///< Also where every duck comes back to.
    float ingameMusicVolume = 0.3f;

    Ref<SoundClip> jetpackLoop;
    float jetpackVolume = 0.4f;
    float jetpackMinPitch = 0.8f;
    float jetpackMaxPitch = 1.1f;
    Ref<SoundClip> magnetLoop;
    float magnetVolume = 0.4f;
    float magnetMinPitch = 0.8f;
    float magnetMaxPitch = 1.1f;

    Ref<SoundClip> mysteryBoxOpenSound;
    float mysteryVolume = 1;
    Ref<SoundClip> mysteryRewardShowSound;
    float mysteryRewardVolume = 1;
    Ref<SoundClip> celebrationTapSound;
    float celebrationTapVolume = 1;
    Ref<SoundClip> unlockSound;
    float unlockSoundVolume = 1;
    Ref<SoundClip> reviveSound;
    float reviveVolume = 1;

    float revivePauseTime = 1;  ///< Seconds of silence after the revive jingle.
    float reviveFadeUpTime = 2;
    float fadeDownTime = 0.5f;  ///< Seconds. Near 0 the music stops with a click.
    float pauseTime = 3;
    float fadeUpTime = 4;

    Ref<SoundSource> jetpackSource;
    Ref<SoundSource> magnetSource;
    Ref<SoundSource> mysterySource;
    Ref<SoundSource> mysteryRewardSource;
    Ref<SoundSource> celebrationTapSource;
    Ref<SoundSource> reviveSource;
    Ref<SoundSource> unlockSource;

    bool hasPlayedIntro = false;

private:
    void SubclassInitialize() override;
    void WhenStarted() override;
    void WhenPaused(bool paused) override;

    Ref<SoundSource> AddSource(Ref<SoundClip> clip, float volume, bool loops);
    void PlayJingle(const Ref<SoundSource>& source, float fadeUp, float hold);
    void OnPauseChange(bool paused);
    void OnMusicSettingsChanged();
    void OnSfxSettingChanged();
    void OnThemeChanged(Ref<zemlin::Theme> theme);
    static Ref<SoundClip> ThemeMusic();

    bool _resumeJetpackOnUnpause = false;
    bool _resumeCoinMagnetOnUnpause = false;
};

}  // namespace zemlin
