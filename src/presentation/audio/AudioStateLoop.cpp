/*
 * Drives one music player and seven sources of its own, two looping and five for jingles.
 * Initialization builds the sources and subscribes to pause, settings and theme changes; the start
 * then applies the current settings once. After that, callers switch music and loops through
 * `ChangeLoop` and ask for jingles by method. Everything that moves the music's loudness,
 * `ChangeLoop` and the fader alike, writes `musicVolume` and pushes it out with
 * `UpdateMusicPlayer`.
 */
#include "presentation/audio/AudioStateLoop.h"

#include "data/options/Settings.h"
#include "engine/math/Scalar.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "meta/missions/MissionsManager.h"
#include "net/device/DeviceUtility.h"
#include "run/game/Game.h"
#include "track/theme/Theme.h"
#include "track/theme/ThemeManager.h"

namespace zemlin {

ENGINE_REGISTER(AudioStateLoop);

void AudioStateLoop::Describe(TypeBuilder<AudioStateLoop>& type) {
    type.Base<SingletonComponentBase>()
        .Field("musicPlayer", &AudioStateLoop::musicPlayer)
        .Field("menuMusicVolume", &AudioStateLoop::menuMusicVolume)
        .Field("ingameMusicVolume", &AudioStateLoop::ingameMusicVolume)
        .Field("jetpackLoop", &AudioStateLoop::jetpackLoop)
        .Field("jetpackVolume", &AudioStateLoop::jetpackVolume)
        .Field("jetpackMinPitch", &AudioStateLoop::jetpackMinPitch)
        .Field("jetpackMaxPitch", &AudioStateLoop::jetpackMaxPitch)
        .Field("magnetLoop", &AudioStateLoop::magnetLoop)
        .Field("magnetVolume", &AudioStateLoop::magnetVolume)
        .Field("magnetMinPitch", &AudioStateLoop::magnetMinPitch)
        .Field("magnetMaxPitch", &AudioStateLoop::magnetMaxPitch)
        .Field("mysteryBoxOpenSound", &AudioStateLoop::mysteryBoxOpenSound)
        .Field("mysteryVolume", &AudioStateLoop::mysteryVolume)
        .Field("mysteryRewardShowSound", &AudioStateLoop::mysteryRewardShowSound)
        .Field("mysteryRewardVolume", &AudioStateLoop::mysteryRewardVolume)
        .Field("celebrationTapSound", &AudioStateLoop::celebrationTapSound)
        .Field("celebrationTapVolume", &AudioStateLoop::celebrationTapVolume)
        .Field("unlockSound", &AudioStateLoop::unlockSound)
        .Field("unlockSoundVolume", &AudioStateLoop::unlockSoundVolume)
        .Field("reviveSound", &AudioStateLoop::reviveSound)
        .Field("reviveVolume", &AudioStateLoop::reviveVolume)
        .Field("revivePauseTime", &AudioStateLoop::revivePauseTime)
        .Field("reviveFadeUpTime", &AudioStateLoop::reviveFadeUpTime)
        .Field("fadeDownTime", &AudioStateLoop::fadeDownTime)
        .Field("pauseTime", &AudioStateLoop::pauseTime)
        .Field("fadeUpTime", &AudioStateLoop::fadeUpTime);
}

// Each sound gets a source of its own, so its clip, volume and looping are set once here and a
// jingle can sound over a running loop.
Ref<SoundSource> AudioStateLoop::AddSource(Ref<SoundClip> clip, float volume, bool loops) {
    const Ref<SoundSource> source = Owner().Add<SoundSource>();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoops(loops);
    return source;
}

// Must run before any loop is asked for, because `ChangeLoop` dereferences the two loop sources
// without a test.
void AudioStateLoop::SubclassInitialize() {
    jetpackSource = AddSource(jetpackLoop, jetpackVolume, true);
    magnetSource = AddSource(magnetLoop, magnetVolume, true);
    mysterySource = AddSource(mysteryBoxOpenSound, mysteryVolume, false);
    mysteryRewardSource = AddSource(mysteryRewardShowSound, mysteryRewardVolume, false);
    celebrationTapSource = AddSource(celebrationTapSound, celebrationTapVolume, false);
    reviveSource = AddSource(reviveSound, reviveVolume, false);
    unlockSource = AddSource(unlockSound, unlockSoundVolume, false);

    // The run volume applies from the outset: the first `Menu` state returns early and would not
    // set one.
    musicVolume = ingameMusicVolume;
    UpdateMusicPlayer();
    // This can switch the sound options off before the handlers below are attached; `WhenStarted`
    // reads the options afresh, so the result still takes effect.
    SetGameSoundVolume();
    if (musicPlayer) {
        musicPlayer->SetBypassesLowPass(true);
    }
    if (const Ref<Game> game = Game::Instance()) {
        game->OnPauseChange.Add(this, &AudioStateLoop::OnPauseChange);
    }
    Settings::onMusicSettingsChanged().Add(this, &AudioStateLoop::OnMusicSettingsChanged);
    Settings::onSfxSettingChanged().Add(this, &AudioStateLoop::OnSfxSettingChanged);
    if (const Ref<ThemeManager> themes = ThemeManager::Instance()) {
        themes->ThemeChanged.Add(this, &AudioStateLoop::OnThemeChanged);
    }
}

// The change events report only later changes, so both handlers are called by hand to apply the
// options as they stand now.
void AudioStateLoop::WhenStarted() {
    OnMusicSettingsChanged();
    OnSfxSettingChanged();
}

void AudioStateLoop::ChangeLoop(AudioState state) {
    switch (state) {
        case AudioState::Menu:
            if (!hasPlayedIntro) {
                return;  // The first menu hears the music as the runs will.
            }
            if (musicPlayer) {
                musicPlayer->SetBypassesLowPass(false);
            }
            musicVolume = menuMusicVolume;
            UpdateMusicPlayer();
            return;
        case AudioState::Ingame:
            if (!hasPlayedIntro) {
                // The first run only sets the flag and lets the music play on. From the second run
                // the flag is already set, so the music goes back to sample 0; the flag also lets
                // later menus take effect.
                hasPlayedIntro = true;
            } else if (musicPlayer) {
                musicPlayer->SetSample(0);
            }
            if (musicPlayer) {
                musicPlayer->SetBypassesLowPass(true);
            }
            musicVolume = ingameMusicVolume;
            UpdateMusicPlayer();
            return;
        case AudioState::Jetpack:
            PlayLoop(*jetpackSource, jetpackMinPitch, jetpackMaxPitch);
            return;
        case AudioState::JetpackStop:
            StopLoop(*jetpackSource);
            return;
        case AudioState::Magnet:
            PlayLoop(*magnetSource, magnetMinPitch, magnetMaxPitch);
            return;
        case AudioState::MagnetStop:
            StopLoop(*magnetSource);
            return;
    }
}

void AudioStateLoop::PlayLoop(SoundSource& source, float minPitch, float maxPitch) {
    // A new pitch is drawn at every start, so with the default range one flight's loop may run at
    // 0.85 and the next at 1.05.
    source.SetPitch(SharedRandom().Between(minPitch, maxPitch));
    source.Play();
}

void AudioStateLoop::StopLoop(SoundSource& source) {
    source.Stop();
}

// With effects off it returns before the fader starts, as the music would otherwise drop out for a
// jingle nobody hears. The source plays at once, while the music is still fading down.
void AudioStateLoop::PlayJingle(const Ref<SoundSource>& source, float fadeUp, float hold) {
    if (!Settings::optionSfx()) {
        return;
    }
    if (source) {
        source->Play();
    }
    StartRoutine(MusicFader(fadeUp, hold));
}

void AudioStateLoop::PlayCelebrationOpenSound() {
    PlayJingle(mysterySource, fadeUpTime, pauseTime);
}

void AudioStateLoop::PlayRewardMysterySound() {
    PlayJingle(mysteryRewardSource, fadeUpTime, pauseTime);
}

void AudioStateLoop::PlayCelebrationTapSound() {
    PlayJingle(celebrationTapSource, fadeUpTime, pauseTime);
}

void AudioStateLoop::PlayUnlockSound() {
    PlayJingle(unlockSource, fadeUpTime, pauseTime);
}

void AudioStateLoop::PlayReviveSound() {
    PlayJingle(reviveSource, reviveFadeUpTime, revivePauseTime);
}

void AudioStateLoop::ForceStopMusic() {
    if (musicPlayer) {
        musicPlayer->Pause();
    }
}

void AudioStateLoop::UpdateMusicPlayer() {
    if (musicPlayer) {
        musicPlayer->SetVolume(musicVolume);
    }
}

// Fades from the present volume to silence, holds, then rises to the menu volume. With the default
// times a revive takes 0.5 + 1 + 2 = 3.5 seconds and the other jingles 0.5 + 3 + 4 = 7.5. It runs
// across frames, so a volume set by `ChangeLoop` meanwhile is overwritten on the fader's next
// step.
Routine AudioStateLoop::MusicFader(float fadeUp, float hold) {
    const float start = musicVolume;
    float counter = 0;
    // The counter runs from 0 to 1 whatever the duration: 0.5 seconds gives a speed of 2, so a
    // frame of 0.02 seconds adds 0.04 and the fade takes 25 steps or so.
    float speed = 1 / fadeDownTime;
    while (counter < 1) {
        musicVolume = Lerp(start, 0.0f, counter);
        UpdateMusicPlayer();
        counter += Time::Delta() * speed;
        co_await NextFrame();
    }
    // The loop ends once the counter reaches 1, and the last value it wrote belongs to a counter
    // just below that; this sets exact silence.
    musicVolume = 0;
    UpdateMusicPlayer();
    co_await Seconds(hold);
    counter = 0;
    speed = 1 / fadeUp;
    while (counter < 1) {
        musicVolume = Lerp(0.0f, menuMusicVolume, counter);
        UpdateMusicPlayer();
        counter += Time::Delta() * speed;
        co_await NextFrame();
    }
    musicVolume = menuMusicVolume;
    UpdateMusicPlayer();
}

Routine AudioStateLoop::ResumeSoundAfterFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await NextFrame();
    }
    SetGameSoundVolume();
}

