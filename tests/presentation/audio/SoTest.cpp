/*
 * Checks the pool of five voices that So plays sound effects through: which voice a request gets,
 * with what volume, pitch and place, and when that voice comes free. Each test installs the device
 * and the save first, then opens a scene and adds a So, which puts itself in So::Instance. A
 * playSound call hands back the voice it took, or an empty Shared when nothing plays. The tests
 * then run scene time forward by hand and read the voices' names and availability to see what
 * became of the request.
 */
#include <gtest/gtest.h>

#include "data/options/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "presentation/audio/So.h"
#include "presentation/audio/SoundPool.h"
#include "support/FreshProcess.h"
#include "support/TestScene.h"

namespace zemlin {
namespace {

// Leaves the volume and pitch ranges at their defaults; a test that depends on them sets them
// itself.
AudioClipInfo Info(Ref<SoundClip> clip) {
    AudioClipInfo info;
    info.Clip = clip;
    return info;
}

/// The names of the pool's voices, and which are busy, in pool order: "A*" is busy with A.
std::vector<std::string> Voices(const So& player) {
    std::vector<std::string> voices;
    for (const Shared<Sound>& sound : player.Sounds()) {
        voices.push_back(sound->name() + (sound->IsAvailable() ? "" : "*"));
    }
    return voices;
}

using Names = std::vector<std::string>;

TEST(So, ChoosesAVoiceThatPlayedTheClipThenANewOneThenTheLastIdleOne) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        const Ref<So> player = scene.Add<So>();
        ASSERT_EQ(So::Instance, player);
        const Ref<SoundClip> a = SilentClip("A", 0.5), b = SilentClip("B", 0.5), c = SilentClip("C", 0.5);

        // Three quick requests for one clip take three voices.
        for (int request = 0; request < 3; ++request) {
            player->playSound(Info(a));
        }
        // A voice is called "empty" until its first use, then carries the name of its latest clip,
        // even when idle again.
        EXPECT_EQ(Voices(*player), (Names{"A*", "A*", "A*", "empty", "empty"}));
        // 0.7 s outlasts the 0.5 s clip and the tenth of a second that the voice is held after it.
        scene.Run(0.7s);
        EXPECT_EQ(Voices(*player), (Names{"A", "A", "A", "empty", "empty"}));

        // An idle voice that played the clip beats a never-used one; a new clip takes a never-used one.
        player->playSound(Info(a));
        player->playSound(Info(b));
        EXPECT_EQ(Voices(*player), (Names{"A*", "A", "A", "B*", "empty"}));
        player->playSound(Info(c));
        player->playSound(Info(c));
        // The first C takes the last "empty" voice, at index 4. For the second, the C voice is
        // busy and none is new, so of the idle voices at 1 and 2 the later one, 2, is taken.
        EXPECT_EQ(Voices(*player), (Names{"A*", "A", "C*", "B*", "C*"}))
            << "Once no voice is new, the last idle one is taken.";
    });
}

TEST(So, CutsTheFirstVoiceOffWhenAllAreBusyAndKeepsThePoolAsItIs) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        const Ref<So> player = scene.Add<So>();
        const Ref<SoundClip> longClip = SilentClip("Long", 0.3), late = SilentClip("Late", 1.0);
        // Five requests fill the pool, which leaves the next one no idle voice.
        for (int request = 0; request < 5; ++request) {
            player->playSound(Info(longClip));
        }
        const Shared<Sound> first = player->Sounds().front();
        const Shared<Sound> taken = player->playSound(Info(late));
        ASSERT_TRUE(taken);
        // Compares the addresses of the two sounds, so an equal but separate voice would not pass.
        EXPECT_EQ(&*taken, &*first);
        EXPECT_EQ(player->Sounds().size(), 5u) << "A voice taken over is not added to the pool again.";
        EXPECT_EQ(first->audioSource()->Clip(), late);

        // The cut-off sound would have let the voice go at 0.4 s; the new one holds it until 1.1 s.
        scene.Run(0.6s);
        // At 0.6 s the old release time has passed and the new one has not, so a release left over
        // from the cut-off sound would show here. The second run ends at 1.2 s, past both.
        EXPECT_FALSE(first->IsAvailable());
        EXPECT_TRUE(first->audioSource()->IsPlaying());
        scene.Run(0.6s);
        EXPECT_TRUE(first->IsAvailable());
        EXPECT_FALSE(first->audioSource()->IsPlaying());
    });
}

