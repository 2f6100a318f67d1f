#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/runtime/time/RealClock.h"
#include "engine/scene/CaptureClock.h"
#include "engine/scene/FrameClock.h"

namespace engine {

namespace {

constinit FrameClock frameClock;

}  // namespace

FrameClock& FrameClock::Get() {
    return frameClock;
}

void FrameClock::BeginFrame(double realSeconds) {
    ++frame;
    unscaledDelta =
        captureFramerate > 0 ? 1.0f / static_cast<float>(captureFramerate) : static_cast<float>(realSeconds);
    // Only the scaled clock is capped, so that a hitch moves the run no further than its rules allow in one frame.
    // The unscaled clock stays real time, as the timers, the waits for real seconds and the frame-rate counts need.
    delta = std::min(unscaledDelta, Time::LONGEST_FRAME) * scale;
    unscaled += unscaledDelta;
    scaled += delta;
}

bool FrameClock::TakeFixedStep() {
    isInFixedStep = HasReached(scaled, static_cast<double>(fixedSteps + 1) * Time::FIXED_STEP);
    fixedSteps += isInFixedStep ? 1 : 0;
    return isInFixedStep;
}

float Time::Delta() {
    return frameClock.isInFixedStep ? FIXED_STEP : frameClock.delta;
}

float Time::UnscaledDelta() {
    return frameClock.unscaledDelta;
}

float Time::Scaled() {
    return static_cast<float>(frameClock.scaled);
}

float Time::Unscaled() {
    return static_cast<float>(frameClock.unscaled);
}

float Time::SinceSceneLoad() {
    return static_cast<float>(frameClock.scaled - frameClock.sceneLoadedAt);
}

float Time::Real() {
    return static_cast<float>(RealClock::Seconds());
}

std::int64_t Time::Frame() {
    return frameClock.frame;
}

float Time::Scale() {
    return frameClock.scale;
}

int CaptureClock::Framerate() {
    return frameClock.captureFramerate;
}

void CaptureClock::SetFramerate(int framesPerSecond) {
    frameClock.captureFramerate = std::max(0, framesPerSecond);
}

void Time::SetScale(float scale) {
    frameClock.scale = std::max(0.0f, scale);
}

}  // namespace engine
