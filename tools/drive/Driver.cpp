/*
 * Advances the game in steps of equal game time and feeds it touches and keys in between. Waits,
 * drags and key strokes all come down to `Step`, which is where drawing, sound recording, filming
 * and the health check happen. Trouble, a signal included, surfaces there as a `ScriptFailure`.
 */
#include "drive/Driver.h"

#include <csignal>

#include <fmt/core.h>

#include "drive/Pictures.h"
#include "drive/Vocabulary.h"
#include "drive/bot/Autoplayer.h"
#include "drive/probes/FrameTimes.h"
#include "drive/probes/OwnErrors.h"
#include "engine/app/Frame.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/time/RealClock.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"
#include "startup/Startup.h"

namespace zemlin::drive {

namespace {

constexpr double TAP_TIME = 0.05;      ///< Seconds that the finger stays down.
constexpr float SWIPE_LENGTH = 0.25f;  ///< Of the screen.

// Set by the signal handler and never cleared, so after a signal each `CheckHealth` throws,
// whichever driver runs.
volatile std::sig_atomic_t isInterrupted = false;

// By default these signals would end the process at once. The flag lets the current step finish,
// and the exception then unwinds, so that destructors still run.
void FailOnSignals() {
    // Without SA_RESTART, so that a signal also ends the wait for a line on standard input.
    struct sigaction action = {};
    action.sa_handler = [](int) { isInterrupted = true; };
    for (const int number : {SIGINT, SIGTERM, SIGPIPE}) {
        sigaction(number, &action, nullptr);
    }
}

// On a screen of 800 by 600, (0.5, 0.25) becomes (400, 150).
Vec2 InPixels(Vec2 point) {
    return point * Display::Size();
}

}  // namespace

Driver::Driver(int framesPerSecond, bool watched, const std::string& recording) : _framesPerSecond(framesPerSecond) {
    FailOnSignals();
    OwnErrors::Listen();
    if (!recording.empty()) {
        _recording.emplace(recording);
    }
    // Unwatched, it makes no window and no speakers; the caller may bring its own context and
    // sound, as the bench does.
    if (watched) {
        _window.emplace(Startup::TITLE, WindowUse::Watch);
        Startup::DressWindow(*_window);
        if (!_recording) {
            _speakers.emplace(SoundOutput::Speakers);
        }
    }
}

/// The frames of one `record`, in game time.
class Footage {
public:
    Footage(std::string path, int stepsPerFrame, int framesPerSecond)
        : path(std::move(path)), _stepsPerFrame(stepsPerFrame), _framesPerSecond(framesPerSecond) {}

    /// After each step: every so many steps, a picture.
    void Stepped(Driver& driver) {
        // Counts after the test, so the first step gives a picture at once: with 4 steps a frame,
        // steps 0, 4, 8 and so on.
        if (_steps++ % _stepsPerFrame != 0) {
            return;
        }
        const Image frame = driver.Screenshot();
        if (!_animation) {
            _animation.emplace(frame.Width(), frame.Height());
        }
        // Each time is worked out from the count of frames, so rounding doesn't add up: at 30 a
        // second they are 0, 33, 66 and 100 ms.
        _animation->Add(frame, Milliseconds(_animation->Frames()));
    }

    /// Answers the frames written.
    int Write() {
        if (!_animation) {
            throw ScriptFailure("Nothing ran while recording, so there is no animation to write.");
        }
        Files::CreateFolder(Paths::Parent(path));
        // The end time is one frame past the last picture's start, so that the last one is shown
        // for its share too.
        Files::Write(path, _animation->Finish(Milliseconds(_animation->Frames())));
        return _animation->Frames();
    }

    const std::string path;

private:
    int Milliseconds(int frames) const { return frames * 1000 / _framesPerSecond; }

