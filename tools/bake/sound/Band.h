#pragma once

#include <memory>

#include <fluidsynth.h>

#include "bake/sound/Signal.h"

namespace bake {

/// General MIDI instruments, each on a channel of its own, played through FluidSynth into a stereo recording.
class Band {
public:
    static constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
    static constexpr int CHANNELS = 32;

    struct Seat {
        int program = 0;
        bool drums = false;
        double volume = 1;  ///< As a factor on the signal, up to 1.
        double pan = 0;     ///< -1 is left.
        double reverb = 0;  ///< 0 to 1.
    };

    Band();

    /// Throws `FormatError` for an instrument that the sound font lacks.
    void Take(int channel, const Seat& seat);
    /// A force of 0 ends the note.
    void Strike(int channel, int key, double force);
    void PlayUntil(std::size_t sample);

    /// Left and right.
    std::vector<Signal> TakeRecording() { return std::move(_recording); }

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth;
    int _font = FLUID_FAILED;
    std::vector<Signal> _recording = std::vector<Signal>(2);
};

}  // namespace bake
