/*
 * Checks the game's clips in two ways: by measuring their stored samples, and by rendering playing
 * sources into memory and measuring what comes out. AllSounds and ThemeMusic gather the clips, and
 * Loops sorts them by name into those that must join end to start and those whose takes must begin
 * and end near zero. Seams are judged as a ratio to the steps around them, so loud and quiet clips
 * share one limit. The rendering tests run in fresh processes.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/audio/So.h"
#include "save/store/SaveManager.h"
#include "standin/device/DeviceStandIn.h"
#include "support/FreshProcess.h"
#include "support/Hearing.h"
#include "support/TestScene.h"
#include "track/theme/Theme.h"

namespace zemlin {
namespace {

/// The step across a seam, against the steepest within 5 ms either side of it. A seam of a clip's own is between its
/// last value and its first.
float SeamOf(const Hearing& heard, std::size_t seam) {
    const std::vector<float>& values = heard.values;
    // The index wraps, so a clip can be read across its own end: with 1000 values, index 1003
    // reads value 3.
    const auto at = [&](std::size_t index) { return values[index % values.size()]; };
    // One whole length is added because the index is unsigned and the loop looks back as far as
    // 220 values, which from seam 0 would pass below zero. There must be at least 220 values for
    // this to hold.
    const std::size_t around = values.size() + seam;
    float steepest = 0;
    // Starting at 1 leaves out the step across the seam itself. Counted in, it would hold the
    // ratio to 1 at most, and no seam could fail.
    for (std::size_t offset = 1; offset < 220; ++offset) {
        steepest = std::max({steepest, std::abs(at(around + offset) - at(around + offset - 1)),
                             std::abs(at(around - offset) - at(around - offset - 1))});
    }
    // A step of 0.02 beside a steepest of 0.01 gives 2. In flat surroundings the division is by
    // zero, giving infinity or NaN, and EXPECT_LT fails on both.
    return std::abs(at(around) - at(around - 1)) / steepest;
}

/// Each theme's music, which loops under the whole game.
std::vector<Ref<SoundClip>> ThemeMusic() {
    std::vector<Ref<SoundClip>> music;
    for (const Ref<Theme>& theme : Resources::LoadAll<Theme>("Themes")) {
        if (theme->GameMusic()) {
            music.push_back(theme->GameMusic());
        }
    }
    return music;
}

// Goes by name alone, so a new looping clip must end in "Loop", be a theme's music or be added
// here; otherwise it is tested as a sound that starts and ends near zero.
bool Loops(const std::string& name) {
    if (name.ends_with("Loop") || name == "Chase" || name == "PassingTrain") {
        return true;
    }
    return std::ranges::any_of(ThemeMusic(), [&](const Ref<SoundClip>& music) { return music->Name() == name; });
}

std::vector<Ref<SoundClip>> AllSounds() {
    std::vector<Ref<SoundClip>> clips = Resources::LoadAll<SoundClip>("Sounds");
    for (const Ref<SoundClip>& clip : Resources::LoadAll<SoundClip>("Music")) {
        clips.push_back(clip);
    }
    return clips;
}

TEST(GameSounds, AreLoudEnoughNeverClipAndJoinWhereTheyLoop) {
    const std::vector<Ref<SoundClip>> clips = AllSounds();
    // Counts the sounds without the music, which AllSounds adds to its own list.
    EXPECT_GE(Resources::LoadAll<SoundClip>("Sounds").size(), 50u);
    std::set<std::string> names;
    for (const Ref<SoundClip>& clip : clips) {
        // A voice that played a clip is chosen again for that name.
        EXPECT_TRUE(names.insert(clip->Name()).second) << "Two clips are called " << clip->Name();
    }
    for (const Ref<SoundClip>& clip : clips) {
        for (int channel = 0; channel < clip->Channels(); ++channel) {
            const Hearing heard = Hearing::OfClip(*clip, channel);
            // The first channel carries the loudness requirement; a further channel may be much
            // quieter but not silent.
            EXPECT_GT(heard.Peak(), channel == 0 ? 0.3f : 0.05f) << clip->Name();
            EXPECT_LT(heard.Peak(), 0.95f) << clip->Name();
            if (Loops(clip->Name())) {
                EXPECT_LT(heard.Seam(), 1.1) << clip->Name() << " clicks where it loops";
            } else {
                for (int take = 0; take < clip->Takes(); ++take) {
                    // Takes lie end to end in the clip, and Length is that of one take: at 0.2 s,
                    // the second take is heard from 0.2 to 0.4 s.
                    const Hearing one = heard.Between(take * clip->Length(), (take + 1) * clip->Length());
                    EXPECT_LT(std::abs(one.values.front()) + std::abs(one.values.back()), 0.005)
                        << clip->Name() << " starts or ends with a click in take " << take + 1;
                }
            }
        }
    }
}

// Played round its end, as the game plays it, a loop goes on into its start with no step in between.
TEST(GameSounds, LoopsPlayedRoundTheirEndGoOnWithoutAClick) {
    InFreshProcess([] {
        SoundDevice device{SoundOutput::Memory};
        TestScene scene;
        if (!SoundDevice::Current()) {
            GTEST_SKIP() << "No device to render with.";
        }
        constexpr int LEAD = Hearing::RATE / 4;  // Samples played before the end.
        for (const Ref<SoundClip>& clip : AllSounds()) {
            if (!Loops(clip->Name())) {
                continue;
            }
            const Ref<SoundSource> source = Scene::Create(clip->Name()).Add<SoundSource>();
            source->SetClip(clip);
            source->SetLoops(true);
            // Starting LEAD samples before the end puts the clip's first sample at index LEAD of
            // the render, which is the seam measured below. The clip must be at least LEAD samples
            // long.
            source->SetSample(clip->SampleCount() - LEAD);
            source->Play();
            const std::vector<float> heard = device.Render(2 * LEAD);
            // Stopped before the next clip starts, or both would be mixed into the next render.
            source->Stop();
            EXPECT_LT(SeamOf(Hearing::Of(heard, 2), LEAD), 1.1) << clip->Name();
        }
    });
}

TEST(GameSounds, EachThemesMusicIsAStereoMinuteThatLoops) {
    const std::vector<Ref<SoundClip>> pieces = ThemeMusic();
    ASSERT_EQ(pieces.size(), 2u) << "the city's and the harbour town's";
    for (const Ref<SoundClip>& music : pieces) {
        EXPECT_EQ(music->Channels(), 2) << music->Name();
        EXPECT_GE(music->Length(), 60) << music->Name();
        EXPECT_LT(music->Length(), 70) << music->Name();
        // The music carries on to its last bar: no stretch of it is silent.
        const Hearing left = Hearing::OfClip(*music);
        // Whole two-second stretches are measured: a piece of 61 s gives starts from 0 to 58.
        for (double start = 0; start + 2 < music->Length(); start += 2) {
            EXPECT_GT(left.Between(start, start + 2).Peak(), 0.1f) << music->Name() << " at " << start;
        }
    }
}

TEST(GameSounds, StepsCoinsAndMusicTogetherStayBelowFullScale) {
    InFreshProcess([] {
        DeviceStandIn::Install();
        SaveManager::Init();
        SoundDevice device{SoundOutput::Memory};
        TestScene scene;
        const Ref<So> player = scene.Add<So>();
        const Ref<SoundSource> music = Scene::Create("Music").Add<SoundSource>();
        music->SetClip(Resources::Load<SoundClip>("Music/Zemlin"));
        music->SetLoops(true);
        music->SetVolume(0.3f);
        music->Play();
        const auto info = [](const char* clip, float volume) {
            AudioClipInfo sound;
            sound.Clip = Resources::Load<SoundClip>(clip);
            sound.minVolume = sound.maxVolume = volume;
            return sound;
        };
        const AudioClipInfo steps[] = {info("Sounds/Runner/StepLeft", 0.45f), info("Sounds/Runner/StepRight", 0.45f)};
        const AudioClipInfo coin = info("Sounds/Coins/Coin", 0.7f);

        std::vector<float> stereo;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            // Steps alternate every 10 frames and coins come every 7, so both start together at
            // frames 0, 70, 140 and so on, on top of the music.
            if (frame % 10 == 0) {
                player->playSound(steps[frame / 10 % 2]);
            }
            if (frame % 7 == 0) {
                player->playSound(coin);
            }
            const std::vector<float> part = device.Render(Hearing::RATE / 60);
            stereo.insert(stereo.end(), part.begin(), part.end());
            scene.Step();
        }
        if (!SoundDevice::Current()) {
            GTEST_SKIP() << "No device to render with.";
        }
        for (int channel = 0; channel < 2; ++channel) {
            const Hearing heard = Hearing::Of(stereo, 2, channel);
            EXPECT_LT(heard.Peak(), 1) << channel;
            // The lower limit keeps a silent render from passing the check for full scale.
            EXPECT_GT(heard.Peak(), 0.3f) << channel;
        }
    });
}

}  // namespace
}  // namespace zemlin
