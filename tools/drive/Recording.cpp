/*
 * Writes the game's sound to a WAV file frame by frame, with a list of sound starts beside it. The
 * constructor puts down a header for no samples to hold the place, each `Hear` appends one frame's
 * samples and notes what began in it, and the destructor goes back to write the true sizes.
 * `_samples` serves both outputs: the times in the list and the sizes in the header come from it.
 */
#include "drive/Recording.h"

#include <cmath>

#include <fmt/core.h>

#include "drive/Vocabulary.h"
#include "engine/audio/SoundSource.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Scene.h"

namespace zemlin::drive {

namespace {

constexpr std::uint16_t CHANNELS = 2;
constexpr std::uint16_t FLOATS = 3;  ///< The format tag of IEEE floats.
constexpr std::uint16_t BYTES_PER_VALUE = sizeof(float);
constexpr std::uint32_t HEADER_BYTES = 44;

template <class Value>
void Put(std::ofstream& file, Value value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof(value));
}

Reading DeepestLimit() {
    const SoundDevice* device = SoundDevice::Current();
    return Reading(device ? device->DeepestLimit() : 1.0f);
}

const Teach LIMIT(Probe{"deepest-limit", &DeepestLimit});

}  // namespace

Recording::Recording(const std::string& path)
    : _file(path, std::ios::binary | std::ios::trunc), _cues(path + ".cues", std::ios::trunc) {
    if (!_file || !_cues) {
        throw IoError(fmt::format("Can't write the recording to '{}'.", path));
    }
    WriteHeader();
}

Recording::~Recording() {
    _file.seekp(0);
    WriteHeader();
}

void Recording::Hear(double seconds) {
    const double from = static_cast<double>(_samples) / SoundDevice::MEMORY_RATE;
    // Only whole samples can be rendered, so the fraction is carried over: at 800.4 samples a
    // frame, three frames render 800, 800 and 801, and 0.2 stays owed.
    _owed += seconds * SoundDevice::MEMORY_RATE;
    const double whole = std::floor(_owed);
    _owed -= whole;
    // Without a device, silence keeps the file in step with the frames.
    const std::vector<float> values = SoundDevice::Current() == &_device
                                          ? _device.Render(static_cast<int>(whole))
                                          : std::vector<float>(static_cast<std::size_t>(whole) * CHANNELS);
    _file.write(reinterpret_cast<const char*>(values.data()),
                static_cast<std::streamsize>(values.size() * sizeof(float)));
    _samples += static_cast<std::uint32_t>(whole);
    NoteStarts(from);
}

void Recording::NoteStarts(double second) {
    std::unordered_map<InstanceId, Heard> playing;
    for (const Ref<SoundSource>& source : Scene::FindAll<SoundSource>()) {
        if (!source->IsPlaying() || !source->Clip()) {
            continue;
        }
        const Heard now{source->Clip()->Id(), source->Sample()};
        const auto was = _playing.find(source->Id());
        // A sound has started if its source was not playing last frame, has another clip, or went
        // back without looping, say from sample 9000 to 400. A looping source goes back by itself
        // at each round.
        const bool isNew = was == _playing.end() || was->second.clip != now.clip ||
                           (!source->Loops() && now.sample < was->second.sample);
        if (isNew) {
            _cues << fmt::format("{:.3f}\t{}\t{:.3f}\t{:.3f}\n", second, source->Clip()->Name(), source->Volume(),
                                 source->Pitch());
        }
        playing.emplace(source->Id(), now);
    }
    // Sources that stopped drop out here, so one that plays again later is listed anew.
    _playing = std::move(playing);
}

void Recording::WriteHeader() {
    // Ten samples make 80 bytes of data and a RIFF size of 116, which leaves out the first 8 bytes
    // of the file.
    const std::uint32_t dataBytes = _samples * CHANNELS * BYTES_PER_VALUE;
    _file.write("RIFF", 4);
    Put<std::uint32_t>(_file, HEADER_BYTES - 8 + dataBytes);
    _file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(_file, 16);
    Put(_file, FLOATS);
    Put(_file, CHANNELS);
    Put<std::uint32_t>(_file, SoundDevice::MEMORY_RATE);
    Put<std::uint32_t>(_file, SoundDevice::MEMORY_RATE * CHANNELS * BYTES_PER_VALUE);
    // The type is spelled out because the product is an `int`, which would put four bytes into a
    // field of two.
    Put<std::uint16_t>(_file, CHANNELS * BYTES_PER_VALUE);
    Put<std::uint16_t>(_file, BYTES_PER_VALUE * 8);
    _file.write("data", 4);
    Put(_file, dataBytes);
    _file.seekp(0, std::ios::end);
}

}  // namespace zemlin::drive
