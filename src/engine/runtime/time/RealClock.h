#pragma once

namespace engine {

/// The time that really passes, from which every other clock is derived. Any thread may read it.
///
/// The driver and the tests make it stepped, so that a run repeats exactly: it then moves only when it is advanced,
/// by a small fixed amount with each read on the thread that made it stepped (so that a time budget runs out at the
/// same place every run), and at real speed while something outside the program is being waited for.
class RealClock {
public:
    /// Keeps a stepped clock going at real speed for as long as it exists, such as for a transfer over a socket.
    class RealSpeedScope {
    public:
        RealSpeedScope();
        RealSpeedScope(const RealSpeedScope&) = delete;
        RealSpeedScope& operator=(const RealSpeedScope&) = delete;
        ~RealSpeedScope();
    };

    /// Since start-up.
    static double Seconds();

    /// Starts again from zero.
    static void MakeStepped();
    static bool IsStepped();
    static bool IsAtRealSpeed();

    /// Lets time pass: a stepped clock jumps, unless it is at real speed; otherwise the thread sleeps.
    static void Pass(double seconds);
    /// The same, for as long as it takes to reach a reading of `Seconds`.
    static void PassUntil(double seconds);
};

}  // namespace engine
