#include "debug/benchmark/FramerateTracker.h"

namespace zemlin {

FramerateTracker::FramerateTracker(float /*maxFrameTimeSampleRange*/, int /*maxFrametimeSampleCount*/) {
    // TODO(debug): make the ring of slots, each covering the range over the count
}

void FramerateTracker::StartTracking() {
    // TODO(debug): make the updater object with its markers and start the stopwatch
}

void FramerateTracker::EndTracking() {
    // TODO(debug): stop the stopwatch and take the updater object away
}

void FramerateTracker::Reset() {
    // TODO(debug): restart the stopwatch with no frames counted
}

float FramerateTracker::GetFramerate() const {
    // TODO(debug): frames over the stopwatch's seconds
    return 0;
}

float FramerateTracker::MaxFrameTime() const {
    // TODO(debug): the largest of the ring's slots and the slot being filled
    return 0;
}

}  // namespace zemlin