// Sets no volume itself: if other audio is playing on the device, it turns the game's sound
// options off. With all sound already off it returns first, and `isOtherAudioPlaying` keeps its
// last value.
void AudioStateLoop::SetGameSoundVolume() {
    if (!Settings::anySoundEnabled()) {
        return;
    }
    isOtherAudioPlaying = DeviceUtility::GetIOSOtherAudioPlaying();
    if (isOtherAudioPlaying) {
        Settings::DisableAllSoundOptions();
    }
}

void AudioStateLoop::WhenPaused(bool paused) {
    // Coming back is what matters here, since other audio may have begun in the meantime; the
    // check follows one frame later.
    if (!paused) {
        StartRoutine(ResumeSoundAfterFrames(1));
    }
}

// Only a loop that was sounding is paused and flagged, so unpausing cannot start one that was
// silent before.
void AudioStateLoop::OnPauseChange(bool paused) {
    if (paused) {
        if (jetpackSource && jetpackSource->IsPlaying()) {
            jetpackSource->Pause();
            _resumeJetpackOnUnpause = true;
        }
        if (magnetSource && magnetSource->IsPlaying()) {
            magnetSource->Pause();
            _resumeCoinMagnetOnUnpause = true;
        }
        return;
    }
    if (MissionsManager::Instance().inRun()) {
        if (_resumeJetpackOnUnpause && jetpackSource) {
            jetpackSource->Resume();
        }
        if (_resumeCoinMagnetOnUnpause && magnetSource) {
            magnetSource->Resume();
        }
    }
    // Cleared outside a run too, or a flag left from an abandoned flight would resume its loop at
    // a later unpause.
    _resumeJetpackOnUnpause = false;
    _resumeCoinMagnetOnUnpause = false;
}

