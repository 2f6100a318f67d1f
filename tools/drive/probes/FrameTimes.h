#pragma once

#include <chrono>

// How long the game's frames take in real time, without the script or the bot between them. Headless, a frame draws
// nothing, so this is the simulation alone; with a window it includes the drawing. A stepped clock says nothing of
// this, so it is read from the machine's steady clock.

namespace zemlin::drive {

class FrameTimes {
public:
    /// Wraps one frame of the game.
    class Timing {
    public:
        Timing() : _start(std::chrono::steady_clock::now()) {}
        Timing(const Timing&) = delete;
        Timing& operator=(const Timing&) = delete;
        ~Timing() { Add(std::chrono::steady_clock::now() - _start); }

    private:
        std::chrono::steady_clock::time_point _start;
    };

    static void Add(std::chrono::steady_clock::duration took);
    /// Forgets the frames so far, so that the next readings cover only what follows.
    static void Restart();
};

}  // namespace zemlin::drive
