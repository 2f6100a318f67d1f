// `native.music { ... }`: a stereo piece or jingle, from notes. content/kit/music.lua is its front.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/Blame.h"
#include "bake/Extension.h"
#include "bake/sound/Band.h"
#include "engine/reflect/Marks.h"
#include "engine/reflect/TypeBuilder.h"

namespace bake {
namespace {

constexpr double LONGEST_PIECE = 300;  ///< Seconds.
constexpr double RING_OUT = 4;         ///< Seconds for the last notes and the room to die away.
constexpr double FADE = 0.5;           ///< The end of that, in case a cymbal has not.

struct Note {
    static void Describe(TypeBuilder<Note>& type) {
        type.Mark(Positional())
            .Field("beat", &Note::beat)
            .Field("beats", &Note::beats)
            .Field("key", &Note::key)
            .Field("force", &Note::force);
    }

    double beat = 0;
    double beats = 1;
    int key = 60;  ///< Middle C.
    double force = 0.75;
};

struct Track : Band::Seat {
    static void Describe(TypeBuilder<Track>& type) {
        type.Field("program", &Track::program)
            .Field("drums", &Track::drums)
            .Field("volume", &Track::volume)
            .Field("pan", &Track::pan)
            .Field("reverb", &Track::reverb)
            .Field("notes", &Track::notes);
    }

    std::vector<Note> notes;
};

struct Piece {
    static void Describe(TypeBuilder<Piece>& type) {
        type.Field("tempo", &Piece::tempo)
            .Field("beats", &Piece::beats)
            .Field("loops", &Piece::loops)
            .Field("peak", &Piece::peak)
            .Field("tracks", &Piece::tracks);
    }

    // At the default 120 beats a minute, beat 3 falls at 3 * 60 / 120 = 1.5 seconds. It divides by
    // the tempo, so MakeMusic checks that before it calls this.
    double SecondsAt(double beat) const { return beat * 60 / tempo; }

    double tempo = 120;  ///< Beats a minute.
    double beats = 0;
    bool loops = true;
    float peak = 0.9f;
    std::vector<Track> tracks;
};

// The defaulted comparison takes the members in the order they are declared: time, then force,
// then channel and key. Moving a member would change the order in which strokes reach the band.
struct Stroke {
    std::size_t sample;
    double force;  ///< 0 ends the note, and so sorts before a new one on the same key.
    int channel;
    int key;

    auto operator<=>(const Stroke&) const = default;
};

// A note may start on the last beat and last as long as the piece, so it can end past `beats`: in
// a piece of 4 beats, one at beat 3 that lasts 2 ends at beat 5. Force starts at 0.01 because 0 is
// what ends a note.
void Check(const Track& track, const Piece& piece) {
    RequireWithin("volume", track.volume, 0, 1);
    RequireWithin("pan", track.pan, -1, 1);
    RequireWithin("reverb", track.reverb, 0, 1);
    for (const Note& note : track.notes) {
        RequireWithin("beat", note.beat, 0, piece.beats);
        RequireWithin("beats", note.beats, 0.01, piece.beats);
        RequireWithin("key", note.key, 0, 127);
        RequireWithin("force", note.force, 0.01, 1);
    }
}

/// Gives each track its channel, and answers all their strokes in order.
std::vector<Stroke> Arrange(const Piece& piece, Band& band) {
    std::vector<Stroke> strokes;
    for (int channel = 0; channel < std::ssize(piece.tracks); ++channel) {
        const Track& track = piece.tracks[channel];
        Blaming(fmt::format("Track {}", channel + 1), [&] {
            Check(track, piece);
            band.Take(channel, track);
        });
        // Two strokes a note: at 120 beats a minute, one at beat 2 that lasts 1 beat is struck at
        // 1 second and ended at 1.5.
        for (const Note& note : track.notes) {
            strokes.push_back({SamplesIn(piece.SecondsAt(note.beat)), note.force, channel, note.key});
            strokes.push_back({SamplesIn(piece.SecondsAt(note.beat + note.beats)), 0, channel, note.key});
        }
    }
    // The strokes were gathered track by track, but the band plays all tracks forward in time
    // together.
    std::sort(strokes.begin(), strokes.end());
    return strokes;
}

// Counts back from the last sample, which becomes 0, to a factor just under 1 where the fade
// begins. The signal must hold at least FADE seconds, or the index would run past its front.
void FadeOut(Signal& signal) {
    const std::size_t length = SamplesIn(FADE);
    for (std::size_t left = 0; left < length; ++left) {
        signal[signal.size() - 1 - left] *= static_cast<float>(left) / length;
    }
}

Value MakeMusic(Job& job, const Value& table) {
    const auto piece = ReadAs<Piece>(table);
    RequireWithin("tempo", piece.tempo, 20, 400);
    // The limit depends on the tempo: at 120 a beat takes 0.5 seconds, which allows 300 / 0.5 =
    // 600 beats.
    RequireWithin("beats", piece.beats, 0.25, LONGEST_PIECE / piece.SecondsAt(1));
    RequireWithin("the number of tracks", piece.tracks.size(), 1, Band::CHANNELS);

    job.Read(Band::SOUND_FONT);  // So that a new font bakes the music again.
    Band band;
    std::size_t lastSample = 0;
    for (const Stroke& stroke : Arrange(piece, band)) {
        // The band is brought up to the moment of the stroke before the stroke is made, and that
        // moment is kept for the ring-out below.
        band.PlayUntil(lastSample = stroke.sample);
        band.Strike(stroke.channel, stroke.key, stroke.force);
    }
    // Counted from the last stroke and not from `beats`, so that a note ending past the piece
    // still gets its whole tail.
    band.PlayUntil(lastSample + SamplesIn(RING_OUT));

    std::vector<Signal> recording = band.TakeRecording();
    std::ranges::for_each(recording, &FadeOut);
    return FinishClip(std::move(recording), piece.loops ? piece.SecondsAt(piece.beats) : 0, piece.peak);
}

const Extension MUSIC(Recipe{"music", &MakeMusic});

}  // namespace
}  // namespace bake
