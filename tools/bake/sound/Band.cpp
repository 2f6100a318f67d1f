/*
 * Plays notes through FluidSynth into a left and a right buffer. `Take` seats an instrument on a
 * channel, and `Strike` starts or ends its notes. A strike carries no time of its own: it falls
 * where the recording currently ends. A caller therefore goes through the notes in order of time,
 * with `PlayUntil` up to each one before striking it, and once more for the tail.
 */
#include "bake/sound/Band.h"

#include <cmath>
#include <mutex>

#include <fmt/core.h>

#include "engine/runtime/Errors.h"

namespace bake {

namespace {

constexpr int DRUM_BANK = 128;
constexpr int VOLUME_CONTROL = 7;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;

// Maps 0 to 1 onto the 0 to 127 of a MIDI value; 0.5 gives 64.
int ToMidi(double share) {
    return static_cast<int>(std::lround(share * 127));
}

fluid_synth_t* NewSynth(fluid_settings_t* settings) {
    // FluidSynth fills its global tables with its first synthesiser, unguarded.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);

    // The settings have to be in place before the synthesiser is created, which is when it reads
    // them.
    fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings, "synth.midi-channels", Band::CHANNELS);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", true);  // Decoding the whole font takes seconds.
    fluid_settings_setint(settings, "synth.lock-memory", false);
    fluid_settings_setint(settings, "synth.chorus.active", false);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.3);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.8);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
    return new_fluid_synth(settings);
}

}  // namespace

Band::Band()
    : _settings(new_fluid_settings(), &delete_fluid_settings), _synth(NewSynth(_settings.get()), &delete_fluid_synth) {
    // A synthesiser that could not be created ends in the same error as a font that could not be
    // loaded.
    _font = _synth ? fluid_synth_sfload(_synth.get(), SOUND_FONT, false) : FLUID_FAILED;
    if (_font == FLUID_FAILED) {
        throw IoError(fmt::format("FluidSynth can't load '{}'.", SOUND_FONT));
    }
}

void Band::Take(int channel, const Seat& seat) {
    const int bank = seat.drums ? DRUM_BANK : 0;
    // Looked up before anything is changed, so a missing instrument leaves the channel as it was.
    if (!fluid_sfont_get_preset(fluid_synth_get_sfont_by_id(_synth.get(), _font), bank, seat.program)) {
        throw FormatError(fmt::format("There is no {} number {}.", seat.drums ? "drum kit" : "program", seat.program));
    }
    fluid_synth_set_channel_type(_synth.get(), channel, seat.drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
    fluid_synth_program_select(_synth.get(), channel, _font, bank, seat.program);
    // A volume of 0.25 is sent as 64, about half of 127, which squares back to about a quarter.
    fluid_synth_cc(_synth.get(), channel, VOLUME_CONTROL, ToMidi(std::sqrt(seat.volume)));  // MIDI squares it.
    // Shifts -1 to 1 onto 0 to 1, so the centre is sent as 64.
    fluid_synth_cc(_synth.get(), channel, PAN_CONTROL, ToMidi((seat.pan + 1) / 2));
    fluid_synth_cc(_synth.get(), channel, REVERB_CONTROL, ToMidi(seat.reverb));
}

void Band::Strike(int channel, int key, double force) {
    // A note-on with a velocity of 0 counts as a note-off in MIDI. Forces below about 0.004 round
    // to that too.
    fluid_synth_noteon(_synth.get(), channel, key, ToMidi(force));
}

// The length of the recording is the clock, so a sample that is already reached adds nothing. It
// can't go on after `TakeRecording`, which moves both buffers out.
void Band::PlayUntil(std::size_t sample) {
    Signal& left = _recording[0];
    Signal& right = _recording[1];
    const int start = static_cast<int>(left.size());
    const int end = static_cast<int>(sample);
    if (end > start) {
        left.resize(end);
        right.resize(end);
        fluid_synth_write_float(_synth.get(), end - start, left.data(), start, 1, right.data(), start, 1);
    }
}

}  // namespace bake
