/*
 * Checks how the music and the looping sounds react to state changes, jingles and the player's
 * sound options. Each test builds its fixture inside a fresh process, so that whether a menu or
 * run is the first does not depend on an earlier test. The tests then drive the loops, step the
 * scene and read volume, filter and position from the sources themselves.
 */
#include <gtest/gtest.h>

#include "data/options/Settings.h"
#include "engine/scene/SceneObject.h"
#include "presentation/audio/AudioStateLoop.h"
#include "presentation/audio/SoundPool.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

struct Music {
    // Members initialize in the order of declaration, so this one stays first: the device and save
    // are started before the scene exists and the loops spawn.
    bool started = (StartDeviceAndSave(), true);
    TestScene scene;
    Ref<AudioStateLoop> loops = scene.Spawn("Audio/Loops")->Get<AudioStateLoop>();
    Ref<SoundSource> music = loops->musicPlayer;

    Music() {
        scene.Step();
        // Without a theme there is no music, so give the source something to play.
        music->SetClip(Resources::Load<SoundClip>("Audio/Hum"));
        music->Play();
    }
};

TEST(AudioStateLoop, HearsTheFirstMenuAsARunAndLaterMenusQuieterAndMuffled) {
    InFreshProcess([] {
        Music fixture;
        AudioStateLoop& loops = *fixture.loops;
        SoundSource& music = *fixture.music;
        const auto expect = [&](float volume, bool bypassed, const char* when) {
            EXPECT_FLOAT_EQ(music.Volume(), volume) << when;
            EXPECT_EQ(music.BypassesLowPass(), bypassed) << when;
        };
        expect(0.5f, true, "at start");
        loops.ChangeLoop(AudioState::Menu);
        expect(0.5f, true, "in the first menu");

        // Moves the music past its beginning, so that the position read below tells carrying on
        // from a restart, which would put it back near 0.
        fixture.scene.Run(0.2s);
        loops.ChangeLoop(AudioState::Ingame);
        expect(0.5f, true, "in the first run");
        EXPECT_GT(music.Seconds(), 0.1f) << "The first run carries on with the music.";

        loops.ChangeLoop(AudioState::Menu);
        expect(0.2f, false, "in a later menu");
        fixture.scene.Run(0.2s);
        loops.ChangeLoop(AudioState::Ingame);
        expect(0.5f, true, "in a later run");
        EXPECT_EQ(music.Sample(), 0) << "Every later run starts the music again.";
    });
}

TEST(AudioStateLoop, DucksTheMusicForAJingleAndBringsItBackToTheMenuVolume) {
    // Volume 0.5 fades out over 0.5 s, holds, and fades up to the menu's 0.2.
    const struct {
        bool revive;
        // Seconds after the jingle is asked for. At 0.25 the fade down is half done, 0.5 to 0.25;
        // at 5.5 for an unlock, or 2.5 for a revive, the fade up is halfway to 0.2.
        double at;
        float volume;
    } cases[] = {
        {false, 0.25, 0.25f}, {false, 0.6, 0}, {false, 3.4, 0},   {false, 5.5, 0.1f}, {false, 7.7, 0.2f},
        {true, 0.25, 0.25f},  {true, 1.4, 0},  {true, 2.5, 0.1f}, {true, 3.7, 0.2f},
    };
    for (const auto& [revive, at, volume] : cases) {
        // A process for each row, so that every fade starts from 0.5 with no earlier jingle under
        // way.
        InFreshProcess([&] {
            Music fixture;
            if (revive) {
                fixture.loops->PlayReviveSound();
            } else {
                fixture.loops->PlayUnlockSound();
            }
            fixture.scene.Run(std::chrono::duration<double>(at));
            EXPECT_NEAR(fixture.music->Volume(), volume, 0.012) << (revive ? "revive " : "unlock ") << at;
        });
    }
}

TEST(AudioStateLoop, SkipsJinglesAndSilencesLoopsWhileSoundEffectsAreOff) {
    InFreshProcess([] {
        Music fixture;
        AudioStateLoop& loops = *fixture.loops;
        loops.ChangeLoop(AudioState::Magnet);
        EXPECT_TRUE(loops.magnetSource->IsPlaying());
        const float pitch = loops.magnetSource->Pitch();
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.1f);

        // Muting sets the volume to 0 and leaves the source playing, so switching effects on again
        // only has to restore 0.35.
        Settings::SetOptionSfx(false);
        EXPECT_TRUE(loops.magnetSource->IsPlaying()) << "The loop runs on, silently.";
        EXPECT_EQ(loops.magnetSource->Volume(), 0);
        loops.PlayUnlockSound();
        // Longer than the 0.5 s fade down, so a duck would have brought the music to 0 by now.
        fixture.scene.Run(1s);
        EXPECT_FLOAT_EQ(fixture.music->Volume(), 0.5f) << "No duck without the jingle.";
        EXPECT_FALSE(loops.unlockSource->IsPlaying());

        Settings::SetOptionSfx(true);
        EXPECT_FLOAT_EQ(loops.magnetSource->Volume(), 0.35f);
        loops.ChangeLoop(AudioState::MagnetStop);
        EXPECT_FALSE(loops.magnetSource->IsPlaying());
    });
}

TEST(AudioStateLoop, PausesTheMusicWhenItIsSwitchedOff) {
    InFreshProcess([] {
        Music fixture;
        // No frame is stepped before the check: the setting has to reach the playing source at
        // once.
        Settings::SetOptionMusic(false);
        EXPECT_FALSE(fixture.music->IsPlaying());
    });
}

}  // namespace
}  // namespace zemlin
