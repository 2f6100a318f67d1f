/*
 * Plays clips through sources and checks what comes out of a device that renders into memory. Most
 * tests share a fixture whose Listen renders a slice of sound and then steps the scene, so the
 * device and the sources' own clocks move on together; tests that need exact samples call Render
 * themselves and leave the scene still. Output passes through the limiter, so it arrives
 * Limiter::LOOKAHEAD samples late, and changes to a playing source are faded in, which is why many
 * measurements skip the first moments. One test runs with no device at all, where a source has
 * only the scene to keep its time.
 */
#include <cstdlib>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/Console.h"
#include "engine/reflect/Conversion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"
#include "support/Allocations.h"
#include "support/Hearing.h"
#include "support/TestScene.h"

namespace engine {
namespace {

constexpr double TONE_HEIGHT = 0.5;

// Writes the same value to every channel of a sample. A tone meant for looping needs a whole
// number of cycles, as 440 Hz has in 0.1 s (44), or its seam would click and spoil the measured
// pitch and height.
Ref<SoundClip> Tone(double hertz, double seconds, int channels = 2, int rate = 44100) {
    std::vector<std::int16_t> values;
    for (int sample = 0; sample < seconds * rate; ++sample) {
        const double height = TONE_HEIGHT * std::sin(2 * std::numbers::pi * hertz * sample / rate);
        values.insert(values.end(), channels, static_cast<std::int16_t>(height * 32767));
    }
    return Asset::Create<SoundClip>(values, channels, rate);
}

class Sounding : public testing::Test {
protected:
    /// Runs frames and the device side by side.
    Hearing Listen(double seconds, int channel = 0) {
        std::vector<float> stereo;
        // Sound comes first and the scene's step second, so after the last round the source has
        // had a frame in which to notice that its clip ran out, and IsPlaying can be asked at
        // once.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            const std::vector<float> part = device.Render(Hearing::RATE / 60);
            stereo.insert(stereo.end(), part.begin(), part.end());
            scene.Step();
        }
        return Hearing::Of(stereo, 2, channel);
    }

    /// Skips the device's short fade from one setting to the next.
    Hearing ListenSettled(int channel = 0) { return Listen(0.2, channel).Between(0.1, 0.2); }

    // Play comes last because setting a different clip stops the source.
    void Loop(Ref<SoundClip> clip) {
        source->SetClip(clip);
        source->SetLoops(true);
        source->Play();
    }

