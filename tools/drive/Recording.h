#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <unordered_map>

#include "engine/audio/SoundDevice.h"
#include "foundation/UsingEngine.h"

namespace zemlin::drive {

/// What the game plays, heard through memory in step with its frames and written to a WAV file of 32-bit floats, so
/// that whatever goes past full scale is kept as it was. Beside it, `FILE.cues` lists each sound as it starts: its
/// second, clip, volume and pitch, one a line.
class Recording {
public:
    /// Throws `IoError` if the file can't be written.
    explicit Recording(const std::string& path);
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    /// Finishes the file's header.
    ~Recording();

    /// The sound of a frame of that many seconds.
    void Hear(double seconds);

private:
    struct Heard {
        InstanceId clip = 0;
        int sample = 0;
    };

    void WriteHeader();
    /// Those that started in the frame heard from that second on.
    void NoteStarts(double second);

    SoundDevice _device{SoundOutput::Memory};
    std::ofstream _file;
    std::ofstream _cues;
    std::unordered_map<InstanceId, Heard> _playing;  ///< By source, as of the last frame.
    double _owed = 0;                                ///< Samples due but not yet rendered, below one.
    std::uint32_t _samples = 0;
};

}  // namespace zemlin::drive
