/*
 * Keeps one reading in seconds, shared by all threads behind a mutex. Each operation enters
 * through LockSettled, which first adds the real time since the last call if the clock was
 * running, and only then reads or changes the state. An interval is therefore always counted under
 * the mode that was in force during it.
 */
#include "engine/runtime/time/RealClock.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/runtime/FirstUse.h"

namespace engine {

namespace {

using Steady = std::chrono::steady_clock;

/// Seconds. A 2 ms budget allows a hundred checks, about what a phone would get through.
constexpr double COST_OF_A_READ = 20e-6;

struct ClockState {
    bool IsRunning() const { return !isStepped || realSpeedScopes > 0; }

    /// Brings `seconds` up to date.
    void Settle() {
        const Steady::time_point now = Steady::now();
        if (IsRunning()) {
            seconds += std::chrono::duration<double>(now - settledAt).count();
        }
        // Moves on even while the clock stands still, or the standstill would be added once it
        // runs again.
        settledAt = now;
    }

    std::mutex mutex;
    Steady::time_point settledAt = Steady::now();
    double seconds = 0;
    bool isStepped = false;
    std::thread::id steppingThread;
    // A count, not a flag, because scopes may overlap; the clock runs until the last one ends.
    int realSpeedScopes = 0;
};

constinit FirstUse<ClockState> state;

// The caller must keep the returned lock while it uses `state`, and must not call this again
// meanwhile, as the mutex is not recursive.
std::unique_lock<std::mutex> LockSettled() {
    std::unique_lock lock(state->mutex);
    state->Settle();
    return lock;
}

}  // namespace

RealClock::RealSpeedScope::RealSpeedScope() {
    const auto lock = LockSettled();
    ++state->realSpeedScopes;
}

RealClock::RealSpeedScope::~RealSpeedScope() {
    const auto lock = LockSettled();
    --state->realSpeedScopes;
}

double RealClock::Seconds() {
    const auto lock = LockSettled();
    if (!state->IsRunning() && std::this_thread::get_id() == state->steppingThread) {
        state->seconds += COST_OF_A_READ;
    }
    return state->seconds;
}

void RealClock::MakeStepped() {
    const auto lock = LockSettled();
    state->isStepped = true;
    state->steppingThread = std::this_thread::get_id();
    state->seconds = 0;
}

bool RealClock::IsStepped() {
    const auto lock = LockSettled();
    return state->isStepped;
}

bool RealClock::IsAtRealSpeed() {
    const auto lock = LockSettled();
    return state->IsRunning();
}

void RealClock::Pass(double seconds) {
    // On the stepping thread the read itself costs 20 µs, so passing 0.5 from 1.0 ends at 1.50002.
    PassUntil(Seconds() + seconds);
}

void RealClock::PassUntil(double seconds) {
    auto lock = LockSettled();
    if (!state->IsRunning()) {
        // A target already behind leaves the reading alone, so the clock never goes back.
        state->seconds = std::max(state->seconds, seconds);
        return;
    }
    const std::chrono::duration<double> remaining(seconds - state->seconds);
    // Released before sleeping, so that other threads can still read the clock.
    lock.unlock();
    std::this_thread::sleep_for(remaining);
}

}  // namespace engine
