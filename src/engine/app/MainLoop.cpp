/*
 * Paces the loop, hands events to the window and runs frames until a quit is requested.
 */
#include "engine/app/MainLoop.h"

#include <csignal>

#include "engine/app/Frame.h"
#include "engine/app/FramePacer.h"
#include "engine/app/Window.h"

namespace engine {

namespace {

constexpr double PAUSED_PATIENCE = 0.1;  ///< Seconds. How long a signal can go unnoticed while minimised.

constinit int targetRate = MainLoop::DEFAULT_RATE;

}  // namespace

int MainLoop::TargetRate() {
    return targetRate;
}

void MainLoop::SetTargetRate(int framesPerSecond) {
    targetRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_RATE;
}

void MainLoop::QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        // The handler only sets an atomic flag, which the loop reads on its next round.
        std::signal(number, [](int) { Frame::RequestQuit(); });
    }
}

void MainLoop::Run(Window& window) {
    const Callback<> draw = Unowned([&window] { window.Draw(); });
    FramePacer pacer;
    while (!Frame::IsQuitRequested()) {
        // Also called while paused, so the first frame afterwards does not receive the whole pause
        // as its time.
        const double seconds = pacer.AwaitFrame(targetRate);
        // While paused this waits for events instead of polling.
        window.HandleEvents(Frame::IsPaused() ? PAUSED_PATIENCE : 0);
        if (!Frame::IsPaused()) {
            Frame::Run(seconds, draw);
        }
    }
}

}  // namespace engine
