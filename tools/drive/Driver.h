#pragma once

#include <memory>
#include <optional>
#include <string>

#include "drive/FrameWatch.h"
#include "drive/Recording.h"
#include "engine/app/FramePacer.h"
#include "engine/app/Window.h"
#include "engine/audio/SoundDevice.h"
#include "engine/input/KeyboardKey.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"
#include "foundation/UsingEngine.h"

namespace zemlin::drive {

class Autoplayer;
class Footage;

/// Holds the phone while a script plays: it lets time pass frame by frame, and touches the screen. Points are
/// fractions of the screen, from its bottom left. Time stops once the game has asked to quit. While the game has no
/// focus, as under an ad network's full-screen ad, touches and keys reach what has it and not the game: the time
/// that they take passes all the same.
class Driver {
public:
    /// `recording` names a WAV file for what the game plays, or is empty.
    Driver(int framesPerSecond, bool watched, const std::string& recording = {});
    ~Driver();

    /// Throws `ScriptFailure` if an exception has escaped a callback, or a signal has come.
    static void CheckHealth();
    /// Throws `ScriptFailure` unless there is an active object of that name or path.
    static SceneObject& Find(const std::string& path);

    /// A frame's worth of time. No frame runs while the game is suspended.
    void Step();
    /// The nearest whole number of steps.
    void Wait(double seconds);

    /// Steps until the condition holds, and answers whether it did in time.
    template <class Condition>
    bool WaitUntil(const Condition& holds, double seconds) {
        for (std::int64_t steps = StepsIn(seconds); !holds(); --steps) {
            if (steps == 0 || HasQuit()) {
                return false;
            }
            Step();
        }
        return true;
    }

    void Tap(Vec2 point);
    /// In a straight line, at an even speed.
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// A flick from the middle of the screen.
    void Swipe(Vec2 direction);
    void Strike(KeyboardKey key);

    void Suspend();
    void Resume();
    bool HasQuit() const;
    int FramesPerSecond() const { return _framesPerSecond; }

    Image Screenshot();

    /// From the next frame on, keeps a picture of every `1 / framesPerSecond` seconds, until `StopFilming`.
    void StartFilming(std::string path, int framesPerSecond);
    /// Writes what was recorded as one looping animation, if a recording runs; answers the frames that it has.
    int StopFilming();

    /// From the next frame on, until it is given null.
    void SetFrameWatch(FrameWatch* watch) { _watch = watch; }

    /// The one bot of the session: what it learns in one `autoplay` it still knows in the next.
    Autoplayer& Bot();

private:
    std::int64_t StepsIn(double seconds) const;
    static void RequireForeground();

    int _framesPerSecond;
    std::optional<Window> _window;
    std::optional<SoundDevice> _speakers;
    std::optional<Recording> _recording;       ///< In place of the speakers.
    std::optional<HeadlessContext> _headless;  ///< Made for the first screenshot.
    FramePacer _pacer;
    std::unique_ptr<Autoplayer> _bot;   ///< Made for the first `autoplay`.
    std::unique_ptr<Footage> _footage;  ///< Made by `record`.
    FrameWatch* _watch = nullptr;
};

}  // namespace zemlin::drive