    // Members are built in this order and destroyed in reverse, so the device is there before the
    // source is made and outlives it.
    SoundDevice device{SoundOutput::Memory};
    TestScene scene;
    Ref<SoundSource> source = scene.Add<SoundSource>();
};

TEST_F(Sounding, HasThePitchVolumeAndLengthThatWereAskedFor) {
    // clang-format off
    const struct { int rate; float pitch; float volume; double height; } cases[] = {
        {44100, 1, 1, 0.5}, {44100, 2.6f, 0.5f, 0.25}, {22050, 0.5f, 0.1f, 0.05}, {44100, 1, 7, 0.5},
    };
    // clang-format on
    for (const auto& [rate, pitch, volume, height] : cases) {
        // The third case is stored at 22050 samples a second and still has to sound at 440 * 0.5 =
        // 220 Hz for 1 s, so the clip's rate must not leak into its pitch. The fourth asks for
        // volume 7 and gets the height of volume 1.
        source->SetClip(Tone(440, 0.5, 2, rate));
        source->SetPitch(pitch);
        source->SetVolume(volume);
        source->Play();
        const Hearing heard = Listen(1.2);
        // The window has to fit the shortest case, which lasts 0.5 / 2.6 = 0.19 s.
        EXPECT_NEAR(heard.Between(0.02, 0.15).Pitch(), 440 * pitch, 1);
        EXPECT_NEAR(heard.Peak(), height, height * 0.02);
        EXPECT_NEAR(heard.Length(), 0.5 / pitch, 0.003);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(Sounding, ALoopFollowsChangesPausesAndTheEndOfItsClip) {
    const Ref<SoundClip> clip = Tone(400, 0.05);
    Loop(clip);
    EXPECT_NEAR(Listen(1).AmplitudeAt(400), TONE_HEIGHT, 0.01) << "A gap at the seam would shift the phase.";

    source->SetPitch(1.5f);
    // Setting the clip it already has must not interrupt the loop.
    source->SetClip(clip);
    EXPECT_NEAR(ListenSettled().Pitch(), 600, 1);
    source->Pause();
    EXPECT_EQ(ListenSettled().Peak(), 0);
    source->Resume();
    EXPECT_NEAR(ListenSettled().Peak(), TONE_HEIGHT, 0.01);

    DestroyNow(clip);
    EXPECT_EQ(ListenSettled().Peak(), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sounding, SeekingAndRestartingAreHeardAndSourcesKeepTheirOwnVoices) {
    const Ref<SoundSource> other = scene.Add<SoundSource>();
    other->SetClip(Tone(1000, 0.1));
    other->Play();
    // Longer than the other source's 0.1 s tone, so that its voice is finished and free to be
    // taken before `source` plays.
    Listen(0.2);

    source->SetClip(Tone(440, 1));
    source->SetSeconds(0.75f);
    source->Play();
    other->Stop();  // Its finished voice has gone to `source`.
    EXPECT_NEAR(Listen(0.5).Length(), 0.25, 0.003);

    source->Play();
    Listen(0.5);
    // Half the clip is over by now. Without the seek only 0.5 s would follow; with it the sound
    // fills the whole 0.75 s listened to.
    source->SetSample(0);
    EXPECT_NEAR(Listen(0.75).Length(), 0.75, 0.003);
    // The source is still playing, 0.75 s in, so a full second afterwards shows that Play starts
    // again from the beginning.
    source->Play();
    EXPECT_NEAR(Listen(1.2).Length(), 1, 0.003);
}

// Cut into mixes of every size, long clips and loops short and long come out as they went in, with nothing lost,
// doubled or shifted where one part of them meets the next; and a loop told to stop looping ends with its round.
TEST_F(Sounding, AClipIsHeardValueForValueHoweverTheMixesAreCut) {
    constexpr float FULL_SCALE = 32768;
    constexpr int MIXES[] = {1, 735, 5000, 44100, 333};
    // Stands for a loop that is never told to stop; the count of samples played cannot reach it
    // here.
    constexpr int ALWAYS = std::numeric_limits<int>::max();
    // clang-format off
    const struct { int length; bool loops; int loopsUntil; } cases[] = {
        {3 * 4096 + 123, false, 0}, {1000, true, ALWAYS}, {10007, true, ALWAYS}, {10007, true, 15000},
    };
    // clang-format on
    for (const auto& [length, loops, loopsUntil] : cases) {
        // Noise hardly repeats itself, so a lost, doubled or shifted sample shows up as a large
        // difference. The seed is the length, which makes a failure repeatable, and 16000 of 32768
        // is low enough for the limiter to leave the values alone.
        std::minstd_rand noise(length);
        std::uniform_int_distribution<int> value(-16000, 16000);
        std::vector<std::int16_t> values(static_cast<std::size_t>(length) * 2);
        std::ranges::generate(values, [&] { return static_cast<std::int16_t>(value(noise)); });
        source->SetClip(Asset::Create<SoundClip>(values, 2));
        source->SetLoops(loops);
        source->Play();

        std::vector<float> heard;
        int end = loops ? ALWAYS : length;  // In samples of the clip played, every round counted.
        for (int mix = 0; heard.size() < values.size() * 6; ++mix) {
            const std::vector<float> part = device.Render(MIXES[mix % std::size(MIXES)]);
            heard.insert(heard.end(), part.begin(), part.end());
            if (const int played = std::ssize(heard) / 2; end == ALWAYS && played >= loopsUntil) {
                source->SetLoops(false);
                // Rounds up to the end of the round being played. With length 10007 the mixes
                // reach 1, 736, 5736 and then 49836 samples, the first count past 15000; that is
                // in the fifth round, so the end is 5 * 10007 = 50035 and silence is expected from
                // there on.
                end = (played / length + 1) * length;
            }
        }
        const auto delay = static_cast<std::ptrdiff_t>(Limiter::LOOKAHEAD);
        float worst = 0;
        for (std::ptrdiff_t index = 0; index < std::ssize(heard); ++index) {
            const std::ptrdiff_t at = index / 2 - delay;
            // `heard` interleaves two sides: index / 2 is the moment, index % 2 the side. Before
            // the delay has passed and after the end, silence is expected.
            const float expected = at >= 0 && at < end ? values[(at % length) * 2 + index % 2] / FULL_SCALE : 0;
            worst = std::max(worst, std::abs(heard[index] - expected));
        }
        EXPECT_LT(worst, 1e-5f) << length << (loops ? " looping" : "") << " until " << loopsUntil;
        source->Stop();
        // Drains what the limiter still holds back, so that the next case begins in silence and
        // its delay is counted from its own first sample.
        device.Render(Limiter::LOOKAHEAD);
    }
}

// A compressed clip is decoded as it plays: heard sample for sample as its samples would be, round its loop, from
// where it is sent and through a pause; and its source keeps the same time as the device.
TEST_F(Sounding, ACompressedClipIsHeardAsItDecodesWhereverItIsSent) {
    constexpr int MIXES[] = {1, 735, 5000, 44100, 333};
    const Ref<SoundClip> clip = Resources::Load<SoundClip>("Probes/Glide");
    ASSERT_TRUE(clip->IsCompressed());
    // The same sound as plain samples, decoded beforehand, serves as the reference for the one
    // decoded while playing.
    const Ref<SoundClip> samples = Asset::Create<SoundClip>(Hearing::SamplesOf(*clip), 1);
    const auto hear = [&](Ref<SoundClip> played) {
        Loop(played);
        std::vector<float> heard;
        // The clip is mono but the mix is stereo, so this count covers one whole round and at
        // least a second of the next, taking in the seam.
        for (int mix = 0; std::ssize(heard) < 2L * clip->SampleCount() + 2 * Hearing::RATE; ++mix) {
            const std::vector<float> part = device.Render(MIXES[mix % std::size(MIXES)]);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        source->Stop();
        device.Render(Limiter::LOOKAHEAD);
        return heard;
    };
    const std::vector<float> expected = hear(samples);
    const std::vector<float> heard = hear(clip);
    ASSERT_EQ(heard.size(), expected.size());
    float worst = 0;
    for (std::size_t index = 0; index < heard.size(); ++index) {
        worst = std::max(worst, std::abs(heard[index] - expected[index]));
    }
    EXPECT_LT(worst, 1e-5f) << "Twice round the loop.";
    // Two silent renders would agree as well, so make sure that something was heard.
    EXPECT_GT(Hearing::Of(heard, 2).Peak(), 0.2f);

    Loop(clip);
    source->SetSeconds(6);
    // The window is centred 0.1 s after the seek, and the glide stands at 400 Hz at 6 s.
    EXPECT_NEAR(Listen(0.2).Between(0.05, 0.15).Pitch(), 400 * std::pow(4, 0.1 / 12), 4);
    source->Pause();
    EXPECT_EQ(Listen(0.2).Between(0.02, 0.2).Peak(), 0);
    const float paused = source->Seconds();
    source->Resume();
    // The expected pitch is worked out from the source's own clock, so this fails if the device
    // resumes anywhere other than where the source says it paused.
    EXPECT_NEAR(Listen(0.1).Between(0.02, 0.1).Pitch(), 200 * std::pow(4, (paused + 0.06) / 12), 4);
    source->SetLoops(false);
    source->SetSeconds(11.5f);
    EXPECT_NEAR(Listen(1).Length(), 0.5, 0.02);
    EXPECT_FALSE(source->IsPlaying());
}

// A second device, such as one that mixes into memory beside the speakers, plays from the clip's own samples too,
// and the first goes on with what it started: from its own sources, and even once the clip is gone.
TEST_F(Sounding, AnEarlierDeviceGoesOnWithItsOwnVoicesWhileAnotherIsCurrent) {
    constexpr int FIFTH = Hearing::RATE / 5;  // Samples: more than a voice queues at once.
    const Ref<SoundClip> clip = Tone(440, 0.5);
    Loop(clip);
    device.Render(FIFTH);

    // The newest device becomes the current one, and `other`, played after this, sounds there.
    SoundDevice second{SoundOutput::Memory};
    ASSERT_EQ(SoundDevice::Current(), &second);
    const Ref<SoundSource> other = scene.Add<SoundSource>();
    other->SetClip(clip);
    other->SetPitch(2);
    other->SetLoops(true);
    other->Play();
    for (int round = 0; round < 3; ++round) {
        const Hearing first = Hearing::Of(device.Render(FIFTH), 2);
        EXPECT_NEAR(first.Pitch(), 440, 1) << round;
        EXPECT_NEAR(first.AmplitudeAt(440), TONE_HEIGHT, 0.01) << round;
        EXPECT_NEAR(Hearing::Of(second.Render(FIFTH), 2).AmplitudeAt(880), TONE_HEIGHT, 0.01) << round;
    }

    DestroyNow(clip);
    // The earlier device keeps sounding without its clip, while the current one falls silent after
    // a short fade, which the window below leaves out.
    EXPECT_NEAR(Hearing::Of(device.Render(FIFTH), 2).AmplitudeAt(440), TONE_HEIGHT, 0.01);
    EXPECT_EQ(Hearing::Of(second.Render(FIFTH), 2).Between(0.01, 0.2).Peak(), 0);
}

TEST_F(Sounding, TheDevicesLevelRaisesTheWholeMixUnderTheLimitersCeiling) {
    source->SetVolume(0.4f);
    Loop(Tone(440, 0.1));
    // Four times 0.2 would be 0.8, and a steady tone near the ceiling is held a little under it.
    const struct {
        float level;
        double lowest, highest;
    } cases[] = {{1, 0.19, 0.21}, {2, 0.39, 0.41}, {4, 0.75, Limiter::CEILING}, {8, 0.75, Limiter::CEILING}};
    // The tone has a height of 0.5 * 0.4 = 0.2, so level 8 would reach 1.6 without the limiter.
    // Only the last tenth of a second is measured, once the gain has settled.
    for (const auto& [level, lowest, highest] : cases) {
        device.SetLevel(level);
        const float heard = Listen(0.5).Between(0.4, 0.5).Peak();
        EXPECT_GE(heard, lowest) << level;
        EXPECT_LE(heard, highest) << level;
    }
}

TEST_F(Sounding, TheLowPassMufflesHighNotesUnlessItIsBypassed) {
    source->SetLowPass(800);
    // The last frequency is four times the cutoff, where a first-order filter would still let 0.24
    // through; a share of 0.07 needs a steeper one.
    const std::pair<double, double> shares[] = {{100, 1}, {800, 0.71}, {3200, 0.07}};
    for (const auto& [hertz, share] : shares) {
        Loop(Tone(hertz, 0.1));
        EXPECT_NEAR(ListenSettled().Peak() / TONE_HEIGHT, share, 0.05) << hertz;
    }
    source->SetBypassesLowPass(true);
    EXPECT_NEAR(ListenSettled().Peak(), TONE_HEIGHT, 0.01);
}

TEST_F(Sounding, OnlyASpatialSourceFadesWithDistanceAndHasASide) {
    Transform& ears = scene.Add<SoundListener>()->Node();
    ears.SetPosition({0, 0, 1000});
    source->Node().SetPosition({0, 0, 1260});
    Loop(Tone(440, 0.1, 1));
    // Not spatial yet, so the 260 units between source and ears have no effect, and this height is
    // the measure for the ones below.
    const float full = ListenSettled().Peak();
    EXPECT_GT(full, TONE_HEIGHT / 2);

    source->SetSpatial(true);
    // By default the height falls as near distance over distance, here 20 / 260 = 0.077.
    EXPECT_NEAR(ListenSettled().Peak() / full, 20.0 / 260, 0.01);
    // Beyond its far distance it fades no further.
    source->SetDistances(20, 50);
    EXPECT_NEAR(ListenSettled().Peak() / full, 20.0 / 50, 0.01);
    source->SetDistances(20, 500);
    source->SetRolloff(Rolloff::Linear);
    // Linear rolloff falls evenly from the near distance to the far one: (500 - 260) / (500 - 20)
    // = 0.5.
    EXPECT_NEAR(ListenSettled().Peak() / full, 0.5, 0.02);

    // Turning the ears a quarter round puts the source at their right, channel 1. The two sides
    // are heard one after the other, which is fair because the loop is steady.
    ears.SetLocalEuler({0, -90, 0});
    EXPECT_GT(ListenSettled(1).Peak(), 2 * ListenSettled(0).Peak());
}

TEST(SoundSource, KeepsTimeWithNoDeviceWhateverTheTimeScale) {
    // OpenAL Soft reads this when it looks for an output, so it has to be set before the device is
    // made. It stays set for the rest of the process.
    setenv("ALSOFT_DRIVERS", "none", true);
    const SoundDevice absent(SoundOutput::Speakers);
    ASSERT_EQ(SoundDevice::Current(), nullptr);
    EXPECT_EQ(Console::ErrorCount(), 0);

    TestScene scene(50);
    // Sources run on unscaled time: 0.2 s still moves this one on by 0.2 * 44100 = 8820 samples.
    Time::SetScale(0);
    const Ref<SoundSource> source = scene.Add<SoundSource>();
    source->SetClip(Tone(440, 1));
    source->Play();
    scene.Run(0.2s);
    EXPECT_NEAR(source->Sample(), 8820, 1);

    source->Pause();
    scene.Run(3s);
    source->Play();
    // At pitch 0 the source counts as playing but stands still, so neither these three seconds nor
    // the paused ones move it from 0.2 s.
    source->SetPitch(0);
    EXPECT_EQ(AllocationsDuring([&] { scene.Run(3s); }), 0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Seconds(), 0.2f, 0.001f);

    source->SetPitch(2);
    // At pitch 2 the remaining 0.8 s take 0.4 s. After 0.38 s the source is at 0.96 of its 1 s,
    // and 0.04 s later it is past the end.
    scene.Run(0.38s);
    EXPECT_TRUE(source->IsPlaying());
    scene.Run(0.04s);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoops(true);
    source->Play();
    scene.Run(1.2s);
    // 1.2 s at pitch 2 make 2.4 s of clip, which is two rounds and 0.4 s.
    EXPECT_NEAR(source->Seconds(), 0.4f, 0.001f);
    source->SetClip(Tone(220, 1));
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->Owner().SetActive(false);
    // Deactivating the owner stops the source, and Play does nothing while it is inactive.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sounding, PlaysAClipsTakesInTurn) {
    std::vector<std::int16_t> values;
    constexpr double PITCHES[] = {300, 500, 700};
    constexpr int LENGTH = 44100 / 5;
    for (const double hertz : PITCHES) {
        for (int sample = 0; sample < LENGTH; ++sample) {
            values.push_back(
                static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * hertz * sample / 44100)));
        }
    }
    // The last argument splits the samples into three equal takes of 8820, and Length() is that of
    // one.
    source->SetClip(Asset::Create<SoundClip>(values, 1, 44100, 3));
    EXPECT_NEAR(source->Clip()->Length(), 0.2, 1e-6);
    // Five plays go through the three takes and on to the second again, so the return to the first
    // is covered.
    for (int play = 0; play < 5; ++play) {
        source->Play();
        const Hearing heard = Listen(0.3);
        EXPECT_NEAR(heard.Between(0.02, 0.15).Pitch(), PITCHES[play % 3], 2) << play;
        EXPECT_NEAR(heard.Length(), 0.2, 0.003) << "A take ends where it does, not in the next one: " << play;
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST(SoundClip, RefusesWhatADamagedFileCouldHold) {
    // Each entry spoils a single member. Three bytes of pcm, for one, cannot be a whole number of
    // 16-bit samples.
    const std::pair<const char*, Value> damages[] = {
        {"channels", 0}, {"rate", 0}, {"pcm", Bytes(3)}, {"takes", 0}, {"compressed", Bytes(200, 7)}};
    for (const auto& [member, value] : damages) {
        SoundClip clip;
        EXPECT_THROW(FromValue(TypedPointer::To(clip), ValueMap{{member, value}}), FormatError) << member;
    }
}

}  // namespace
}  // namespace engine
