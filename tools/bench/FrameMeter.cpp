/*
 * Measures what each frame costs in time, heap allocations, triangles, draws and, if asked,
 * fragments. Each frame goes through Starting, Draw and Ended in that order: the first notes the
 * clock and the allocation count, the second times the drawing, and the last takes the differences
 * and adds them to the running sums. Figures turns those into means, maxima and percentiles at any
 * point.
 */
#include "bench/FrameMeter.h"

#include <algorithm>
#include <cmath>

#include "bench/CountedNew.h"
#include "engine/audio/SoundDevice.h"
#include "engine/render/Graphics.h"

namespace zemlin::bench {

namespace {

/// Measured frames apart that the fragments are counted, once the frame's time is taken. Counting draws the frame
/// twice more and reads every pass back, so more often would slow the run a lot.
constexpr std::int64_t FRAGMENT_COUNT_EVERY = 60;

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// The nearest-rank percentile of values that are not all sorted yet.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    // Of 10 values, a share of 0.5 gives rank 5, the fifth smallest, at index 4. The clamp keeps a
    // share of 0 on the first value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, values.size()) - 1);
    // Reorders the values, which is why they are taken as a copy.
    std::ranges::nth_element(values, nth);
    return *nth;
}

}  // namespace

FrameMeter::FrameMeter(SoundDevice& sound, int framesPerSecond, bool countsFragments)
    : _sound(sound), _framesPerSecond(framesPerSecond), _countsFragments(countsFragments) {}

void FrameMeter::Starting() {
    // Without this, a frame that isn't drawn would have the last one's drawing time taken off.
    _drawing = {};
    _allocationsBefore = AllocationCount();
    _started = Clock::now();
}

void FrameMeter::Draw() {
    const Clock::time_point started = Clock::now();
    Graphics::DrawFrame();
    // Waits for the drawing to finish, so that its time falls into this frame and not a later one.
    Graphics::WaitForDrawing();
    _drawing = Clock::now() - started;
}

// Time and allocations are read before anything else, so that the sound and the meter's own
// bookkeeping stay out of the figures.
void FrameMeter::Ended() {
    const Clock::duration took = Clock::now() - _started;
    const std::int64_t allocations = AllocationCount() - _allocationsBefore;
    // Runs for unmeasured frames too, so that the sound keeps pace with the game from the start.
    Hear();
    if (!_isMeasuring) {
        return;
    }
    _frameMs.push_back(Milliseconds(took));
    const double simMs = Milliseconds(took - _drawing);
    _simMsSum += simMs;
    _simMsMax = std::max(_simMsMax, simMs);
    const FrameStatistics drawn = Graphics::LastFrame();
    _trianglesMax = std::max(_trianglesMax, drawn.triangles);
    _drawsMax = std::max(_drawsMax, drawn.draws);
    // Allocations have their own frame count, as the warm-up frames are left out of their mean but
    // not out of the times.
    if (Frames() > _warmFrames) {
        _allocations += allocations;
        ++_countedFrames;
    }
    // Falls on frames 1, 61, 121 and so on, so even a short run has one count.
    if (_countsFragments && Frames() % FRAGMENT_COUNT_EVERY == 1) {
        CountFragments();
    }
}

void FrameMeter::CountFragments() {
    const Clock::time_point started = Clock::now();
    const FragmentCounts counts = Graphics::CountFragments();
    // Kept apart, so that the cost of counting can be told from that of the run.
    _counting += Clock::now() - started;
    _fragmentsSum += counts.passed.mean;
    _fragmentsMax = std::max(_fragmentsMax, counts.passed.mean);
    _fragmentsTestedSum += counts.tested.mean;
    ++_fragmentFrames;
    for (const PassFragments& pass : counts.passes) {
        // Passes that share a camera are added together; a camera not met before starts from zero.
        const auto same = std::ranges::find(_fragmentsByCamera, pass.camera, &PassFragments::camera);
        PassFragments& sum = same == _fragmentsByCamera.end()
                                 ? _fragmentsByCamera.emplace_back(PassFragments{.camera = pass.camera})
                                 : *same;
        sum.passed += pass.passed;
        sum.tested += pass.tested;
    }
}

// Carries the fraction of a sample over to the next frame. At 100.5 samples a frame it would
// render 100, 101, 100 and so on, and never drift from the game's time.
void FrameMeter::Hear() {
    _owedSamples += static_cast<double>(SoundDevice::MEMORY_RATE) / _framesPerSecond;
    const int samples = static_cast<int>(_owedSamples);
    _owedSamples -= samples;
    _sound.Render(samples);
}

FrameFigures FrameMeter::Figures() const {
    const auto frames = static_cast<double>(_frameMs.size());
    const auto fragmentFrames = static_cast<double>(_fragmentFrames);
    // Divides a copy, as the sums must stay whole for later frames. With no frame counted the list
    // is empty, so nothing is divided by zero.
    std::vector<PassFragments> byCamera = _fragmentsByCamera;
    for (PassFragments& pass : byCamera) {
        pass.passed /= fragmentFrames;
        pass.tested /= fragmentFrames;
    }
    return {
        .frameMsP50 = Percentile(_frameMs, 0.5),
        .frameMsP99 = Percentile(_frameMs, 0.99),
        .simMsMean = frames == 0 ? 0 : _simMsSum / frames,
        .simMsMax = _simMsMax,
        .trianglesMax = _trianglesMax,
        .drawsMax = _drawsMax,
        .allocationsPerFrame =
            _countedFrames == 0 ? 0 : static_cast<double>(_allocations) / static_cast<double>(_countedFrames),
        .frames = Frames(),
        .fragmentsMean = fragmentFrames == 0 ? 0 : _fragmentsSum / fragmentFrames,
        .fragmentsMax = _fragmentsMax,
        .fragmentsTestedMean = fragmentFrames == 0 ? 0 : _fragmentsTestedSum / fragmentFrames,
        .countedFragmentFrames = _fragmentFrames,
        .countingSeconds = std::chrono::duration<double>(_counting).count(),
        .fragmentsByCamera = byCamera,
    };
}

}  // namespace zemlin::bench
