/*
 * Keeps one running total of frame times for the whole program: each finished Timing adds its
 * span, and the probes work out their readings from the sum, the count and the longest span when
 * asked.
 */
#include "drive/probes/FrameTimes.h"

#include <algorithm>
#include <cmath>

#include "drive/Vocabulary.h"

namespace zemlin::drive {

namespace {

struct Totals {
    std::int64_t frames = 0;
    std::chrono::steady_clock::duration sum{};
    std::chrono::steady_clock::duration worst{};
};

Totals totals;

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// Milliseconds, to three places: what a frame took on average, or at worst, since the start or the last restart.
Reading Mean() {
    // Rounds by way of whole microseconds: 3 frames in 50 ms give 16.6667, then 16667, then
    // 16.667. With no frames it reads 0 instead of dividing by zero.
    return Reading(totals.frames == 0 ? 0.0 : std::round(Milliseconds(totals.sum) / totals.frames * 1000) / 1000);
}

Reading Worst() {
    return Reading(std::round(Milliseconds(totals.worst) * 1000) / 1000);
}

const Teach FRAME_MS(Probe{"frame-ms", &Mean});
const Teach FRAME_MS_WORST(Probe{"frame-ms-worst", &Worst});
const Teach FRAMES(Probe{"frames", [] { return Reading(totals.frames); }});
const Teach RESTART(Deed{"restart-frame-times", [](const std::string&) { FrameTimes::Restart(); }});

}  // namespace

void FrameTimes::Add(std::chrono::steady_clock::duration took) {
    ++totals.frames;
    totals.sum += took;
    totals.worst = std::max(totals.worst, took);
}

void FrameTimes::Restart() {
    totals = {};
}

}  // namespace zemlin::drive