Ref<SoundClip> AudioStateLoop::ThemeMusic() {
    const Ref<ThemeManager> themes = ThemeManager::Instance();
    const Ref<zemlin::Theme> theme = themes ? themes->Theme() : nullptr;
    return theme ? theme->GameMusic() : nullptr;
}

void AudioStateLoop::OnMusicSettingsChanged() {
    if (!musicPlayer) {
        return;
    }
    // The clip is set even with music off, so the theme's music is in place when the option is
    // turned on.
    musicPlayer->SetClip(ThemeMusic());
    if (Settings::optionMusic()) {
        if (!musicPlayer->IsPlaying()) {
            musicPlayer->Play();
        }
    } else {
        musicPlayer->Pause();
    }
}

void AudioStateLoop::OnThemeChanged(Ref<zemlin::Theme> theme) {
    if (musicPlayer && theme) {
        musicPlayer->SetClip(theme->GameMusic());
    }
}

// The loops are muted by volume rather than stopped, so turning effects on in mid-flight makes a
// running loop audible again. The jingles need nothing here, as `PlayJingle` checks the option
// itself.
void AudioStateLoop::OnSfxSettingChanged() {
    const bool on = Settings::optionSfx();
    if (jetpackSource) {
        jetpackSource->SetVolume(on ? jetpackVolume : 0);
    }
    if (magnetSource) {
        magnetSource->SetVolume(on ? magnetVolume : 0);
    }
}

}  // namespace zemlin