    int _stepsPerFrame;
    int _framesPerSecond;
    std::int64_t _steps = 0;
    std::optional<Animation> _animation;  ///< Made for the first picture, which gives its size.
};

// Defined here because the `unique_ptr` members need `Autoplayer` and `Footage` complete to delete
// them.
Driver::~Driver() = default;

Autoplayer& Driver::Bot() {
    if (!_bot) {
        _bot = std::make_unique<Autoplayer>(*this);
    }
    return *_bot;
}

void Driver::CheckHealth() {
    if (EscapedExceptionCount() > 0) {
        throw ScriptFailure("An exception escaped a callback; see above.");
    }
    if (isInterrupted) {
        throw ScriptFailure("Interrupted.");
    }
}

SceneObject& Driver::Find(const std::string& path) {
    const Ref<SceneObject> object = Scene::Find(path);
    return object ? *object : throw ScriptFailure(fmt::format("There is no active object '{}'.", path));
}

void Driver::Step() {
    if (HasQuit()) {
        return;
    }
    Callback<> draw;
    // A frame watch takes precedence over the window, which is then neither paced, drawn nor asked
    // for events. With neither, the step draws nothing.
    if (_watch) {
        draw = Unowned([watch = _watch] { watch->Draw(); });
    } else if (_window) {
        _pacer.AwaitFrame(_framesPerSecond);
        _window->HandleEvents();
        draw = Unowned([window = &*_window] { window->Draw(); });
    }
    // While paused only the real clock moves on: the watch, the recording and the footage see
    // nothing of it.
    if (Frame::IsPaused()) {
        RealClock::Pass(1.0 / _framesPerSecond);
    } else {
        if (_watch) {
            _watch->Starting();
        }
        {
            // The inner block ends the timing with the frame, before the work of the watch, the
            // recording and the footage.
            const FrameTimes::Timing timing;
            Frame::Step(1.0 / _framesPerSecond, draw);
        }
        if (_watch) {
            _watch->Ended();
        }
        if (_recording) {
            _recording->Hear(1.0 / _framesPerSecond);
        }
        if (_footage) {
            _footage->Stepped(*this);
        }
    }
    CheckHealth();
}

void Driver::Wait(double seconds) {
    if (Frame::IsPaused() && !_window) {
        RealClock::Pass(seconds);  // In one go: a script may leave the game in a pocket for days.
    } else {
        // The condition never holds, so this runs the full count, 30 steps for half a second at
        // 60, unless the game quits.
        WaitUntil([] { return false; }, seconds);
    }
}

// At 60 steps a second this makes three moves on the spot, so five steps with the press and the
// lift.
void Driver::Tap(Vec2 point) {
    Drag(point, point, TAP_TIME);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    RequireForeground();
    if (Frame::HasFocus()) {
        InputFeed::Press(InPixels(from));
    }
    Step();

    // At least one move, so that a drag of no duration still reaches `to`. Half a second at 60
    // makes 30 moves, the 15th halfway and the last exactly on `to`.
    const std::int64_t moves = std::max<std::int64_t>(1, StepsIn(seconds));
    for (std::int64_t move = 1; move <= moves && !HasQuit(); ++move) {
        InputFeed::Move(InPixels(from + (to - from) * (static_cast<float>(move) / moves)));
        Step();
    }

    // Lifted whether or not the game has focus, so that a finger pressed before the focus went
    // doesn't stay down.
    InputFeed::Lift(InPixels(to));
    Step();
}

void Driver::Swipe(Vec2 direction) {
    // In one move, or the touch mode that reads a held finger again and again would see several swipes.
    const Vec2 middle(0.5f);
    // A direction of (1, 0) ends at (0.75, 0.5).
    Drag(middle, middle + direction * SWIPE_LENGTH, 0);
}

void Driver::Strike(KeyboardKey key) {
    RequireForeground();
    if (Frame::HasFocus()) {
        InputFeed::PressKey(key);
    }
    Step();
    InputFeed::LiftKey(key);
    Step();
}

// Focus goes before the pause and comes back after it in `Resume`, so neither leaves the game
// paused with focus in between.
void Driver::Suspend() {
    Frame::SetFocus(false);
    Frame::SetPaused(true);
}

void Driver::Resume() {
    Frame::SetPaused(false);
    Frame::SetFocus(true);
}

bool Driver::HasQuit() const {
    return Frame::IsQuitRequested();
}

Image Driver::Screenshot() {
    if (!Graphics::HasContext()) {
        _headless.emplace();
    }
    return Graphics::Screenshot();
}

void Driver::StartFilming(std::string path, int framesPerSecond) {
    if (_footage) {
        throw ScriptFailure(fmt::format("A recording into '{}' runs already.", _footage->path));
    }
    // At 60 steps a second, 15 works with a picture every 4 steps, while 25 would need uneven
    // gaps.
    if (framesPerSecond <= 0 || _framesPerSecond % framesPerSecond != 0) {
        throw ScriptFailure(fmt::format("A recording takes a frame rate that divides {}.", _framesPerSecond));
    }
    _footage = std::make_unique<Footage>(std::move(path), _framesPerSecond / framesPerSecond, framesPerSecond);
}

int Driver::StopFilming() {
    if (!_footage) {
        return 0;
    }
    // Taken out first, so that filming has ended even if writing throws, and another may start.
    const std::unique_ptr<Footage> finished = std::move(_footage);
    return finished->Write();
}

std::int64_t Driver::StepsIn(double seconds) const {
    // At 60, 0.01 s is 0.6 and rounds to one step, while 0.008 s rounds to none.
    return std::llround(seconds * _framesPerSecond);
}

void Driver::RequireForeground() {
    if (Frame::IsPaused()) {
        throw ScriptFailure("The game is suspended.");
    }
}

}  // namespace zemlin::drive