TEST(So, DrawsVolumeAndPitchFromTheRangesOrUsesTheGivenOnes) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        const Ref<So> player = scene.Add<So>();
        AudioClipInfo info = Info(SilentClip("A", 0.1));
        info.minVolume = 0.2f, info.maxVolume = 0.4f, info.minPitch = 0.9f, info.maxPitch = 1.3f;
        // The draws are random, so one request could fall inside the ranges by luck; forty make a
        // wrong range likely to show.
        for (int request = 0; request < 40; ++request) {
            const Shared<Sound> sound = player->playSound(info);
            const Ref<SoundSource> source = sound->audioSource();
            EXPECT_GE(source->Volume(), 0.2f);
            EXPECT_LE(source->Volume(), 0.4f);
            EXPECT_GE(source->Pitch(), 0.9f);
            EXPECT_LE(source->Pitch(), 1.3f);
            scene.Step();
        }
        // A pitch of 1.7 lies outside the 0.9 to 1.3 range, so it can't have been drawn.
        const Shared<Sound> fixed = player->playSound(info, 0.33f, 1.7f);
        EXPECT_EQ(fixed->audioSource()->Volume(), 0.33f);
        EXPECT_EQ(fixed->audioSource()->Pitch(), 1.7f);
        // This overload takes a bare clip, without ranges: the volume is the one given and the
        // pitch stays at 1.
        const Shared<Sound> placed = player->playSound(info.Clip, Rolloff::Logarithmic, 0.6f, Vec3(1, 2, 3));
        EXPECT_EQ(placed->audioSource()->Volume(), 0.6f);
        EXPECT_EQ(placed->audioSource()->Pitch(), 1);
        EXPECT_EQ(placed->audioSource()->GetRolloff(), Rolloff::Logarithmic);
        EXPECT_EQ(placed->sceneObject()->Node().Position(), Vec3(1, 2, 3));
        EXPECT_FALSE(player->playSound(AudioClipInfo{})) << "A missing clip plays nothing.";
    });
}

TEST(So, FallsSilentAtOnceWhenSoundEffectsAreSwitchedOff) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        const Ref<So> player = scene.Add<So>();
        const AudioClipInfo info = Info(SilentClip("A", 2));
        player->playSound(info);
        player->playSound(info);
        Settings::SetOptionSfx(false);
        // No frame passes between the switch and this loop, so the voices have to stop within
        // SetOptionSfx itself.
        for (const Shared<Sound>& sound : player->Sounds()) {
            EXPECT_FALSE(sound->audioSource()->IsPlaying());
        }
        EXPECT_FALSE(player->playSound(info));
        Settings::SetOptionSfx(true);
        EXPECT_TRUE(player->playSound(info));
    });
}

TEST(So, ASecondPlayerRemovesItself) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        const Ref<So> first = scene.Add<So>();
        const Ref<So> second = scene.Add<So>();
        // The second player goes during this frame, after which its Ref reads as false. The first
        // keeps both the Instance and its five voices.
        scene.Step();
        EXPECT_EQ(So::Instance, first);
        EXPECT_FALSE(second);
        EXPECT_EQ(first->Sounds().size(), 5u);
    });
}

TEST(So, ReleasesAOneShotATenthOfASecondAfterItsClipInGameTime) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        const Ref<So> player = scene.Add<So>();
        const Shared<Sound> sound = player->playSound(Info(SilentClip("A", 0.5)));
        scene.Run(0.55s);
        // The voice is due back at 0.5 + 0.1 = 0.6 s: still held at 0.55 s, free at 0.65 s.
        EXPECT_FALSE(sound->IsAvailable());
        scene.Run(0.1s);
        EXPECT_TRUE(sound->IsAvailable());

        Time::SetScale(0);
        // This is a new clip object that shares the name "A". The check on sound below holds only
        // if the request gets the same voice again, so the voice has to be matched by the clip's
        // name.
        player->playSound(Info(SilentClip("A", 0.5)));
        scene.Run(2s);
        EXPECT_FALSE(sound->IsAvailable()) << "Stopped game time holds the voice.";
        Time::SetScale(1);
    });
}

TEST(So, PlaysABegunSoundAFrameLater) {
    InFreshProcess([] {
        StartDeviceAndSave();
        TestScene scene;
        const Ref<So> player = scene.Add<So>();
        player->beginPlaySound(Info(SilentClip("A", 0.5)));
        // The call returns before a voice is taken: the first one still has its unused name until
        // frames have passed.
        EXPECT_EQ(Voices(*player).front(), "empty");
        scene.Step(2);
        EXPECT_EQ(Voices(*player).front(), "A*");
    });
}

}  // namespace
}  // namespace zemlin
