#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "drive/FrameWatch.h"
#include "engine/render/Graphics.h"
#include "foundation/UsingEngine.h"

namespace engine {
class SoundDevice;
}

namespace zemlin::bench {

/// What the benchmark reports of the frames that it measured.
struct FrameFigures {
    double frameMsP50 = 0;
    double frameMsP99 = 0;
    double simMsMean = 0;
    double simMsMax = 0;
    int trianglesMax = 0;
    int drawsMax = 0;
    double allocationsPerFrame = 0;
    std::int64_t frames = 0;
    /// Over the frames whose fragments were counted, each pixel's fragments that passed the depth test, and those
    /// with the ones that it rejected; `fragmentsMax` is the most of any one frame.
    double fragmentsMean = 0;
    double fragmentsMax = 0;
    double fragmentsTestedMean = 0;
    std::int64_t countedFragmentFrames = 0;
    double countingSeconds = 0;  ///< Real time spent counting them, outside the frames' times.
    /// Each camera's share of `fragmentsMean`, in the order drawn.
    std::vector<engine::PassFragments> fragmentsByCamera;
};

/// Draws every frame through the current context and waits for the picture, mixes the frame's sound into memory, and
/// times and counts what the game's thread did. The mixing stands for the audio thread's, so it is neither timed nor
/// counted. If it `countsFragments`, it counts them every so often too, which takes a target and buffers of its own.
class FrameMeter final : public drive::FrameWatch {
public:
    FrameMeter(SoundDevice& sound, int framesPerSecond, bool countsFragments);

    /// From the next frame on, the frames count towards the figures, and after that many of them the heap too: by then
    /// the pools have filled.
    void StartMeasuring(std::int64_t warmFrames) {
        _isMeasuring = true;
        _warmFrames = warmFrames;
    }

    /// The frames measured so far.
    std::int64_t Frames() const { return static_cast<std::int64_t>(_frameMs.size()); }
    FrameFigures Figures() const;

    void Starting() override;
    void Draw() override;
    void Ended() override;

private:
    using Clock = std::chrono::steady_clock;

    void Hear();
    void CountFragments();

    SoundDevice& _sound;
    int _framesPerSecond;
    bool _countsFragments;
    double _owedSamples = 0;  ///< Due to the mixer but not yet rendered, below one.
    bool _isMeasuring = false;
    std::int64_t _warmFrames = 0;

    Clock::time_point _started;
    Clock::duration _drawing{};
    std::int64_t _allocationsBefore = 0;

    std::vector<double> _frameMs;
    double _simMsSum = 0;
    double _simMsMax = 0;
    int _trianglesMax = 0;
    int _drawsMax = 0;
    std::int64_t _allocations = 0;
    std::int64_t _countedFrames = 0;

    double _fragmentsSum = 0;
    double _fragmentsMax = 0;
    double _fragmentsTestedSum = 0;
    std::int64_t _fragmentFrames = 0;
    Clock::duration _counting{};
    std::vector<PassFragments> _fragmentsByCamera;
};

}  // namespace zemlin::bench
