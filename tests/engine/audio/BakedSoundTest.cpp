/*
 * Loads sound clips from the resources and measures the samples they hold, so that a change in how
 * sounds are baked shows as a wrong pitch, height, length or seam. A clip becomes a Hearing, which
 * is cut into time windows, and those are compared with numbers worked out by hand. The windows
 * stay clear of the edges of notes and layers, so moving a layer in a probe means moving its
 * window here.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/SoundClip.h"
#include "support/Hearing.h"

namespace engine {
namespace {

Hearing Hear(std::string_view resource, int channel = 0) {
    return Hearing::OfClip(*Resources::Load<SoundClip>(resource), channel);
}

TEST(BakedEffect, HasItsLayersAtTheirPitchesHeightsAndTimes) {
    const Hearing tones = Hear("Probes/Tones");
    EXPECT_NEAR(tones.Between(0.01, 0.23).Pitch(), 440, 0.5);
    EXPECT_NEAR(tones.Between(0.01, 0.23).Peak(), 0.6, 0.001);
    EXPECT_EQ(tones.Between(0.251, 0.299).Peak(), 0);
    // The window is centred on 0.6 s. A glide between 200 and 800 Hz that moves by equal ratios
    // passes 400 there, while one moving by equal steps in hertz would pass 500.
    EXPECT_NEAR(tones.Between(0.58, 0.62).Pitch(), 400, 5) << "Halfway through two octaves is one octave.";
    EXPECT_NEAR(tones.Between(0.58, 0.62).Peak(), 0.3, 0.001);
    EXPECT_NEAR(tones.Between(1.01, 1.23).Peak(), 0.15, 0.001);
    EXPECT_NEAR(tones.values.size() / 44100.0, 1.9, 0.002);
}

TEST(BakedEffect, FiltersAndEnvelopesShapeAWave) {
    const Hearing shaped = Hear("Probes/Shaped");
    const Hearing plain = shaped.Between(0.05, 0.25);
    const Hearing filtered = shaped.Between(0.35, 0.55);
    EXPECT_NEAR(plain.AmplitudeAt(1500) / plain.AmplitudeAt(500), 1.0 / 3, 0.01);
    // The wave repeats at 500 Hz, so its 87th harmonic lies at 43500 Hz, which sampling at 44100
    // would mirror to 44100 - 43500 = 600.
    EXPECT_LT(plain.AmplitudeAt(600), 0.001) << "Left sharp, its 87th harmonic would fold back to here.";
    EXPECT_NEAR(filtered.AmplitudeAt(500) / plain.AmplitudeAt(500), 0.707, 0.01);
    // With 500 Hz at the cutoff, a second-order low-pass leaves 1 / sqrt(1 + 3^4) = 0.11 at three
    // times that; a first-order one would leave 0.32.
    EXPECT_NEAR(filtered.AmplitudeAt(1500) / plain.AmplitudeAt(1500), 0.11, 0.01);
    EXPECT_NEAR(shaped.Between(0.8, 0.81).Peak() / plain.Peak(), 0.1, 0.005) << "A third of the way to 60 dB down.";
}

TEST(BakedEffect, ADroneIsLevelAllTheWayRound) {
    const Hearing hum = Hear("Probes/Hum");
    ASSERT_EQ(hum.values.size(), 22050u);
    // The bound lies between the last two multiples of 0.02, so rounding in the repeated sum
    // cannot add a window past the end: the last one runs from 0.48 to 0.5.
    for (double start = 0; start < 0.49; start += 0.02) {
        EXPECT_NEAR(hum.Between(start, start + 0.02).Peak(), 0.5, 0.005) << start;
    }
}

TEST(BakedEffect, KeepsItsTakesApartAtOneLengthAndTheirOwnLoudness) {
    const Ref<SoundClip> clip = Resources::Load<SoundClip>("Probes/Takes");
    ASSERT_EQ(clip->Takes(), 3);
    EXPECT_NEAR(clip->Length(), 0.35, 0.01) << "Each is as long as the longest.";
    const Hearing all = Hearing::OfClip(*clip);
    const double length = clip->Length();
    const struct {
        double pitch, peak;
    } takes[] = {{440, 0.3}, {659.3, 0.6}, {880, 0.3}};
    for (int take = 0; take < 3; ++take) {
        // Takes lie end to end in the samples and Length() is that of one take, so take 1 runs
        // from 0.35 to 0.7 s.
        const Hearing heard = all.Between(take * length, (take + 1) * length);
        EXPECT_NEAR(heard.Between(0.02, 0.2).Pitch(), takes[take].pitch, 2) << take;
        EXPECT_NEAR(heard.Peak(), takes[take].peak, 0.01) << take;
        EXPECT_LT(std::abs(heard.values.front()) + std::abs(heard.values.back()), 0.005) << take << " clicks";
    }
}

TEST(BakedMusic, PlaysItsNotesInTimeAndRingsOnOverTheSeam) {
    const Hearing left = Hear("Probes/Flute");
    ASSERT_EQ(left.values.size(), 88200u);
    EXPECT_GT(left.Between(0.7, 0.8).AmplitudeAt(440), 10 * left.Between(0.7, 0.8).AmplitudeAt(659.3));
    EXPECT_GT(left.Between(1.7, 1.8).AmplitudeAt(659.3), 10 * left.Between(1.7, 1.8).AmplitudeAt(440));
    // The second note is still sounding when the two seconds are over; its tail is folded onto the
    // start, so the loop opens with 659.3 Hz.
    EXPECT_GT(left.Between(0, 0.02).AmplitudeAt(659.3), 0.05);
    EXPECT_LT(left.Between(0.4, 0.5).Peak(), 0.05);
    EXPECT_LT(Hear("Probes/Flute", 1).Peak(), left.Peak() / 2);
}

// A long sound is held compressed, a tenth of its samples, and decodes to its whole length and pitches.
TEST(BakedEffect, ALongOneIsHeldCompressedAndDecodesWhole) {
    const Ref<SoundClip> clip = Resources::Load<SoundClip>("Probes/Glide");
    ASSERT_TRUE(clip->IsCompressed());
    EXPECT_TRUE(clip->Pcm().empty());
    EXPECT_LT(clip->Compressed().size(), clip->SampleCount() * sizeof(std::int16_t) / 8);
    const Hearing heard = Hearing::OfClip(*clip);
    ASSERT_EQ(heard.values.size(), static_cast<std::size_t>(clip->SampleCount()));
    EXPECT_NEAR(clip->Length(), 12, 0.05);
    for (const double seconds : {1.0, 6.0, 11.0}) {
        // Pitch is taken at the middle of the window, hence the 0.05. The glide climbs two octaves
        // in 12 s, so at 6 s it should be 200 * 4^(6.05 / 12), about 402 Hz.
        const double expected = 200 * std::pow(4, (seconds + 0.05) / 12);
        EXPECT_NEAR(heard.Between(seconds, seconds + 0.1).Pitch(), expected, expected * 0.01) << seconds;
        EXPECT_NEAR(heard.Between(seconds, seconds + 0.1).Peak(), 0.5, 0.01) << seconds;
    }
    EXPECT_EQ(Resources::Load<SoundClip>("Probes/Flute")->IsCompressed(), false) << "Short ones are kept as samples.";
}

TEST(BakedExamples, LoopsJoinAndTheRestStartAndEndInSilence) {
    const auto clips = Resources::LoadAll<SoundClip>("Examples");
    EXPECT_EQ(clips.size(), 7u);
    for (const Ref<SoundClip>& clip : clips) {
        const Hearing heard = Hearing::OfClip(*clip);
        EXPECT_GT(heard.Peak(), 0.5) << clip->Name();
        // A loop may begin and end at a height other than zero as long as the two ends meet, so
        // these two are judged by their seam instead.
        if (clip->Name() == "Groove" || clip->Name() == "Rocket") {
            EXPECT_LT(heard.Seam(), 1.1) << clip->Name();
        } else {
            EXPECT_LT(std::abs(heard.values.front()) + std::abs(heard.values.back()), 0.005) << clip->Name();
        }
    }
}

}  // namespace
}  // namespace engine
