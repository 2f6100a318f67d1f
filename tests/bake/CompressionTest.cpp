/*
 * Synthesises a stereo piece, compresses it and plays it back through SoundStream to compare the
 * result with the samples that went in. The first test looks at the compressed bytes and the
 * stream's properties, the second at each channel by ear-like measures, and the third at seeking.
 * Sample counts and positions are counted per channel, while the buffers hold left and right in
 * turn, so sizes and offsets are doubled wherever the two meet.
 */
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "bake/sound/Compression.h"
#include "engine/audio/SoundStream.h"
#include "engine/runtime/Errors.h"
#include "support/Hearing.h"

namespace bake {
namespace {

constexpr int RATE = Hearing::RATE;
constexpr float FULL_SCALE = 32767;

/// Twelve seconds of stereo that loops: a chord held on the left, plucked notes on the right and a hiss of cymbals
/// on both, every period a whole number of samples so that its end joins its start.
std::vector<std::int16_t> Piece() {
    // Twelve seconds hold 2640, 3330 and 3960 whole cycles of the three chord notes, so the left
    // channel ends in phase with its start. An odd number of seconds would leave 277.5 hertz half
    // a cycle short.
    constexpr int LENGTH = 12 * RATE;
    constexpr int BEAT = RATE / 2;
    // The fixed seed gives the same hiss on every call, which the tests need because each makes
    // the piece afresh.
    std::minstd_rand noise(7);
    std::normal_distribution<float> hiss(0, 0.03f);
    std::vector<std::int16_t> values;
    for (int sample = 0; sample < LENGTH; ++sample) {
        const double time = static_cast<double>(sample) / RATE;
        double left = 0;
        for (const double hertz : {220.0, 277.5, 330.0}) {
            left += 0.15 * std::sin(2 * std::numbers::pi * hertz * time);
        }
        // The pluck's phase restarts with every beat, so 660 hertz begins at zero each time and
        // nothing jumps at its onset.
        const double sinceBeat = static_cast<double>(sample % BEAT) / RATE;
        const double right = 0.4 * std::exp(-8 * sinceBeat) * std::sin(2 * std::numbers::pi * 660 * sinceBeat);
        const float cymbal = hiss(noise) * static_cast<float>(std::exp(-20 * sinceBeat));
        // The chord peaks below 0.45 and the pluck below 0.4, which leaves the hiss ample room
        // before the 16 bits overflow.
        values.push_back(static_cast<std::int16_t>(std::lround((left + cymbal) * FULL_SCALE)));
        values.push_back(static_cast<std::int16_t>(std::lround((right + cymbal) * FULL_SCALE)));
    }
    return values;
}

Hearing Decoded(const Bytes& compressed, int channel) {
    SoundStream stream(std::make_shared<const Bytes>(compressed));
    std::vector<std::int16_t> values(static_cast<std::size_t>(stream.SampleCount()) * stream.Channels());
    // Cut to what was really read, so that a short read shows as a difference in size and not as
    // silence at the end.
    values.resize(static_cast<std::size_t>(stream.Read(values)) * stream.Channels());
    return Hearing::Of(values, stream.Channels(), channel, FULL_SCALE);
}

double Rms(const Hearing& heard) {
    double sum = 0;
    for (const float value : heard.values) {
        sum += static_cast<double>(value) * value;
    }
    return std::sqrt(sum / heard.values.size());
}

double Decibels(double ratio) {
    // For amplitudes, hence 20 and not 10: a ratio of 0.1 is -20 decibels.
    return 20 * std::log10(ratio);
}

TEST(Compression, IsTheSameBytesEveryTimeAndATenthOfTheSamples) {
    const std::vector<std::int16_t> piece = Piece();
    const Bytes compressed = Compress(piece, 2, RATE);
    EXPECT_EQ(compressed, Compress(piece, 2, RATE));
    EXPECT_LT(compressed.size(), piece.size() * sizeof(std::int16_t) / 8);
    const SoundStream stream(std::make_shared<const Bytes>(compressed));
    EXPECT_EQ(stream.Channels(), 2);
    EXPECT_EQ(stream.Rate(), RATE);
    EXPECT_EQ(stream.SampleCount(), static_cast<int>(piece.size() / 2)) << "Not a sample more or less.";
}

// What the ear would tell apart: the loudness, the balance of high and low, a click where the loop comes round.
TEST(Compression, DecodesToTheSameLevelsSpectrumAndSeam) {
    const std::vector<std::int16_t> piece = Piece();
    const Bytes compressed = Compress(piece, 2, RATE);
    for (int channel = 0; channel < 2; ++channel) {
        const Hearing raw = Hearing::Of(piece, 2, channel, FULL_SCALE);
        const Hearing decoded = Decoded(compressed, channel);
        // Stops here on a difference, since the subtraction below indexes both by the same count.
        ASSERT_EQ(decoded.values.size(), raw.values.size());
        EXPECT_NEAR(Decibels(Rms(decoded) / Rms(raw)), 0, 0.1) << channel;
        for (const double hertz : {220.0, 277.5, 330.0, 660.0}) {
            const double expected = raw.Between(2, 4).AmplitudeAt(hertz);
            // The left has no pluck and the right no chord, so some expected amplitudes are near
            // zero; the added 1e-3 keeps their tolerance from vanishing.
            EXPECT_NEAR(decoded.Between(2, 4).AmplitudeAt(hertz), expected, 0.02 * expected + 1e-3) << hertz;
        }
        // Subtracting sample by sample also catches a delay, which would leave level and spectrum
        // as they were.
        Hearing difference = decoded;
        for (std::size_t index = 0; index < difference.values.size(); ++index) {
            difference.values[index] -= raw.values[index];
        }
        EXPECT_LT(Decibels(Rms(difference) / Rms(raw)), -20) << channel << ": what it loses, against the music";
        // Where the raw seam measures below 1, the limit stays at 1.1.
        EXPECT_LT(decoded.Seam(), std::max(1.1f, raw.Seam() * 1.1f)) << channel;
        EXPECT_LT(std::abs(decoded.values.front() - raw.values.front()), 0.01f) << channel;
    }
}

// A decoder sent back to the start or into the middle reads what it read the first time, as a loop needs.
TEST(Compression, ASeekReadsTheSameSamplesAsReadingThrough) {
    const Bytes compressed = Compress(Piece(), 2, RATE);
    SoundStream stream(std::make_shared<const Bytes>(compressed));
    std::vector<std::int16_t> whole(static_cast<std::size_t>(stream.SampleCount()) * 2);
    ASSERT_EQ(stream.Read(whole), stream.SampleCount());
    EXPECT_EQ(stream.Read(whole), 0) << "At the end.";
    // The last place has 10 samples left, so the read gives 10 although the buffer holds 1000 for
    // each channel.
    for (const int at : {0, 12345, RATE * 7, stream.SampleCount() - 10}) {
        stream.Seek(at);
        std::vector<std::int16_t> part(2000);
        const int read = stream.Read(part);
        EXPECT_EQ(read, std::min(1000, stream.SampleCount() - at)) << at;
        EXPECT_TRUE(std::equal(part.begin(), part.begin() + 2L * read, whole.begin() + 2L * at)) << at;
        EXPECT_EQ(stream.Position(), at + read);
    }
    // A stream cut to 100 bytes is refused on construction, before anything is read.
    EXPECT_THROW(SoundStream(std::make_shared<const Bytes>(Bytes(compressed.begin(), compressed.begin() + 100))),
                 FormatError);
}

}  // namespace
}  // namespace bake
